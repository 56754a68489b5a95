#pragma once

#include <QString>
#include <QStringList>

namespace db::postgres {

// A statement with the engine's named parameters (:NAME) numbered as the
// server wants them ($1, $2, ...): every use of a name, in any case, gets the
// same number. Text in quotes, comments, dollar-quoted bodies and :: casts
// is left alone.
struct NumberedStatement {
    QString text;
    QStringList names;  // names[n - 1] is $n's, as first written
};

NumberedStatement numberParameters(const QString& sql);

}  // namespace db::postgres
