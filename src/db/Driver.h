#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "DataType.h"

namespace db {

class ConnectionParams;
class RowStore;
class StatementCache;

// One prepared statement of a driver. Used by one query at a time.
class Statement {
public:
    virtual ~Statement() = default;

    // The text the statement was prepared from, as the caller wrote it.
    virtual const QString& sql() const = 0;

    virtual int parameterCount() const = 0;
    // Name of a parameter without its colon, as written in the statement.
    virtual QString parameterName(int index) const = 0;
    // Binds a value (a null QVariant binds NULL); `type` is the parameter's type.
    virtual void bind(int index, const QVariant& value, DataType type) = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The declared type, or Unknown when only the values can tell.
    virtual DataType columnType(int column) const = 0;

    // Runs to the next row: true while a row is current, false when done.
    virtual bool step() = 0;
    // Appends the current row, every column as the database holds it.
    virtual void readRow(RowStore& store) const = 0;
    // Rows changed by the last completed data-changing statement.
    virtual qint64 changes() const = 0;
    // Back to the start, ready for new bindings.
    virtual void reset() = 0;

    // Which state of the session's rights the statement was checked against
    // when it was prepared; kept by the connection.
    quint64 rightsGeneration() const { return rightsGeneration_; }
    void setRightsGeneration(quint64 generation) { rightsGeneration_ = generation; }

    // Whether the connection may keep the statement for the next use of its
    // text: not when the text carries a password.
    bool reusable() const { return reusable_; }
    void forbidReuse() { reusable_ = false; }

private:
    quint64 rightsGeneration_ = 0;
    bool reusable_ = true;
};

// An open connection of a driver. Statements are prepared once per text and
// handed out again from a cache; a statement in use by one query is never
// handed to another, and one that may not be reused is dropped when released.
class Connection {
public:
    Connection();
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::unique_ptr<Statement> acquire(const QString& sql);
    void release(std::unique_ptr<Statement> statement);

    bool isOpen() const { return open_; }
    // Closes the connection; statements still held by queries stay valid to
    // destroy but fail to run.
    void close();

    // The account the connection is logged in as (empty when the driver has none).
    virtual QString userName() const { return {}; }

    // The session's rights changed (a role was enabled): a statement prepared
    // before is never handed out again, so that every statement is checked
    // against the rights it runs with. Statements in use run on.
    void rightsChanged() { ++rightsGeneration_; }

protected:
    virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
    virtual void closeConnection() = 0;

private:
    std::unique_ptr<StatementCache> cache_;
    quint64 rightsGeneration_ = 0;
    quint64 cacheGeneration_ = 0;  // the rights the cached statements were checked against
    bool open_ = true;
};

// Logs in and yields connections.
class Driver {
public:
    virtual ~Driver() = default;
    virtual std::shared_ptr<Connection> connect(const ConnectionParams& params) = 0;
};

// The process's driver registry; names match without regard to case.
void registerDriver(const QString& name, std::shared_ptr<Driver> driver);
Driver* findDriver(const QString& name);

}  // namespace db
