#include "SqlCommand.h"

#include <QFile>
#include <QTextStream>
#include <vector>

#include "HostDriver.h"
#include "ParameterArgument.h"
#include "Password.h"
#include "StatementSplitter.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"

namespace {

const char* usage =
    "usage: dbtool sql DATABASE --user NAME [-p NAME[:TYPE]=VALUE]... (STATEMENT | -f FILE)\n"
    "  Logs in to the database file DATABASE as NAME (the password comes from the\n"
    "  environment variable DBTOOL_PASSWORD, or is asked for) and runs host-dialect\n"
    "  statements.\n"
    "  TYPE is int, float, string, date (YYYY-MM-DD[ HH:MM:SS]) or null; without it\n"
    "  the value tells. A file holds statements ended by ';' (blocks by a '/' line).\n";

struct Options {
    QString database;
    QString user;
    std::vector<ParameterArgument> parameters;
    QStringList statements;
};

bool parseOptions(const QStringList& args, Options& out, QString& error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--user") {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("--user needs a value");
                return false;
            }
            out.user = args[++i];
        } else if (a == u"-p" || a == u"-f") {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            const QString value = args[++i];
            if (a == u"-f") {
                QFile file(value);
                if (!file.open(QIODevice::ReadOnly)) {
                    error = QStringLiteral("cannot read %1").arg(value);
                    return false;
                }
                out.statements << splitStatements(QString::fromUtf8(file.readAll()));
                continue;
            }
            ParameterArgument p;
            if (!ParameterArgument::parse(value, p)) {
                error = QStringLiteral("bad parameter '%1' (NAME=VALUE)").arg(value);
                return false;
            }
            out.parameters.push_back(p);
        } else if (out.database.isEmpty()) {
            out.database = a;
        } else {
            out.statements << a;
        }
    }
    if (out.database.isEmpty() || out.statements.isEmpty() || out.user.isEmpty()) {
        error = QStringLiteral("a database file, --user and a statement are needed");
        return false;
    }
    return true;
}

QString cellText(const db::Field& f) {
    const QVariant v = f.value();
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            return QString::number(v.toDouble(), 'g', 15);
        case QMetaType::QDateTime:
            return db::toStorageText(v.toDateTime());
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB %1 bytes)").arg(v.toByteArray().size());
        default:
            return v.toString();
    }
}

void printResult(db::Query& q, QTextStream& out) {
    QStringList header;
    for (int i = 0; i < q.fieldCount(); ++i)
        header << q.field(i).name();
    out << header.join(u'\t') << '\n';
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << cellText(q.field(i));
        out << row.join(u'\t') << '\n';
    }
}

void run(const QString& statement, const Options& options, QTextStream& out) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setUniDirectional(true);
    q.setSqlText(statement);
    for (const ParameterArgument& p : options.parameters)
        if (db::Param* param = q.params().find(p.name)) p.bindTo(*param);
    const QString head = statement.trimmed().left(6).toUpper();
    if (head.startsWith(QLatin1String("SELECT")) || head.startsWith(u'(')) {
        q.open();
        printResult(q, out);
    } else {
        q.execute();
        out << q.rowsAffected() << " row(s) affected\n";
    }
}

}  // namespace

int runSqlCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options options;
    QString error;
    if (!parseOptions(arguments, options, error)) {
        err << "dbtool: " << error << '\n' << usage;
        return 2;
    }
    if (!QFile::exists(options.database)) {
        err << "dbtool: no database file " << options.database << '\n';
        return 2;
    }
    try {
        hostdb::registerHostDriver();
        db::Database database;
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        db::ConnectionParams login;
        login.setValue(QStringLiteral("SERVER NAME"), options.database);
        login.setValue(QStringLiteral("USER NAME"), options.user);
        login.setValue(QStringLiteral("PASSWORD"),
                       readPassword(QStringLiteral("DBTOOL_PASSWORD"),
                                    QStringLiteral("Password for %1: ").arg(options.user)));
        database.setParamsText(login.text());
        for (const QString& statement : options.statements)
            run(statement, options, out);
    } catch (const db::Error& e) {
        out.flush();
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
