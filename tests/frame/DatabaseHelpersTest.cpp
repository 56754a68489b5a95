// The database helper routines on a small stand-in host database.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "Accounts.h"
#include "ApplicationRole.h"
#include "DatabaseHelpers.h"
#include "ErrorOf.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/DayNumber.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;

// Width and height differ, so the logo test can tell them apart when it checks for 4 by 2.
QByteArray bitmap() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Each test works on a fresh host file as DEMO, whose only granted right is print on F_Relatorio.
// ANA has none, and ADMIN is used just to write logos.
class DatabaseHelpersTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    db::Database database;

    DatabaseHelpersTest() {
        {
            SqliteConnection c(path, SqliteConnection::OpenMode::ReadWriteCreate);
            hostdb::createSchema(c.handle());
            hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
            hostdb::createAccount(c.handle(), QStringLiteral("ANA"), QStringLiteral("s3nha"));
            hostdb::createAdministrator(c.handle(), QStringLiteral("ADMIN"),
                                        QStringLiteral("s3nha"));
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("papel"));
            hostdb::grantRight(c.handle(), QStringLiteral("DEMO"), QStringLiteral("F_Relatorio"),
                               QStringLiteral("print"));
            // Company 1 has accented lower-case letters for the name test, and company 2 gets no
            // logo. The quoted table names contain the dot, since each is a single SQLite
            // identifier.
            c.executeNative(QStringLiteral(
                "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES"
                " (1, 'Ação comercial ltda'), (2, 'Sem Logo');"
                "INSERT INTO \"KORVA_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES "
                "(10, 'Alfa'), (11, 'Beta');"));
        }
        storeLogo(1, bitmap());
        hostdb::registerHostDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        logInAs(QStringLiteral("DEMO"));
    }

    // The close forces a new login: changing the parameters is meant for the next connection, not
    // for the session that is open.
    void logInAs(const QString& user) {
        database.close();
        enableRoleOnConnect(database, QStringLiteral("papel"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=s3nha\n").arg(path, user));
    }

    // Changing the companies is the administrator's business, not the report's.
    void storeLogo(int company, const QByteArray& logo) {
        // A second database with its own name, so the query below reaches it and the session under
        // Data_Base keeps its user and company. It lives only for this call.
        db::Database writer;
        writer.setDatabaseName(QStringLiteral("Writer"));
        writer.setDriverName(QStringLiteral("ORACLE"));
        // The constructor calls storeLogo before its own registration, so the driver has to be
        // registered here too; doing it repeatedly is expected.
        hostdb::registerHostDriver();
        writer.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=ADMIN\nPASSWORD=s3nha\n").arg(path));
        db::Query q(QStringLiteral("Writer"));
        q.setSqlText(
            QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = :C"));
        q.paramByName(QStringLiteral("L")).setValue(logo);
        q.paramByName(QStringLiteral("C")).setInteger(company);
        q.execute();
    }

    // Sets the company in the Data_Base session, the one the helpers read.
    void setCompany(int company) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
        q.paramByName(QStringLiteral("empresa")).setFloat(company);
        q.execute();
    }
};

TEST_F(DatabaseHelpersTest, CompanyNameRaisesOnlyPlainLetters) {
    // Zero and negative codes mean all companies, while a positive code with no row, such as 99,
    // gives an empty name.
    EXPECT_EQ(GetNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetNomeEmpresa(-5), QStringLiteral("<Todas>"));
    // Only a to z are raised: in "Ação" the ç and ã stay as they are and just the final o changes,
    // giving "AçãO".
    EXPECT_EQ(GetNomeEmpresa(1), QStringLiteral("AçãO COMERCIAL LTDA"));
    EXPECT_EQ(GetNomeEmpresa(99), QString());
}

TEST_F(DatabaseHelpersTest, LogoOfTheCurrentCompanyOrNone) {
    EXPECT_TRUE(GetLogotipoEmpresa().isNull());  // no current company yet
    setCompany(1);
    const QImage logo = GetLogotipoEmpresa();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(4, 2));
    setCompany(2);
    EXPECT_TRUE(GetLogotipoEmpresa().isNull());
    // Bytes that cannot be decoded give a null image, just like a missing logo, and no error.
    storeLogo(2, QByteArray("not a picture"));
    EXPECT_TRUE(GetLogotipoEmpresa().isNull());
}

TEST_F(DatabaseHelpersTest, UserCurrentCompanyAndServerClock) {
    EXPECT_EQ(GetUsuario(), QStringLiteral("DEMO"));
    // With no company set the result is 0, not null.
    EXPECT_EQ(GetEmpresaAtual(), QVariant(qint32(0)));
    setCompany(2);
    EXPECT_EQ(GetEmpresaAtual(), QVariant(qint32(2)));
    const double drift =
        db::toDayNumber(GetDataServidor()) - db::toDayNumber(QDateTime::currentDateTime());
    // Day numbers count in days, so 1.0 / 24 / 60 is one minute of allowed difference between the
    // two clocks.
    EXPECT_LT(std::abs(drift), 1.0 / 24 / 60);
}

