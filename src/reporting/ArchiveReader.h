#pragma once

#include <QString>
#include <memory>

class QIODevice;

namespace reporting {

class Document;

// The complete document kept in the report archive `fileName` (format in
// ArchiveFormat.h). Throws FileError, naming the file, when it is no
// regular file or cannot be read, is no report archive, is of a newer
// format, is incomplete or is damaged.
std::unique_ptr<Document> readArchive(const QString& fileName);

// The same from an open device; `fileName` names it in the messages.
std::unique_ptr<Document> readArchive(QIODevice& device, const QString& fileName);

}  // namespace reporting
