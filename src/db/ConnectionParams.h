#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A connection's parameter list: "KEY=VALUE" lines, keys matched without
// regard to case, as the original platform's parameter lists work.
class ConnectionParams {
public:
    ConnectionParams() = default;
    explicit ConnectionParams(const QString& text) { setText(text); }

    // The lines joined, each ended by a line break.
    QString text() const;
    void setText(const QString& text);
    const QStringList& lines() const { return lines_; }

    // The value after the first '=' of the line with that key; empty when missing.
    QString value(const QString& key) const;
    // Throws db::Error for a key that is empty or holds '=' or a line
    // break, or a value that holds a line break: either would read back as
    // another key.
    void setValue(const QString& key, const QString& value);
    bool contains(const QString& key) const { return indexOf(key) >= 0; }

private:
    int indexOf(const QString& key) const;

    QStringList lines_;
};

}  // namespace db
