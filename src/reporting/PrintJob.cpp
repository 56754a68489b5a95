#include "PrintJob.h"

#include <stdexcept>

namespace reporting {

// Until the print dialog and the printing devices are in, printing says so.
bool runPrintJob(Publisher&, QWidget*) {
    throw std::logic_error("printing is not available in this build");
}

}  // namespace reporting
