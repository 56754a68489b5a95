#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Params.h"
#include "RowStore.h"

namespace db {

class Connection;
class Database;
class Field;
class Session;
class Statement;

// A query component: SQL held as lines, named parameters, a result read
// through a cursor, fields by name or position, and edits kept in its own
// row cache. It reaches its database through the alias.
class Query {
public:
    explicit Query(QString databaseName = {});
    Query(QString databaseName, Session& session);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const QString& databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& alias);

    // SQL lines. Any change closes the query and re-reads the parameters,
    // keeping the values of the names that stay.
    const QStringList& sql() const { return sql_; }
    int sqlLineCount() const { return int(sql_.size()); }
    QString sqlLine(int index) const { return sql_.value(index); }
    void clearSql();
    void addSql(const QString& line);
    void insertSql(int index, const QString& line);
    void deleteSql(int index);
    // The lines joined with line breaks.
    QString sqlText() const;
    void setSqlText(const QString& text);

    Params& params();
    const Params& params() const;
    Param& paramByName(const QString& name) { return params().byName(name); }

    // Runs a row-returning statement and positions on its first row.
    void open();
    // Runs any other statement.
    void execute();
    void close();
    bool active() const { return active_; }
    qint64 rowsAffected() const { return rowsAffected_; }
    void setAfterOpen(std::function<void(Query&)> handler) { afterOpen_ = std::move(handler); }

    // A unidirectional query keeps only the current row: for reading a large
    // result once, front to back. Moving back and counting are then errors.
    bool uniDirectional() const { return uniDirectional_; }
    void setUniDirectional(bool on);

    // Cursor. Rows are read from the database as the cursor reaches them.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    int recordCount();
    // 1-based number of the current row; 0 when there is none.
    int recNo() const { return current_ + 1; }
    void setRecNo(int recNo);

    // A cell of any row (0-based) as fetched or edited, without moving the
    // cursor; rows not read yet are read first. Null past the last row.
    QVariant valueAt(int row, int column);
    // The same cell as its field's display text.
    QString displayTextAt(int row, int column);

    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index);
    // Names match without regard to case; a missing name is an error naming it.
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);

    // Cached edits: the current row's fields may be changed and posted into
    // the query's own rows; nothing reaches the database, and closing drops them.
    void edit();
    void post();
    void cancel();
    bool editing() const { return editing_; }

    // Lets the prepared statement go (the database is closing).
    void unprepare();

private:
    friend class Field;
    QVariant cell(int column) const;
    void setCell(int column, const QVariant& value);
    QVariant storedCell(int row, int column) const;
    // The current row's cell as fetched, when no edit lies over it.
    std::optional<RowStore::CellView> plainCell(int column) const {
        if (!active_ || current_ < 0 || editing_) return std::nullopt;
        if (!edited_.empty() && isEdited(column)) return std::nullopt;
        return rows_.at(current_ - firstStored_, column);
    }
    bool isEdited(int column) const;
    int rowCount() const { return fetched_; }
    void requireBidirectional(const char* operation) const;

    void sqlChanged();
    void ensureParams() const;
    Database& resolveDatabase() const;
    void prepare();
    void buildFields();
    void bindParams();
    bool fetchRow();
    bool ensureRow(int row);
    void settleTypes();
    void leaveEditMode();

    QString databaseName_;
    Session& session_;
    QStringList sql_;
    mutable Params params_;
    mutable bool paramsStale_ = false;

    Database* database_ = nullptr;  // while prepared
    std::shared_ptr<Connection> connection_;
    std::unique_ptr<Statement> statement_;
    std::vector<int> bindMap_;  // statement parameter -> index in params_

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<int> untypedColumns_;  // columns whose values tell their type
    RowStore rows_;
    int fetched_ = 0;      // rows read from the statement so far
    int firstStored_ = 0;  // the row that rows_ holds first
    bool uniDirectional_ = false;
    std::unordered_map<size_t, QVariant> edited_;  // posted edits by cell index
    bool fetchedAll_ = false;
    int current_ = -1;
    bool active_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool editing_ = false;
    std::vector<QVariant> editRow_;  // the row being edited
    qint64 rowsAffected_ = 0;
    std::function<void(Query&)> afterOpen_;
};

}  // namespace db
