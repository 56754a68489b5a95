#pragma once

#include <QHash>
#include <QString>

namespace db {
class Field;
class Query;
}  // namespace db

namespace reporting {

// The rows a report or a sub-report prints: a query read through its own
// cursor, front to back. The query belongs to its window, which opens,
// closes and re-parameterises it as it likes (also from band events while
// the report runs); a closed query has no rows.
//
// The layout reads each row once and never moves back, so the main
// pipeline's query may be unidirectional; a second run reopens it.
class Pipeline {
public:
    explicit Pipeline(QString name = {}, db::Query* query = nullptr);

    const QString& name() const { return name_; }
    db::Query* query() const { return query_; }
    void setQuery(db::Query* query);

    bool active() const;
    // To the first row.
    void first();
    void next();
    // True past the last row, and always for a closed query.
    bool eof() const;

    // The current row's field `name`, matched without regard to case (a
    // quoted alias with blanks as it stands). A missing field is a
    // db::Error naming it.
    db::Field& field(const QString& name);

private:
    QString name_;
    db::Query* query_;
    // Field positions by the names asked for. A query whose text changed may
    // have rebuilt its fields, so a position is checked against the name
    // before it is used.
    QHash<QString, int> positions_;
};

}  // namespace reporting
