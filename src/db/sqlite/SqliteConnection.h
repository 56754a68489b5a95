#pragma once

#include <QString>
#include <memory>

#include "AccessControl.h"
#include "HostFunctions.h"
#include "Routines.h"
#include "SqlTranslator.h"
#include "db/Driver.h"

struct sqlite3;

namespace db::sqlite {
class SqliteStatement;
}

namespace db::sqlite {

// What a connection and the statements prepared on it share: the SQLite
// handle and whether it is still open (a statement may outlive the close).
struct SqliteHandle {
    sqlite3* db = nullptr;
    bool open() const { return db != nullptr; }
};

// A connection to one SQLite database file.
class SqliteConnection final : public Connection {
public:
    enum class OpenMode { ReadWrite, ReadWriteCreate, ReadOnly };

    // Opens the file; throws db::Error (host wording) when it cannot.
    SqliteConnection(const QString& path, OpenMode mode,
                     std::unique_ptr<SqlTranslator> translator = nullptr);
    ~SqliteConnection() override;

    sqlite3* handle() const { return handle_->db; }
    QString userName() const override { return userName_; }
    void setUserName(const QString& name) { userName_ = name; }

    SqlTranslator& translator() { return *translator_; }
    void setTranslator(std::unique_ptr<SqlTranslator> translator);

    // Runs statements of SQLite's own dialect (schema set-up, pragmas).
    void executeNative(const QString& sql);

    // Server routines offered to statements in the host's dialect.
    RoutineRegistry& routines() { return routines_; }
    // What the host functions read: the session's user, the server clock's offset.
    HostFunctionSettings& hostSettings() { return hostSettings_; }

    // Puts the session's rights in force: from now on each statement is
    // checked as SQLite prepares it, and a table the session cannot see is
    // unknown to the translation. Without one every statement may run.
    void setAccessControl(std::shared_ptr<const AccessControl> access);
    bool canSee(const QString& table) const { return !access_ || access_->canSee(table); }

    // While one lives, statements are prepared with every right: the
    // database's own code (its routines run with their owner's rights, the
    // translation reads SQLite's catalog), never a caller's statement.
    class TrustedScope {
    public:
        explicit TrustedScope(SqliteConnection& connection) : connection_(connection) {
            ++connection_.trusted_;
        }
        ~TrustedScope() { --connection_.trusted_; }
        TrustedScope(const TrustedScope&) = delete;
        TrustedScope& operator=(const TrustedScope&) = delete;

    private:
        SqliteConnection& connection_;
    };

    // Keeps `object` (a database's state for this session, which may hold
    // prepared statements) until the connection closes, and lets it go
    // before SQLite closes.
    void keepUntilClose(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }

protected:
    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void closeConnection() override;

private:
    static int authorize(void* self, int action, const char* first, const char* second,
                         const char* database, const char* trigger);

    std::unique_ptr<SqliteStatement> prepareOne(const QString& native, const QString& sql,
                                                const std::vector<DataType>& types,
                                                bool emptyStringIsNull);

    RoutineRegistry routines_;
    HostFunctionSettings hostSettings_;
    std::vector<std::shared_ptr<void>> kept_;
    std::shared_ptr<const AccessControl> access_;
    int trusted_ = 0;
    QString refusal_;  // why SQLite was told no, for the error of the prepare
    QString refused_;  // and what to
    std::shared_ptr<SqliteHandle> handle_;
    std::unique_ptr<SqlTranslator> translator_;
    QString userName_;
};

}  // namespace db::sqlite
