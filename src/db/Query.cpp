/*
 * Runs a statement and serves its rows through a cursor. Changing the SQL drops the prepared
 * statement, the rows and the fields; preparing takes a statement from the database's connection
 * and matches parameters and columns to it. Opening then binds the values, fetches the first row
 * and settles the column types, and later rows are fetched when the cursor or a reader asks for
 * them. Edits are laid over the stored rows in memory and last until the query closes.
 */
#include "Query.h"

#include "Database.h"
#include "DisplayFormat.h"
#include "Driver.h"
#include "Error.h"
#include "Field.h"
#include "Session.h"

namespace db {

Query::Query(QString databaseName) : Query(std::move(databaseName), Session::defaultSession()) {
}

Query::Query(QString databaseName, Session& session)
    : databaseName_(std::move(databaseName)), session_(session) {
}

Query::~Query() {
    unprepare();
}

void Query::setDatabaseName(const QString& alias) {
    if (alias == databaseName_) return;
    // The SQL, parameters and fields stay; the next prepare() looks the new name up.
    unprepare();
    databaseName_ = alias;
}

// ---- SQL lines ------------------------------------------------------------

void Query::clearSql() {
    sql_.clear();
    sqlChanged();
}

void Query::addSql(const QString& line) {
    sql_.append(line);
    sqlChanged();
}

void Query::insertSql(int index, const QString& line) {
    sql_.insert(qBound(0, index, int(sql_.size())), line);
    sqlChanged();
}

void Query::deleteSql(int index) {
    if (index < 0 || index >= sql_.size())
        throw Error(QStringLiteral("SQL line index out of bounds (%1)").arg(index));
    sql_.removeAt(index);
    sqlChanged();
}

QString Query::sqlText() const {
    return sql_.join(u'\n');
}

void Query::setSqlText(const QString& text) {
    sql_ = text.split(u'\n');
    for (QString& line : sql_)
        if (line.endsWith(u'\r')) line.chop(1);
    // split() makes one empty line of an empty text, which must mean no lines.
    if (text.isEmpty()) sql_.clear();
    sqlChanged();
}

void Query::sqlChanged() {
    unprepare();
    // Ends the life of the Field objects, so pointers from findField() must not be kept across an
    // SQL change.
    fields_.clear();
    paramsStale_ = true;
}

// ---- parameters -----------------------------------------------------------

void Query::ensureParams() const {
    if (!paramsStale_) return;
    params_.rebuild(parameterNames(sqlText()));
    paramsStale_ = false;
}

Params& Query::params() {
    ensureParams();
    return params_;
}

const Params& Query::params() const {
    ensureParams();
    return params_;
}

// ---- preparing and running -----------------------------------------------

Database& Query::resolveDatabase() const {
    Database* database = session_.findDatabase(databaseName_);
    if (!database) throw Error(QStringLiteral("Unknown database: '%1'").arg(databaseName_));
    return *database;
}

void Query::prepare() {
    Database& database = resolveDatabase();
    // The name is looked up again on each call, so a statement is kept only while the name still
    // leads to the same database.
    if (statement_ && &database == database_) return;
    unprepare();

    const std::shared_ptr<Connection>& connection = database.connection();
    statement_ = connection->acquire(sqlText());
    connection_ = connection;
    database_ = &database;
    database.attach(this);

    ensureParams();
    // Maps the statement's parameter positions to indices in params_. A name that is not found
    // stays -1 and is reported only by bindParams(), when the statement is to run.
    bindMap_.assign(size_t(statement_->parameterCount()), -1);
    for (int i = 0; i < statement_->parameterCount(); ++i)
        bindMap_[size_t(i)] = params_.indexOf(statement_->parameterName(i));
    buildFields();
}

void Query::unprepare() {
    // Must come first: close() resets the statement, which is given away below.
    close();
    if (!statement_) return;
    connection_->release(std::move(statement_));
    connection_.reset();
    if (database_) database_->detach(this);
    database_ = nullptr;
    bindMap_.clear();
}

// Keeps the fields (and their display formats) when the columns are those
// the fields were made for.
void Query::buildFields() {
    const int count = statement_->columnCount();
    // Names are compared in order and with case; a difference replaces all fields, and pointers to
    // the old ones end.
    bool same = int(fields_.size()) == count;
    for (int i = 0; same && i < count; ++i)
        same = fields_[size_t(i)]->name_ == statement_->columnName(i);
    if (!same) {
        fields_.clear();
        for (int i = 0; i < count; ++i)
            fields_.push_back(std::unique_ptr<Field>(
                new Field(*this, i, statement_->columnName(i), DataType::Unknown)));
    }
    untypedColumns_.clear();
    for (int i = 0; i < count; ++i) {
        fields_[size_t(i)]->declared_ = statement_->columnType(i);
        if (fields_[size_t(i)]->declared_ == DataType::Unknown) untypedColumns_.push_back(i);
    }
}

void Query::bindParams() {
    for (int i = 0; i < int(bindMap_.size()); ++i) {
        const int index = bindMap_[size_t(i)];
        if (index < 0)
            throw Error(
                QStringLiteral("Parameter '%1' not found").arg(statement_->parameterName(i)));
        const Param& p = params_.at(index);
        if (!p.isBound()) throw Error(QStringLiteral("No value for parameter '%1'").arg(p.name()));
        statement_->bind(i, p.value(), p.dataType());
    }
}

void Query::open() {
    // New parameter values have no effect on an open query until it is closed and opened again.
    if (active_) return;
    prepare();
    if (statement_->columnCount() == 0)
        throw Error(
            QStringLiteral("The statement returns no rows; execute it instead of opening it"));
    bindParams();
    // Undoes the types that the values of an earlier run settled.
    for (auto& f : fields_)
        f->type_ = f->declared_;
    rows_.reset(fieldCount());
    // Set before the fetch, because close() does nothing on an inactive query and the catch below
    // relies on it.
    active_ = true;
    try {
        ensureRow(0);
    } catch (...) {
        close();
        throw;
    }
    settleTypes();
    current_ = rowCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = rowCount() == 0;
    if (afterOpen_) afterOpen_(*this);
}

void Query::execute() {
    close();
    prepare();
    bindParams();
    try {
        while (statement_->step()) {
        }
    } catch (...) {
        statement_->reset();
        throw;
    }
    // Read before the reset; a failed run leaves the earlier count.
    rowsAffected_ = statement_->changes();
    statement_->reset();
}

// Keeps the statement and the fields, so a later open() need not prepare again; a pending edit is
// not posted first.
void Query::close() {
    if (!active_) return;
    active_ = false;
    editing_ = false;
    editRow_.clear();
    statement_->reset();
    rows_.reset(0);
    fetched_ = firstStored_ = 0;
    edited_.clear();
    fetchedAll_ = false;
    current_ = -1;
    bof_ = eof_ = true;
}

// ---- rows -------------------------------------------------------------------

bool Query::fetchRow() {
    // Tested first: the statement was reset at the end of the rows, and stepping it again could
    // start it over.
    if (fetchedAll_) return false;
    if (!statement_->step()) {
        fetchedAll_ = true;
        statement_->reset();  // frees the database's read lock at once
        return false;
    }
    // Keeps the latest row only. After five rows, firstStored_ becomes 5 as the sixth comes in,
    // and storedCell() subtracts it to find that row at 0.
    if (uniDirectional_ && rows_.rowCount() > 0) {
        rows_.reset(fieldCount());
        firstStored_ = fetched_;
    }
    statement_->readRow(rows_);
    ++fetched_;
    // Columns typed by their values: a fractional value makes the column Float.
    const int stored = rows_.rowCount() - 1;
    for (int c : untypedColumns_) {
        Field& f = *fields_[size_t(c)];
        // With 1, 2 and 2.5 the column settles on Integer and turns Float at the third row;
        // storedCell() then passes Float for the earlier rows too.
        if (f.type_ == DataType::Integer && rows_.at(stored, c).kind() == RowStore::Kind::Float)
            f.type_ = DataType::Float;
    }
    return true;
}

bool Query::ensureRow(int row) {
    while (rowCount() <= row)
        if (!fetchRow()) return false;
    return true;
}

// Columns whose type only the values tell take it from the first row.
void Query::settleTypes() {
    for (int c : untypedColumns_) {
        Field& f = *fields_[size_t(c)];
        // An empty result or a NULL in the first row gives String, which later rows do not change.
        const RowStore::Kind kind = rowCount() > 0 ? rows_.at(0, c).kind() : RowStore::Kind::Null;
        switch (kind) {
            case RowStore::Kind::Integer:
                f.type_ = DataType::Integer;
                break;
            case RowStore::Kind::Float:
                f.type_ = DataType::Float;
                break;
            case RowStore::Kind::Blob:
                f.type_ = DataType::Blob;
                break;
            case RowStore::Kind::Text:
            case RowStore::Kind::Null:
                f.type_ = DataType::String;
                break;
        }
    }
}

QVariant Query::storedCell(int row, int column) const {
    if (!edited_.empty()) {
        // Cells are numbered row by row: row 2, column 1 of four columns has the key 9. The row
        // here counts from the start of the result, not from firstStored_.
        const auto found = edited_.find(size_t(row) * fields_.size() + size_t(column));
        if (found != edited_.end()) return found->second;
    }
    return rows_.at(row - firstStored_, column).value(fields_[size_t(column)]->type_);
}

// Sees posted edits only; values still in editRow_ do not count.
bool Query::isEdited(int column) const {
    return edited_.count(size_t(current_) * fields_.size() + size_t(column)) != 0;
}

QVariant Query::cell(int column) const {
    if (!active_ || current_ < 0) return {};
    if (editing_) return editRow_[size_t(column)];
    return storedCell(current_, column);
}

void Query::setCell(int column, const QVariant& value) {
    if (!editing_) throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    editRow_[size_t(column)] = value;
}

// ---- cursor -------------------------------------------------------------

void Query::first() {
    // Going back is refused only when the cursor has left the first row, as that row is then gone.
    if (current_ > 0) requireBidirectional("first");
    leaveEditMode();
    current_ = rowCount() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = rowCount() == 0;
}

void Query::next() {
    if (!active_) return;
    leaveEditMode();
    // At the last row the cursor stays there and only eof_ is set: with three rows, the third
    // next() leaves current_ at 2.
    if (current_ >= 0 && ensureRow(current_ + 1)) {
        ++current_;
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void Query::prior() {
    if (!active_) return;
    // Checked before leaveEditMode(), so a refused call leaves the edit pending.
    requireBidirectional("prior");
    leaveEditMode();
    if (current_ > 0) {
        --current_;
        eof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::last() {
    if (!active_) return;
    leaveEditMode();
    while (fetchRow()) {
    }
    current_ = rowCount() - 1;
    eof_ = true;
    bof_ = rowCount() == 0;
}

bool Query::isEmpty() const {
    return !active_ || rowCount() == 0;
}

int Query::recordCount() {
    if (!active_) return 0;
    // Reading on would discard the current row of a unidirectional query.
    requireBidirectional("recordCount");
    while (fetchRow()) {
    }
    return rowCount();
}

void Query::setRecNo(int recNo) {
    if (!active_ || rowCount() == 0) return;
    if (recNo - 1 < firstStored_) requireBidirectional("setRecNo");
    leaveEditMode();
    ensureRow(recNo - 1);
    // Numbers count from 1 and are clamped: in a bidirectional query of ten rows, 0 goes to the
    // first and 99 to the tenth.
    current_ = qBound(0, recNo - 1, rowCount() - 1);
    bof_ = eof_ = false;
}

void Query::setUniDirectional(bool on) {
    if (on == uniDirectional_) return;
    close();
    uniDirectional_ = on;
}

void Query::requireBidirectional(const char* operation) const {
    if (uniDirectional_)
        throw Error(QStringLiteral("Operation not applicable to a unidirectional dataset: %1")
                        .arg(QLatin1String(operation)));
}

QVariant Query::valueAt(int row, int column) {
    if (!active_ || row < 0 || column < 0 || column >= fieldCount()) return {};
    if (editing_ && row == current_) return editRow_[size_t(column)];
    if (row < firstStored_) requireBidirectional("valueAt");
    if (!ensureRow(row)) return {};
    return storedCell(row, column);
}

QString Query::displayTextAt(int row, int column) {
    if (column < 0 || column >= fieldCount()) return {};
    const Field& f = *fields_[size_t(column)];
    return db::displayText(valueAt(row, column), f.dataType(), f.displayFormat());
}

// ---- fields -----------------------------------------------------------------

Field& Query::field(int index) {
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("Field index out of range (%1)").arg(index));
    return *fields_[size_t(index)];
}

Field* Query::findField(const QString& name) {
    for (auto& f : fields_)
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Query::fieldByName(const QString& name) {
    if (Field* f = findField(name)) return *f;
    throw Error(QStringLiteral("Field '%1' not found").arg(name));
}

// ---- cached edits -------------------------------------------------------------

void Query::edit() {
    if (editing_) return;
    if (!active_) throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (current_ < 0) throw Error(QStringLiteral("Cannot edit an empty dataset"));
    editRow_.clear();
    // storedCell() looks at posted edits first, so a second edit of a row starts from the first
    // one's result.
    for (int c = 0; c < fieldCount(); ++c)
        editRow_.push_back(storedCell(current_, c));
    editing_ = true;
}

void Query::post() {
    if (!editing_) return;
    // Stores the whole row, so unchanged columns count as edited too.
    for (size_t c = 0; c < editRow_.size(); ++c)
        edited_[size_t(current_) * fields_.size() + c] = editRow_[c];
    editing_ = false;
    editRow_.clear();
}

void Query::cancel() {
    // Edits posted earlier stay.
    editing_ = false;
    editRow_.clear();
}

// Moving the cursor posts a pending edit, as the original data sets do.
void Query::leaveEditMode() {
    post();
}

}  // namespace db