TEST_F(DatabaseHelpersTest, FieldValueByKey) {
    const QString table = QStringLiteral("KORVA_MAT.Fornecedor");
    const QString field = QStringLiteral("Razao_Social");
    const QString key = QStringLiteral("codigo_fornecedor");
    EXPECT_EQ(GetValorCampo(table, field, key, {}, 10), QVariant(QStringLiteral("Alfa")));
    EXPECT_TRUE(GetValorCampo(table, field, key, {}, 12).isNull());
    // A null key value finds nothing and raises no error.
    EXPECT_TRUE(GetValorCampo(table, field, key, {}, QVariant()).isNull());
    // The extra condition is applied together with the key: row 11, Beta, meets both, while row 10
    // exists but Alfa does not start with B.
    EXPECT_EQ(GetValorCampo(table, field, key, QStringLiteral("razao_social like 'B%'"), 11),
              QVariant(QStringLiteral("Beta")));
    EXPECT_TRUE(
        GetValorCampo(table, field, key, QStringLiteral("razao_social like 'B%'"), 10).isNull());
}

TEST_F(DatabaseHelpersTest, Configuration) {
    EXPECT_TRUE(
        GetConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).isNull());  // no row
    // Written straight to the file through a temporary connection, which is gone at the end of the
    // statement.
    SqliteConnection(path, SqliteConnection::OpenMode::ReadWrite)
        .executeNative(QStringLiteral("INSERT INTO \"KORVA.CONFIG_KORVA\" (CODIGO_CONFIG, "
                                      "UTILIZA_OBJETO_CUSTO_ENTRADA) VALUES (1, 1)"));
    EXPECT_EQ(GetConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt(), 1);
    // The row exists now but this column was left out of the insert, so null means either no row
    // or no value.
    EXPECT_TRUE(GetConfiguracao(QStringLiteral("Data_Sistema_Custo_NE")).isNull());
    // An unknown column is an error, not a null, so a misspelt setting name does not pass for an
    // unset one.
    EXPECT_TRUE(
        errorOf([] { GetConfiguracao(QStringLiteral("NAO_EXISTE")); }).startsWith(u"ORA-00904"));
}

TEST_F(DatabaseHelpersTest, SessionParametersAreHarvestedOnceInOrder) {
    // What the host leaves in the session it hands over.
    const struct {
        const char* name;
        const char* value;  // empty: NULL, as the host has no empty text
        // Runs against the insertion order, so the result shows that rows are sorted by n_value
        // and not taken as they were stored.
        int order;
    } rows[] = {{"*BDE*USER NAME", "demo", 2},
                {"*BDE*LANGUAGE", "2", 1},
                {"X*BDE*Y", "meio", 0},
                {"*BDE*A*BDE*B", "", 3},
                {"OUTRO", "x", 4}};
    db::Query insert(QStringLiteral("Data_Base"));
    insert.setSqlText(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values (:n, :c, :o)"));
    // One query is run again for each row; all three parameters are set every time, so no value
    // carries over from the row before.
    for (const auto& row : rows) {
        insert.paramByName(QStringLiteral("n")).setString(QString::fromLatin1(row.name));
        insert.paramByName(QStringLiteral("c")).setString(QString::fromLatin1(row.value));
        insert.paramByName(QStringLiteral("o")).setInteger(row.order);
        insert.execute();
    }
    // By order, 0 is skipped because its marker is not at the start, 1 gives LANGUAGE=2 and 2
    // gives USER NAME=demo. In row 3 both markers are removed, leaving AB, and its null value is
    // written as nothing after the equals sign.
    EXPECT_EQ(SincronizaParametrosSessao(), QStringLiteral("LANGUAGE=2\nUSER NAME=demo\nAB=\n"));
    // The first call deletes the rows it has read, so a second one finds none.
    EXPECT_EQ(SincronizaParametrosSessao(), QString());
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("select count(*) n from korva.korva_session"));
    q.open();
    // The two left are X*BDE*Y and OUTRO.
    EXPECT_EQ(q.field(0).asInteger(), 2);  // the rows without the marker at the start stay
}

TEST_F(DatabaseHelpersTest, RightsOfTheLoggedInAccount) {
    EXPECT_TRUE(VerificaPermissao(QStringLiteral("print"), QStringLiteral("F_Relatorio")));
    // A right holds for one form name, so DEMO's print on F_Relatorio says nothing about F_Outro.
    EXPECT_FALSE(VerificaPermissao(QStringLiteral("print"), QStringLiteral("F_Outro")));
    // Same question under a new login: the answer follows the account of the current session and
    // is not kept from the earlier call.
    logInAs(QStringLiteral("ANA"));
    EXPECT_FALSE(VerificaPermissao(QStringLiteral("print"), QStringLiteral("F_Relatorio")));
}

}  // namespace
