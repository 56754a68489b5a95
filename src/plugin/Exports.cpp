// The plug-in's entry points, as the host calls them: C linkage, 32-bit
// arguments in the host's order (on i386 in registers: EAX, EDX, ECX).
#include <cstdint>
#include <stdexcept>

#include "Library.h"

#if defined(__i386__)
#define HOST_CALL __attribute__((regparm(3)))
#else
#define HOST_CALL
#endif
#define EXPORT __attribute__((visibility("default")))

namespace {

// Runs at load and at unload of the library.
struct LibraryLifetime {
    LibraryLifetime() { library::startUp(); }
    ~LibraryLifetime() { library::unload(); }
};
const LibraryLifetime lifetime;

}  // namespace

extern "C" {

EXPORT HOST_CALL void DBSync(std::uint32_t, std::uint32_t databaseHandle, std::uint32_t) {
    library::syncDatabase(databaseHandle);
}

// The modal flag is the low byte of its argument.
EXPORT HOST_CALL void ex_relatorio_conferencia_nota_entrada(std::uint32_t, std::uint32_t modal) {
    library::openReport((modal & 0xFFu) != 0);
}

EXPORT HOST_CALL void LibMessages(void* context, LibMessageSink sink) {
    library::setMessageSink(context, sink);
}

EXPORT HOST_CALL std::int32_t ex_grava_relatorio_conferencia_nota_entrada(
    const ReportFileRequest* request) {
    if (!request) throw std::invalid_argument("pedido de gravação do relatório ausente");
    return library::writeReportFile(*request);
}

EXPORT HOST_CALL void LibExit() {
    library::exit();
}

}  // extern "C"
