#pragma once

#include <QString>

namespace db {
class Param;
}

// Binds a command-line parameter value: "NAME=VALUE" takes its type from the
// value (whole number, number, date YYYY-MM-DD[ HH:MM:SS], else text);
// "NAME:TYPE=VALUE" names it (int, float, string, date, null).
struct ParameterArgument {
    QString name;
    QString type;  // empty: taken from the value
    QString value;

    // False when `text` is not of that form.
    static bool parse(const QString& text, ParameterArgument& out);
    // Throws db::Error for a value that does not fit its type.
    void bindTo(db::Param& param) const;
};
