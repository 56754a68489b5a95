/*
 * Builds a band from its kind, name and height in millimetres.
 */
#include "Band.h"

namespace reporting {

Band::Band(BandKind kind, const QString& name, double height) : height(height), kind_(kind) {
    setObjectName(name);
}

Band::~Band() = default;

}  // namespace reporting
