// Host statements run unchanged on SQLite through the dialect, each against
// the answer the host gives (tests/db/sqlite/golden/cases.txt), in file order
// on the stand-in host database's tables filled with a small fixture.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "GoldenCases.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/HostFunctions.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

const QString goldenDir = QStringLiteral(GOLDEN_DIR);

// ---- the stand-in routines the cases call -----------------------------------

int currentCompany = 1;

void getEmpresa(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, currentCompany);
}
void setEmpresa(sqlite3_context* c, int, sqlite3_value** v) {
    currentCompany = sqlite3_value_int(v[0]);
    sqlite3_result_null(c);
}
void nothing(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_null(c);
}

void prefixed(sqlite3_context* c, sqlite3_value* v, const char* prefix) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return sqlite3_result_null(c);
    QString text;
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        text = db::sqlite::hostNumberText(qint64(sqlite3_value_int64(v)));
    else if (sqlite3_value_type(v) == SQLITE_FLOAT)
        text = db::sqlite::hostNumberText(sqlite3_value_double(v));
    else
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
    const QByteArray out = (QString::fromLatin1(prefix) + text).toUtf8();
    sqlite3_result_text(c, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}
void mensagemErro(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "Erro: ");
}
void ordemCompra(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "OC ");
}
void vencimento(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "VENC ");
}

void setRole(sqlite3_context* c, int, sqlite3_value** v) {
    const QString role = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v[0])));
    const QString password =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v[1])));
    if (role != u"KORVA_USER") {
        const QByteArray m =
            QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role).toUtf8();
        return sqlite3_result_error(c, m.constData(), -1);
    }
    if (password != u"ROLEPASS1")
        return sqlite3_result_error(
            c, "ORA-01979: missing or invalid password for role 'KORVA_USER'", -1);
    sqlite3_result_null(c);
}

void addRoutines(db::sqlite::SqliteConnection& connection, const db::ConnectionParams&) {
    struct Entry {
        const char* hostName;
        const char* function;
        int arguments;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
        db::DataType result;
        bool procedure;
    } entries[] = {
        {"KORVA.PKG_KORVA.GET_EMPRESA", "test_get_empresa", 0, getEmpresa, db::DataType::Integer,
         false},
        {"KORVA.PKG_KORVA.SET_EMPRESA", "test_set_empresa", 1, setEmpresa, db::DataType::Unknown,
         true},
        {"KORVA.SET_NLS_PARAMETERS", "test_set_nls", 0, nothing, db::DataType::Unknown, true},
        {"KORVA.PKG_ERRO.MENSAGEM_ERRO", "test_mensagem_erro", 1, mensagemErro,
         db::DataType::String, false},
        {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", "test_grava", 0, nothing,
         db::DataType::Unknown, true},
        {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", "test_zera", 0, nothing,
         db::DataType::Unknown, true},
        {"KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", "test_ordem_compra", 1,
         ordemCompra, db::DataType::String, false},
        {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA", "test_vencimento", 1, vencimento,
         db::DataType::String, false},
    };
    for (const Entry& e : entries) {
        sqlite3_create_function(connection.handle(), e.function, e.arguments, SQLITE_UTF8, nullptr,
                                e.body, nullptr, nullptr);
        connection.routines().add(
            QString::fromLatin1(e.hostName),
            {QString::fromLatin1(e.function), e.result, e.procedure, e.arguments});
    }
    sqlite3_create_function(connection.handle(), "ora_set_role", 2, SQLITE_UTF8, nullptr, setRole,
                            nullptr, nullptr);
    connection.hostSettings().userName = QStringLiteral("DEMO");
}

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void bind(db::Query& q, const QString& spec) {
    const qsizetype colon = spec.indexOf(u':');
    const QString name = spec.left(colon).trimmed();
    const QString rest = spec.mid(colon + 1).trimmed();
    const qsizetype blank = rest.indexOf(u' ');
    const QString type = blank < 0 ? rest : rest.left(blank);
    const QString value = blank < 0 ? QString() : rest.mid(blank + 1);
    db::Param& p = q.paramByName(name);
    if (type == u"int")
        p.setInteger(value.toLongLong());
    else if (type == u"float")
        p.setFloat(value.toDouble());
    else if (type == u"string")
        p.setString(value);
    else if (type == u"date" || type == u"datetime")
        p.setDateTime(db::fromStorageText(value));
    else
        p.setNull();
}

QString render(const db::Field& f) {
    const QVariant v = f.value();
    if (v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            return QString::asprintf("%.15g", v.toDouble());
        case QMetaType::QDateTime:
            return db::toStorageText(v.toDateTime());
        default:
            return v.toString();
    }
}

// The result as header and row lines, as the cases write them.
QStringList resultLines(db::Query& q, bool header) {
    QStringList lines;
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name();
    lines << names.join(QStringLiteral(" | "));
    if (!header) return lines;
    for (q.first(); !q.eof(); q.next()) {
        QStringList values;
        for (int i = 0; i < q.fieldCount(); ++i)
            values << render(q.field(i));
        lines << values.join(QStringLiteral(" | "));
    }
    return lines;
}

class GoldenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db::sqlite::registerOracleDriver(addRoutines);
        scratch = new ScratchDatabase;
        {
            db::sqlite::SqliteConnection c(scratch->path(),
                                           db::sqlite::SqliteConnection::OpenMode::ReadWrite);
            hostdb::createSchema(c.handle());
            c.executeNative(readFile(goldenDir + QStringLiteral("/fixture.sql")));
        }
        database = new db::Database;
        database->setDatabaseName(QStringLiteral("Data_Base"));
        database->setDriverName(QStringLiteral("ORACLE"));
        database->setParamsText(scratch->paramsText());
    }
    static void TearDownTestSuite() {
        delete database;
        delete scratch;
    }
    static ScratchDatabase* scratch;
    static db::Database* database;
};

ScratchDatabase* GoldenTest::scratch = nullptr;
db::Database* GoldenTest::database = nullptr;

TEST_F(GoldenTest, EveryCaseGivesTheHostsAnswer) {
    const std::vector<GoldenCase> cases = readGoldenCases(goldenDir + QStringLiteral("/cases.txt"));
    ASSERT_FALSE(cases.empty());
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("case '%1' (cases.txt line %2)").arg(c.name).arg(c.line).toStdString());
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(c.sql);
        QStringList actual;
        try {
            for (const QString& p : c.params)
                bind(q, p);
            switch (c.expect) {
                case GoldenCase::Expect::Affected:
                case GoldenCase::Expect::Error:
                    if (c.sql.trimmed().startsWith(u"select", Qt::CaseInsensitive)) {
                        q.open();
                        actual = resultLines(q, true);
                    } else {
                        q.execute();
                        actual << QString::number(q.rowsAffected());
                    }
                    break;
                default:
                    q.open();
                    actual = resultLines(q, c.expect != GoldenCase::Expect::Columns);
                    break;
            }
        } catch (const db::Error& e) {
            actual = e.message().split(u'\n');
        }
        QStringList expected = c.lines;
        if (c.expect == GoldenCase::Expect::RowsAnyOrder && actual.size() > 1 &&
            expected.size() > 1) {
            std::sort(actual.begin() + 1, actual.end());
            std::sort(expected.begin() + 1, expected.end());
        }
        EXPECT_EQ(actual, expected) << c.sql.toStdString();
    }
}

}  // namespace
