#pragma once

#include <QString>

// A demo database made for one benchmark run on the PostgreSQL server that
// `adminUrl` names as its superuser: a database of its own, the demo data
// generated into SQLite and loaded with COPY, the host's functions, and a
// login of its own with the report's right and the application role's
// password, all made for this run. The database and the login go with it.
class ServerDemo {
public:
    ServerDemo(const QString& adminUrl, int invoices);
    ~ServerDemo();
    ServerDemo(const ServerDemo&) = delete;
    ServerDemo& operator=(const ServerDemo&) = delete;

    // The server's URL from ERP_TEST_PG_URL, empty when none is named.
    static QString serverFromEnvironment();

    const QString& url() const { return url_; }  // postgresql://… of the demo database
    const QString& account() const { return account_; }
    const QString& password() const { return password_; }
    const QString& rolePassword() const { return rolePassword_; }
    // Generating the data, loading it and making the login.
    double createSeconds() const { return createSeconds_; }

private:
    QString adminUrl_;
    QString name_;
    QString url_;
    QString account_;
    QString password_;
    QString rolePassword_;
    double createSeconds_ = 0;
};
