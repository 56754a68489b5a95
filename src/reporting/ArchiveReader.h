#pragma once

#include <QString>
#include <memory>

namespace reporting {

class Document;

// The complete document kept in the report archive `fileName` (format in
// ArchiveFormat.h). Throws FileError, naming the file, when it cannot be
// read, is no report archive, is of a newer format, is incomplete or is
// damaged.
std::unique_ptr<Document> readArchive(const QString& fileName);

}  // namespace reporting
