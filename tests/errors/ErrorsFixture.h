#pragma once

// A small demo database logged in under "Data_Base" as DEMO with the
// application role, the library's application object and its error dialog
// installed as its exception hook (as DBSync installs it), and what reaches
// the standard error box.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ApplicationRole.h"
#include "DemoDatabase.h"
#include "HostDriver.h"
#include "U_Erro.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"
#include "ui/Application.h"

// Runs `use` on each modal window named `name` once it is up; `use` closes it
// (or the window is rejected after it, so that no test hangs on it).
class ModalUser : public QObject {
public:
    ModalUser(const char* name, std::function<void(QDialog&)> use)
        : name_(QString::fromLatin1(name)), use_(std::move(use)) {
        qApp->installEventFilter(this);
    }
    ~ModalUser() override { qApp->removeEventFilter(this); }

    int shown = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || watched->objectName() != name_)
            return false;
        ++shown;
        QTimer::singleShot(0, dialog, [this, dialog] {
            use_(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        return false;
    }

private:
    QString name_;
    std::function<void(QDialog&)> use_;
};

class ErrorsFixture : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 5;
        hostdb::createDemoDatabase(path(), options, password(), rolePassword());
        hostdb::registerHostDriver();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString path() { return dir_->filePath(QStringLiteral("demo.db")); }
    static QString password() { return QStringLiteral("s3nha"); }
    static QString rolePassword() { return QStringLiteral("papel"); }

protected:
    static inline QTemporaryDir* dir_ = nullptr;
    ui::Application app;
    db::Database database;
    QStringList standardErrors;  // what reached the standard error box

    ErrorsFixture() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        logIn();
        app.setMessageObserver([this](ui::MessageKind, const QString&, const QString& text) {
            standardErrors << text;
        });
        F_Erro = app.create<TF_Erro>();
        app.setExceptionHook(
            [](QObject* sender, const std::exception& e) { F_Erro->Translate(sender, e); });
    }
    ~ErrorsFixture() override {
        ui::release(F_Erro);
        F_Erro = nullptr;
        database.close();
    }

    // (Again) as DEMO with the role: a new session.
    void logIn() {
        database.close();
        enableRoleOnConnect(database, rolePassword());
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=DEMO\nPASSWORD=%2\n")
                                   .arg(path(), password()));
    }

    // Runs host SQL on the library's session.
    static void execute(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.execute();
    }
    static QVariant scalar(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.open();
        return q.eof() ? QVariant() : q.field(0).value();
    }
    // Runs native SQL on the file, as the server's own administration would.
    static void native(const QString& sql) {
        db::sqlite::SqliteConnection c(path(), db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        c.executeNative(sql);
    }
    // Runs native SQL on the library's own session, with the rights of the
    // server's routines: the session's tables hold the session's own rows.
    void sessionNative(const QString& sql) {
        db::sqlite::SqliteConnection& c = sessionConnection();
        const db::sqlite::SqliteConnection::TrustedScope owner(c);
        c.executeNative(sql);
    }
    // The inconsistencies recorded for the library's session.
    qint64 recordedRows() {
        db::sqlite::SqliteConnection& c = sessionConnection();
        const db::sqlite::SqliteConnection::TrustedScope owner(c);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(c.handle(),
                           "SELECT COUNT(*) FROM \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\"", -1,
                           &count, nullptr);
        sqlite3_step(count);
        const qint64 rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        return rows;
    }
    db::sqlite::SqliteConnection& sessionConnection() {
        return dynamic_cast<db::sqlite::SqliteConnection&>(*database.connection());
    }
    // An inconsistency the online accounting leaves pending on this session.
    static void leavePending(const QString& description, int key = 1) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral(
            "BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE(1, :dia, :k, "
            "'NF ENTRADA', '123', :d); END;"));
        q.paramByName(QStringLiteral("dia")).setDate(QDate(2024, 3, 5));
        q.paramByName(QStringLiteral("k")).setInteger(key);
        q.paramByName(QStringLiteral("d")).setString(description);
        q.execute();
    }
};
