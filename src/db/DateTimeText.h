#pragma once

#include <QDateTime>
#include <QString>

namespace db {

// The embedded database keeps dates as 'YYYY-MM-DD HH:MM:SS' text.
QString toStorageText(const QDateTime& value);
// Parses that text (the time part may be missing); an invalid QDateTime when
// the text is not in that form.
QDateTime fromStorageText(const char* text, int length);
QDateTime fromStorageText(const QString& text);

}  // namespace db
