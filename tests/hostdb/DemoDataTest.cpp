// The demo data: the same for a seed, every case the report tells apart
// present, and rows that point at rows that exist.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "DemoData.h"
#include "ErrorOf.h"
#include "HostSchema.h"
#include "QtPrinters.h"

namespace {

// A demo database in a file of its own, open for reading back.
class DemoFile {
public:
    // The schema has to exist before the data is generated, since the generator writes into its
    // tables. The connection stays open as long as the object lives, so the queries below run on
    // the same connection that wrote the data.
    explicit DemoFile(const hostdb::DemoOptions& options) {
        // SQLite takes the file name as UTF-8 on each platform, hence toUtf8 and not the local
        // encoding. The file does not exist yet in the new directory and is created by the open.
        sqlite3_open(dir_.filePath(QStringLiteral("demo.db")).toUtf8().constData(), &db_);
        hostdb::createSchema(db_);
        hostdb::generateDemoData(db_, options);
    }
    // The body of a destructor runs before the members are destroyed, so the database is closed
    // before dir_ deletes its directory. On Windows a file that is still open could not be
    // removed.
    ~DemoFile() { sqlite3_close(db_); }

    // Lends the handle for statements that number() and texts() cannot express, such as reading a
    // blob. The caller must not close it, nor use it after the DemoFile is gone.
    sqlite3* db() const { return db_; }

    // The first column of the first row, as a number (0 when there is none).
    double number(const QString& sql) const {
        // Steps the statement once and reads one cell, so a query has to put its whole answer
        // there. Counts come back as doubles, and a comparison such as COUNT(*) = 2 comes back as
        // 1 or 0, which is how the case tables below can mix both.
        sqlite3_stmt* statement = nullptr;
        // Kept in a variable because the same bytes are needed twice, to prepare the statement and
        // to quote it in the failure message.
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, text.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << text.constData();
            // Neither above 0 nor equal to 0, so a query that does not compile fails in both case
            // tables and cannot be taken for a count. No statement was created, so there is
            // nothing to finalize.
            return -1;
        }
        double value = 0;
        // With no row the value stays 0. A row that holds NULL, as MAX over an empty table gives,
        // also reads as 0, because SQLite converts NULL to 0.0.
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_double(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

    // Sorted by name, so that digest() visits the tables in the same order in two databases,
    // whatever order they were created in.
    QStringList tables() const {
        return texts(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    }

    // Collects the first column of all rows in the order of the query. A NULL becomes a null
    // QString, as fromUtf8 gives for a null pointer, and no rows give an empty list.
    QStringList texts(const QString& sql) const {
        QStringList found;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr);
        // The text SQLite returns is valid until the next step or the finalize; fromUtf8 copies
        // it, so the strings in the list outlive the statement.
        while (sqlite3_step(statement) == SQLITE_ROW)
            found +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return found;
    }

    // A digest of every row of every table, with each value's type.
    QByteArray digest() const {
        // One running hash over all tables, so that two whole databases can be compared through a
        // single value. Anything that changes the order of tables, rows or columns changes the
        // result as well as a changed value does.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& table : tables()) {
            // The name goes in ahead of the rows, so a table without rows still counts and the
            // same rows under another table name give another digest.
            hash.addData(table.toUtf8());
            // Without an ORDER BY SQLite promises no order of rows, and equal data could then give
            // different digests. The names contain a dot, as in KORVA_MAT.NOTA_ENTRADA; the double
            // quotes make that one identifier instead of a schema and a table.
            const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    // SQLite's type codes run from 1 to 5, so this is one digit. It keeps apart
                    // values with the same bytes: the integer 1 is hashed as '1' and then "1", the
                    // text '1' as '3' and then "1". The type has to be read before the blob,
                    // because that call may convert the value.
                    const char type = char('0' + sqlite3_column_type(statement, c));
                    // Numbers are converted to their text form here, and the length must be asked
                    // for afterwards so that it is the length of the converted value. NULL and an
                    // empty value give a null pointer with length 0, which QByteArrayView accepts;
                    // the type digit still tells them apart.
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
                    hash.addData(QByteArrayView(&type, 1));
                    hash.addData(QByteArrayView(bytes, sqlite3_column_bytes(statement, c)));
                }
            }
            sqlite3_finalize(statement);
        }
        return hash.result();
    }

private:
    // Declared before db_ and needed first, as the constructor builds the path of the database
    // from it. A QTemporaryDir cannot be copied, so neither can a DemoFile, and the connection
    // below has a single owner.
    QTemporaryDir dir_;
    // Owned by this object: opened in the constructor, closed in the destructor.
    sqlite3* db_ = nullptr;
};

// The default demo, built once for the whole suite.
class DemoDataTest : public ::testing::Test {
protected:
    // Generating the data is the costly part, so the tests of this suite share one database. They
    // may only read from it: a test that wrote to it would change the digest and the counts the
    // others see, depending on the order they run in.
    static void SetUpTestSuite() { demo = std::make_unique<DemoFile>(hostdb::DemoOptions{}); }
    // Closes the connection and deletes the temporary directory when the suite ends, instead of
    // leaving that to the destruction of static objects at exit.
    static void TearDownTestSuite() { demo.reset(); }

    // Null before SetUpTestSuite and after TearDownTestSuite, so it may be used from within TEST_F
    // bodies but not from the plain TESTs of this file.
    static std::unique_ptr<DemoFile> demo;
};

std::unique_ptr<DemoFile> DemoDataTest::demo;

// One row of the tables of checks below. What the number of the query means depends on the test
// that runs it: the first table wants it above 0, the second wants exactly 0, so a case cannot be
// moved from one to the other unchanged.
struct Case {
    // Printed when the check fails, and the quickest way to find out which rule of the data was
    // broken.
    const char* what;
    // Must yield its answer in the first column of the first row, the one cell that number()
    // reads.
    const char* sql;
};

// Compares whole databases through their digests, so a difference in any table counts, not just
// one in the invoices.
TEST_F(DemoDataTest, TheSameSeedGivesTheSameDataAndAnotherSeedOther) {
    // The temporary DemoFile has a directory of its own, so both databases exist side by side and
    // this one is removed at the end of the statement.
    EXPECT_EQ(DemoFile(hostdb::DemoOptions{}).digest(), demo->digest());
    // The first value is the seed, the second the number of invoices. This tests the seed only as
    // long as 1000 is also the default number; with another count the digests would differ for
    // that reason alone.
    EXPECT_NE(DemoFile(hostdb::DemoOptions{2, 1000}).digest(), demo->digest());
}

// Uses a plain TEST under another suite name, because each round needs its own database and the
// shared one would be built for nothing.
TEST(DemoData, WritesAsManyInvoicesAsAsked) {
    // 0 is the edge case, a demo without invoices. 5 and 40 are both small, so the generator must
    // also manage counts far below the 1000 used above.
    for (int invoices : {0, 5, 40}) {
        const DemoFile file(hostdb::DemoOptions{7, invoices});
        EXPECT_EQ(file.number(QStringLiteral("SELECT COUNT(*) FROM \"KORVA_MAT.NOTA_ENTRADA\"")),
                  invoices);
        // Together with the count this ties the numbering to the number of rows: for 40 invoices
        // the highest sequence number is 40. For 0 invoices MAX gives NULL, which number() reads
        // as 0, so the same comparison holds.
        EXPECT_EQ(file.number(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM "
                                             "\"KORVA_MAT.NOTA_ENTRADA\"")),
                  invoices);
    }
}

// Provokes an error in the middle of the generation by removing a table it needs, then checks from
// the same connection that the earlier inserts were undone.
TEST(DemoData, AFailureLeavesNothingWrittenAndNoTransactionOpen) {
    sqlite3* db = nullptr;
    // A database in memory needs no directory and disappears when the connection is closed.
    sqlite3_open(":memory:", &db);
    hostdb::createSchema(db);
    // Only the invoices' tables are reached before the error.
    sqlite3_exec(db, "DROP TABLE \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\"", nullptr, nullptr, nullptr);
    // The options are left at their defaults. The missing table has to be reported in Oracle's
    // words, though the error arises in SQLite.
    EXPECT_EQ(errorOf([&] { hostdb::generateDemoData(db, {}); }),
              QStringLiteral("ORA-00942: table or view does not exist"));
    // SQLite returns 1 here when no transaction is open. A BEGIN left without its COMMIT or
    // ROLLBACK would give 0, and the caller's next BEGIN would fail.
    EXPECT_EQ(sqlite3_get_autocommit(db), 1);
    sqlite3_stmt* statement = nullptr;
    // A connection sees its own uncommitted rows, so a count of 0 on this one means that no
    // company row remains, not merely that none was committed.
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM \"KORVA_FIS.EMPRESA\"", -1, &statement, nullptr);
    // A count yields one row even for an empty table. Without that row there is no value to read
    // below, hence the assertion.
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// One query per case the report treats apart; each counts what shows it.
TEST_F(DemoDataTest, HoldsEveryCaseTheReportTellsApart) {
    // Three kinds of query: plain counts, comparisons that give 1 or 0, and products of counts. A
    // product demands all its factors, since 5 * 3 * 0 is 0 as soon as one kind of cost line lacks
    // the case. COUNT(*) * MAX(b.DESCRICAO IS NULL) works alike: six lines with no missing
    // description give 6 * 0 = 0. A NULL code is neither in nor outside a list, so the NOT IN
    // queries count codes that are filled in but point nowhere. Materials 20 and 100 make the text
    // order visible: 20 < 100, but '20' > '100'.
    const Case cases[] = {
        {"a purchase invoice without items",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n WHERE n.CODIGO_CLIENTE IS NULL
            AND NOT EXISTS (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                            WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA))"},
        {"an item in warehouse 0",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE CODIGO_ALMOXARIFADO = 0)"},
        {"an item without a warehouse",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE CODIGO_ALMOXARIFADO IS NULL)"},
        {"a customer return of origin M with a supplier code",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n
            WHERE n.ORIGEM = 'M' AND n.CODIGO_CLIENTE IS NOT NULL
            AND n.CODIGO_FORNECEDOR IS NOT NULL
            AND EXISTS (SELECT 1 FROM "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" d
                        WHERE d.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA))"},
        {"a customer return without a supplier code",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n WHERE n.CODIGO_FORNECEDOR IS NULL
            AND EXISTS (SELECT 1 FROM "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" d
                        WHERE d.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA))"},
        {"an invoice of a purchase category pointed to by a customer return",
         R"(SELECT COUNT(*) FROM "KORVA_VEN.DEVOLUCAO_CLIENTE" d
            JOIN "KORVA_MAT.NOTA_ENTRADA" n USING (SEQUENCIAL_NOTA_ENTRADA)
            JOIN "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" c USING (SEQUENCIAL_CATEGORIA_ENTRADA)
            WHERE c.DEVOLUCAO = 0 AND n.CODIGO_FORNECEDOR IS NOT NULL)"},
        {"a purchase in the return category",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n
            JOIN "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" c USING (SEQUENCIAL_CATEGORIA_ENTRADA)
            WHERE c.DEVOLUCAO = 1 AND EXISTS (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                            WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA))"},
        {"an invoice from a supplier with both check digits",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n JOIN "KORVA_MAT.FORNECEDOR" f
            USING (CODIGO_FORNECEDOR)
            WHERE f.DIGITO_AGENCIA IS NOT NULL AND f.DIGITO_CONTA_CORRENTE IS NOT NULL)"},
        {"an invoice from a supplier with an account but no check digit",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n JOIN "KORVA_MAT.FORNECEDOR" f
            USING (CODIGO_FORNECEDOR)
            WHERE f.CODIGO_AGENCIA IS NOT NULL AND f.CONTA_CORRENTE_FORNECEDOR IS NOT NULL
            AND f.DIGITO_AGENCIA IS NULL AND f.DIGITO_CONTA_CORRENTE IS NULL)"},
        {"invoices of a category that asks for assets and of one that does not",
         R"(SELECT COUNT(DISTINCT c.INFORMAR_EQUIPAMENTO_ITEM) = 2
            FROM "KORVA_MAT.NOTA_ENTRADA" n
            JOIN "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" c USING (SEQUENCIAL_CATEGORIA_ENTRADA))"},
        {"two taxed ICMS rates of one operation code on one invoice",
         R"(SELECT COUNT(*) FROM (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
            JOIN "KORVA_FIS.SITUACAO_TRIBUTARIA" s USING (CODIGO_SITUACAO_TRIBUTARIA)
            WHERE s.CODIGO_TIPO_TRIBUTACAO = 1
            GROUP BY i.SEQUENCIAL_NOTA_ENTRADA, i.CODIGO_NATUREZA_OPERACAO
            HAVING COUNT(DISTINCT i.ALIQUOTA_ICMS_NFE) > 1))"},
        {"a rate differential with a base of its own",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA"
            WHERE DIFERENCIAL_ALIQUOTA > 0 AND BASE_DIFERENCIAL_ALIQUOTA > 0)"},
        {"a rate differential without a base of its own",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA"
            WHERE DIFERENCIAL_ALIQUOTA > 0 AND IFNULL(BASE_DIFERENCIAL_ALIQUOTA, 0) = 0
            AND VALOR_DIFERENCIAL_ALIQUOTA > 0)"},
        {"other taxes (type above 4)",
         R"(SELECT COUNT(DISTINCT t.CODIGO_TIPO_IMPOSTO) FROM "KORVA_MAT.TRIBUTACAO_ENTRADA" t
            JOIN "KORVA_FIS.TIPO_IMPOSTO" i USING (CODIGO_TIPO_IMPOSTO)
            WHERE i.CODIGO_TIPO_IMPOSTO > 4)"},
        {"an invoice with items but no tax rows",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n
            WHERE EXISTS (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                          WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)
            AND NOT EXISTS (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA AND (
                i.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT CODIGO_SITUACAO_TRIBUTARIA
                                                 FROM "KORVA_FIS.SITUACAO_TRIBUTARIA")
                OR i.SITUACAO_TRIBUTARIA_IPI IN (SELECT CODIGO_SITUACAO_IPI
                                                 FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI")
                OR i.SITUACAO_TRIBUTARIA_PIS IN (SELECT CODIGO_SITUACAO_PIS_COFINS
                                           FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS")
                OR i.SITUACAO_TRIBUTARIA_COFINS IN (SELECT CODIGO_SITUACAO_PIS_COFINS
                                           FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS")
                OR i.DIFERENCIAL_ALIQUOTA > 0))
            AND NOT EXISTS (SELECT 1 FROM "KORVA_MAT.TRIBUTACAO_ENTRADA" t
                WHERE t.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA
                AND t.CODIGO_TIPO_IMPOSTO > 4))"},
        {"a purchase with items and titles but no distribution rows",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n
            WHERE EXISTS (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                          WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)
            AND EXISTS (SELECT 1 FROM "KORVA_FIN.TITULO_PAGAR" t
                        WHERE t.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)
            AND NOT EXISTS (SELECT 1 FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO" c
                            WHERE c.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)
            AND NOT EXISTS (SELECT 1 FROM "KORVA_FIN.TITULO_PAGAR" t
                JOIN "KORVA_FIN.CUSTO_TITULO_PAGAR" c USING (SEQUENCIAL_TITULO_PAGAR)
                WHERE t.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA))"},
        {"cost lines of each kind with a cost object",
         R"(SELECT (SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO"
                    WHERE CODIGO_OBJETO_CUSTO IS NOT NULL)
                 * (SELECT COUNT(*) FROM "KORVA_FIN.CUSTO_TITULO_PAGAR"
                    WHERE CODIGO_OBJETO_CUSTO IS NOT NULL)
                 * (SELECT COUNT(*) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                    WHERE CODIGO_OBJETO_CUSTO IS NOT NULL))"},
        {"cost lines of each kind without a cost object",
         R"(SELECT (SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO"
                    WHERE CODIGO_OBJETO_CUSTO IS NULL)
                 * (SELECT COUNT(*) FROM "KORVA_FIN.CUSTO_TITULO_PAGAR"
                    WHERE CODIGO_OBJETO_CUSTO IS NULL)
                 * (SELECT COUNT(*) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                    WHERE CODIGO_OBJETO_CUSTO IS NULL))"},
        {"cost lines of each kind whose accounting item does not exist",
         R"(SELECT (SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO"
                    WHERE CODIGO_EMPENHO NOT IN (SELECT CODIGO_EMPENHO FROM "KORVA_GER.EMPENHO"))
                 * (SELECT COUNT(*) FROM "KORVA_FIN.CUSTO_TITULO_PAGAR"
                    WHERE CODIGO_EMPENHO NOT IN (SELECT CODIGO_EMPENHO FROM "KORVA_GER.EMPENHO"))
                 * (SELECT COUNT(*) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                    WHERE CODIGO_EMPENHO NOT IN (SELECT CODIGO_EMPENHO
                                                 FROM "KORVA_GER.EMPENHO")))"},
        {"item cost lines with an asset, and one without a description",
         R"(SELECT COUNT(*) * MAX(b.DESCRICAO IS NULL) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" o
            JOIN "KORVA_FIS.BEM" b USING (ID_BEM))"},
        {"an item cost line without an asset in a category that asks for one",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" o
            JOIN "KORVA_MAT.NOTA_ENTRADA" n USING (SEQUENCIAL_NOTA_ENTRADA)
            JOIN "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" c USING (SEQUENCIAL_CATEGORIA_ENTRADA)
            WHERE c.INFORMAR_EQUIPAMENTO_ITEM = 1 AND o.ID_BEM IS NULL)"},
        {"an invoice whose cost object code points to no cost object",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" WHERE CODIGO_OBJETO_CUSTO
            NOT IN (SELECT CODIGO_OBJETO_CUSTO FROM "KORVA_GER.OBJETO_CUSTO"))"},
        {"an invoice with several payable titles",
         R"(SELECT COUNT(*) FROM (SELECT 1 FROM "KORVA_FIN.TITULO_PAGAR"
            GROUP BY SEQUENCIAL_NOTA_ENTRADA HAVING COUNT(*) >= 3))"},
        {"an invoice whose purchase orders run past 250 characters",
         R"(SELECT COUNT(*) FROM (SELECT 1 FROM "KORVA_MAT.ORDEM_COMPRA_ENTREGUE"
            GROUP BY SEQUENCIAL_NOTA_ENTRADA HAVING SUM(LENGTH(NUMERO_ORDEM_COMPRA)) > 250))"},
        {"an invoice number with a complement",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA"
            WHERE NUMERO_COMPLEMENTO > NOTA_ENTRADA)"},
        {"material codes of one invoice in another order as text",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" a JOIN "KORVA_MAT.ITEM_ENTRADA" b
            USING (SEQUENCIAL_NOTA_ENTRADA) WHERE a.CODIGO_MATERIAL < b.CODIGO_MATERIAL
            AND CAST(a.CODIGO_MATERIAL AS TEXT) > CAST(b.CODIGO_MATERIAL AS TEXT))"},
        {"materials 20 and 100",
         R"(SELECT COUNT(*) = 2 FROM "KORVA_MAT.MATERIAL" WHERE CODIGO_MATERIAL IN (20, 100))"},
        {"a negative item value",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE VALOR_TOTAL < 0)"},
        {"a negative invoice total",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" WHERE VALOR_TOTAL < 0)"},
        {"an invoice of several pages of items",
         R"(SELECT COUNT(*) FROM (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA"
            GROUP BY SEQUENCIAL_NOTA_ENTRADA HAVING COUNT(*) >= 40))"},
        {"quantities with decimals that add up to a whole number on one invoice",
         R"(SELECT COUNT(*) FROM (SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA"
            WHERE QUANTIDADE <> ROUND(QUANTIDADE) GROUP BY SEQUENCIAL_NOTA_ENTRADA
            HAVING COUNT(*) >= 2 AND SUM(QUANTIDADE) = ROUND(SUM(QUANTIDADE))))"},
        {"a material name longer than the report's 100 characters",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.MATERIAL" WHERE LENGTH(NOME) > 100)"},
        {"two invoices with one number from different suppliers",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" a JOIN "KORVA_MAT.NOTA_ENTRADA" b
            USING (NOTA_ENTRADA) WHERE a.CODIGO_FORNECEDOR < b.CODIGO_FORNECEDOR)"},
        {"purchases of origin M, of origin D and of another origin",
         R"(SELECT COUNT(DISTINCT CASE WHEN ORIGEM IN ('M', 'D') THEN ORIGEM ELSE 'x' END) = 3
            FROM "KORVA_MAT.NOTA_ENTRADA" WHERE CODIGO_CLIENTE IS NULL)"},
        {"a company with a logo and one without",
         R"(SELECT SUM(LOGOTIPO IS NULL) = 1 AND SUM(SUBSTR(LOGOTIPO, 1, 2) = X'424D') >= 1
            FROM "KORVA_FIS.EMPRESA")"},
        {"a company name with accented small letters",
         R"(SELECT COUNT(*) FROM "KORVA_FIS.EMPRESA" WHERE RAZAO_SOCIAL GLOB '*[éçã]*')"},
        {"DEMO linked to every company, ANA to one",
         R"(SELECT (SELECT COUNT(*) FROM "KORVA_RH.FUNCIONARIO_EMPRESA"
                    JOIN "KORVA_RH.FUNCIONARIO" USING (CODIGO_FUNCIONARIO)
                    WHERE USERNAME = 'DEMO') = (SELECT COUNT(*) FROM "KORVA_FIS.EMPRESA")
               AND (SELECT COUNT(*) FROM "KORVA_RH.FUNCIONARIO_EMPRESA"
                    JOIN "KORVA_RH.FUNCIONARIO" USING (CODIGO_FUNCIONARIO)
                    WHERE USERNAME = 'ANA') = 1)"},
        {"taxed, exempt and other situations in each situation table",
         R"(SELECT (SELECT COUNT(DISTINCT CODIGO_TIPO_TRIBUTACAO)
                    FROM "KORVA_FIS.SITUACAO_TRIBUTARIA") = 3
               AND (SELECT COUNT(DISTINCT CODIGO_TIPO_TRIBUTACAO)
                    FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI") = 3
               AND (SELECT COUNT(DISTINCT CODIGO_TIPO_TRIBUTACAO)
                    FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS") = 3)"},
        {"tax types 1 to 4 and several above",
         R"(SELECT SUM(CODIGO_TIPO_IMPOSTO <= 4) = 4 AND SUM(CODIGO_TIPO_IMPOSTO > 4) >= 4
            FROM "KORVA_FIS.TIPO_IMPOSTO")"},
        {"the configuration row", R"(SELECT COUNT(*) = 1 FROM "KORVA.CONFIG_KORVA")"},
        {"translations of the common errors, some of two lines",
         R"(SELECT COUNT(*) = 7 AND SUM(INSTR(MENSAGEM, CHAR(10)) > 0) >= 2
            FROM "KORVA.MENSAGEM_ERRO"
            WHERE CODIGO_ERRO IN (1, 1400, 2291, 2292, 1476, 942, 904))"},
    };
    // EXPECT and not ASSERT, so that one run names all the missing cases. A failure usually means
    // that the generator no longer produces the case, perhaps after a change that shifted its
    // data, and the description printed says which one to restore. The queries are read as UTF-8
    // because the one on company names looks for accented letters. When the report learns to treat
    // another case apart, its query belongs in the table above.
    for (const Case& c : cases)
        EXPECT_GT(demo->number(QString::fromUtf8(c.sql)), 0) << c.what;
}

// Rows that point nowhere, and amounts that disagree; each query counts them.
TEST_F(DemoDataTest, RowsPointAtRowsThatExistAndAmountsAgree) {
    // Joins and NOT IN skip NULL references, so a missing supplier or cost object is allowed here
    // and a wrong one is not; IS NOT is used where NULL has to compare like a value. Amounts are
    // stored in cents, so a product may be off by half a cent: 33.33 at 18 percent is 5.9994,
    // stored as 6.00. The limit 0.0051 is that half cent plus a little for floating point. Where
    // rounded items are summed it grows with their number, 0.0153 for three. Sums of stored
    // amounts need just 0.001.
    const Case cases[] = {
        {"items of no invoice",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE SEQUENCIAL_NOTA_ENTRADA
            NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "KORVA_MAT.NOTA_ENTRADA"))"},
        {"items of no material",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE CODIGO_MATERIAL
            NOT IN (SELECT CODIGO_MATERIAL FROM "KORVA_MAT.MATERIAL"))"},
        {"items in a warehouse above 0 that does not exist",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE CODIGO_ALMOXARIFADO > 0
            AND CODIGO_ALMOXARIFADO NOT IN (SELECT CODIGO_ALMOXARIFADO
                                            FROM "KORVA_MAT.ALMOXARIFADO"))"},
        {"items with a situation no table holds",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE CODIGO_SITUACAO_TRIBUTARIA
            NOT IN (SELECT CODIGO_SITUACAO_TRIBUTARIA FROM "KORVA_FIS.SITUACAO_TRIBUTARIA")
            OR SITUACAO_TRIBUTARIA_IPI NOT IN (SELECT CODIGO_SITUACAO_IPI
                                              FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI")
            OR SITUACAO_TRIBUTARIA_PIS NOT IN (SELECT CODIGO_SITUACAO_PIS_COFINS
                                          FROM "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"))"},
        {"return items of no invoice, product or warehouse",
         R"(SELECT COUNT(*) FROM "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO" d WHERE
            d.SEQUENCIAL_NOTA_ENTRADA NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA
                                              FROM "KORVA_MAT.NOTA_ENTRADA")
            OR d.SEQUENCIAL_PRODUTO NOT IN (SELECT SEQUENCIAL_PRODUTO FROM "KORVA_VEN.PRODUTO")
            OR d.CODIGO_ALMOXARIFADO NOT IN (SELECT CODIGO_ALMOXARIFADO
                                             FROM "KORVA_MAT.ALMOXARIFADO"))"},
        {"customer returns of no invoice or another customer",
         R"(SELECT COUNT(*) FROM "KORVA_VEN.DEVOLUCAO_CLIENTE" d
            LEFT JOIN "KORVA_MAT.NOTA_ENTRADA" n USING (SEQUENCIAL_NOTA_ENTRADA)
            WHERE n.CODIGO_CLIENTE IS NOT d.CODIGO_CLIENTE OR d.CODIGO_CLIENTE
            NOT IN (SELECT CODIGO_CLIENTE FROM "KORVA_FIN.CLIENTE"))"},
        {"invoices of no company, category, supplier or customer",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" WHERE
            CODIGO_EMPRESA NOT IN (SELECT CODIGO_EMPRESA FROM "KORVA_FIS.EMPRESA")
            OR SEQUENCIAL_CATEGORIA_ENTRADA NOT IN (SELECT SEQUENCIAL_CATEGORIA_ENTRADA
                                                  FROM "KORVA_MAT.CATEGORIA_NOTA_ENTRADA")
            OR CODIGO_FORNECEDOR NOT IN (SELECT CODIGO_FORNECEDOR FROM "KORVA_MAT.FORNECEDOR")
            OR CODIGO_CLIENTE NOT IN (SELECT CODIGO_CLIENTE FROM "KORVA_FIN.CLIENTE")
            OR (CODIGO_FORNECEDOR IS NULL AND CODIGO_CLIENTE IS NULL))"},
        {"tax lines of no invoice or tax type",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.TRIBUTACAO_ENTRADA" WHERE SEQUENCIAL_NOTA_ENTRADA
            NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "KORVA_MAT.NOTA_ENTRADA")
            OR CODIGO_TIPO_IMPOSTO NOT IN (SELECT CODIGO_TIPO_IMPOSTO
                                           FROM "KORVA_FIS.TIPO_IMPOSTO"))"},
        {"titles, orders and invoice cost lines of no invoice",
         R"(SELECT (SELECT COUNT(*) FROM "KORVA_FIN.TITULO_PAGAR" WHERE SEQUENCIAL_NOTA_ENTRADA
                    NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "KORVA_MAT.NOTA_ENTRADA"))
                 + (SELECT COUNT(*) FROM "KORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                    WHERE SEQUENCIAL_NOTA_ENTRADA
                    NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "KORVA_MAT.NOTA_ENTRADA"))
                 + (SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO"
                    WHERE SEQUENCIAL_NOTA_ENTRADA
                    NOT IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "KORVA_MAT.NOTA_ENTRADA")))"},
        {"title cost lines of no title",
         R"(SELECT COUNT(*) FROM "KORVA_FIN.CUSTO_TITULO_PAGAR" WHERE SEQUENCIAL_TITULO_PAGAR
            NOT IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM "KORVA_FIN.TITULO_PAGAR"))"},
        {"item cost lines of no item of their invoice, or of an asset that does not exist",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA" o WHERE NOT EXISTS (
                SELECT 1 FROM "KORVA_MAT.ITEM_ENTRADA" i
                WHERE i.SEQUENCIAL_NOTA_ENTRADA = o.SEQUENCIAL_NOTA_ENTRADA
                AND i.CODIGO_MATERIAL = o.CODIGO_MATERIAL)
            OR o.ID_BEM NOT IN (SELECT ID_BEM FROM "KORVA_FIS.BEM"))"},
        {"cost lines whose cost object does not exist",
         R"(SELECT COUNT(*) FROM (
                SELECT CODIGO_OBJETO_CUSTO FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO"
                UNION ALL SELECT CODIGO_OBJETO_CUSTO FROM "KORVA_FIN.CUSTO_TITULO_PAGAR"
                UNION ALL SELECT CODIGO_OBJETO_CUSTO FROM "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")
            WHERE CODIGO_OBJETO_CUSTO
            NOT IN (SELECT CODIGO_OBJETO_CUSTO FROM "KORVA_GER.OBJETO_CUSTO"))"},
        {"employees linked to no company or companies to no employee",
         R"(SELECT COUNT(*) FROM "KORVA_RH.FUNCIONARIO_EMPRESA" WHERE
            CODIGO_EMPRESA NOT IN (SELECT CODIGO_EMPRESA FROM "KORVA_FIS.EMPRESA")
            OR CODIGO_FUNCIONARIO NOT IN (SELECT CODIGO_FUNCIONARIO
                                          FROM "KORVA_RH.FUNCIONARIO"))"},
        {"tax values other than base x rate / 100",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA" WHERE
            ABS(VALOR_ICMS_NFE - BASE_CALCULO_ICMS * ALIQUOTA_ICMS_NFE / 100.0) > 0.0051
            OR ABS(VALOR_IPI - BASE_CALCULO_IPI * ALIQUOTA_IPI_NFE / 100.0) > 0.0051
            OR ABS(VALOR_PIS_NFE - BASE_CALCULO_PIS * ALIQUOTA_PIS / 100.0) > 0.0051
            OR ABS(VALOR_COFINS_NFE - BASE_CALCULO_COFINS * ALIQUOTA_COFINS / 100.0) > 0.0051
            OR ICMS IS NOT ALIQUOTA_ICMS_NFE OR IPI IS NOT ALIQUOTA_IPI_NFE)"},
        {"item totals other than quantity x unit price",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.ITEM_ENTRADA"
            WHERE ABS(VALOR_TOTAL - QUANTIDADE * VALOR_UNITARIO) > 0.0051)"},
        {"invoice products other than the sum of their items",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n WHERE ABS(n.TOTAL_PRODUTOS - (
                SELECT IFNULL(SUM(VALOR_TOTAL), 0) FROM (
                    SELECT SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL FROM "KORVA_MAT.ITEM_ENTRADA"
                    UNION ALL SELECT SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL
                    FROM "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO") i
                WHERE i.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)) > 0.001)"},
        {"invoice discounts other than the sum of their items' discounts",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n JOIN (
                SELECT SEQUENCIAL_NOTA_ENTRADA, COUNT(*) AS ITEMS,
                       SUM(VALOR_TOTAL * PERCENTUAL_DESCONTO / 100 + VALOR_DESCONTO) AS DISCOUNT
                FROM "KORVA_MAT.ITEM_ENTRADA" GROUP BY SEQUENCIAL_NOTA_ENTRADA) i
            USING (SEQUENCIAL_NOTA_ENTRADA)
            WHERE ABS(n.DESCONTOS - i.DISCOUNT) > 0.0051 * i.ITEMS)"},
        {"invoice totals other than their items' values, charges and taxes",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n JOIN (
                SELECT SEQUENCIAL_NOTA_ENTRADA, COUNT(*) AS ITEMS, SUM(VALOR_FRETE) AS FREIGHT,
                       SUM(VALOR_IPI + VALOR_ICMS_ST + VALOR_ACRESCIMO
                           + VALOR_TOTAL * PERCENTUAL_ACRESCIMO / 100) AS ADDED
                FROM "KORVA_MAT.ITEM_ENTRADA" GROUP BY SEQUENCIAL_NOTA_ENTRADA) i
            USING (SEQUENCIAL_NOTA_ENTRADA)
            WHERE ABS(n.VALOR_TOTAL - (n.TOTAL_PRODUTOS - n.DESCONTOS + n.FRETE
                                       + n.DESPESAS_ACESSORIAS + i.ADDED)) > 0.0051 * i.ITEMS
            OR (i.FREIGHT > 0 AND ABS(n.FRETE - i.FREIGHT) > 0.001))"},
        {"titles and invoice cost lines that do not add up to the invoice's total",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" n WHERE
            ABS(n.VALOR_TOTAL - (SELECT SUM(VALOR) FROM "KORVA_FIN.TITULO_PAGAR" t
                 WHERE t.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)) > 0.001
            OR ABS(n.VALOR_TOTAL - (SELECT SUM(VALOR) FROM "KORVA_MAT.NOTA_ENTRADA_CUSTO" c
                 WHERE c.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)) > 0.001)"},
        {"title cost lines that do not add up to their title",
         R"(SELECT COUNT(*) FROM "KORVA_FIN.TITULO_PAGAR" t WHERE ABS(t.VALOR - (
                SELECT SUM(VALOR) FROM "KORVA_FIN.CUSTO_TITULO_PAGAR" c
                WHERE c.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)) > 0.001)"},
        {"entries outside the year up to 30 June 2025, or issued after they were entered",
         R"(SELECT COUNT(*) FROM "KORVA_MAT.NOTA_ENTRADA" WHERE
            DATA_ENTRADA NOT BETWEEN '2024-06-30 00:00:00' AND '2025-06-30 00:00:00'
            OR DATA_EMISSAO > DATA_ENTRADA OR DATA_ENTRADA NOT LIKE '____-__-__ 00:00:00')"},
        {"due dates before the invoice was issued",
         R"(SELECT COUNT(*) FROM "KORVA_FIN.TITULO_PAGAR" t
            JOIN "KORVA_MAT.NOTA_ENTRADA" n USING (SEQUENCIAL_NOTA_ENTRADA)
            WHERE t.DATA_VENCIMENTO IS NULL OR t.DATA_VENCIMENTO <= n.DATA_EMISSAO)"},
    };
    // Here 0 is the good result, the opposite of the table before, so a query that finds nothing
    // because its condition is wrong would pass unnoticed; a new one is worth trying on bad data
    // first. Sums over no rows are NULL, and a comparison with NULL is not counted: an invoice
    // without titles or cost lines passes the check of its total. Dates are compared as text,
    // which gives their true order because year, month and day come first to last with fixed
    // widths.
    for (const Case& c : cases)
        EXPECT_EQ(demo->number(QString::fromUtf8(c.sql)), 0) << c.what;
}

// Oracle treats an empty string as NULL, so a column holding '' would be in a state that a program
// written for Oracle does not expect: IS NULL would miss it. Absent text therefore has to be
// stored as NULL.
TEST_F(DemoDataTest, StoresNoEmptyText) {
    // Tables and columns are read from the database itself, so a new table or column is checked
    // without a change here.
    for (const QString& table : demo->tables()) {
        const QStringList columns =
            demo->texts(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        // The column's name goes into the query without quotes and so has to be a plain
        // identifier; number() fails the test if the query does not compile. Numbers, blobs and
        // NULL do not equal '', so columns of all types can be asked the same way.
        for (const QString& column : columns)
            EXPECT_EQ(
                demo->number(
                    QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2 = ''").arg(table, column)),
                0)
                << QString(table + u'.' + column).toStdString();
    }
}

// The logos are Windows bitmaps whose header agrees with their size.
TEST_F(DemoDataTest, LogosAreWholeBitmaps) {
    sqlite3_stmt* statement = nullptr;
    // Leaves out the company without a logo, for which there would be no bytes to examine.
    sqlite3_prepare_v2(demo->db(),
                       "SELECT LOGOTIPO FROM \"KORVA_FIS.EMPRESA\" WHERE LOGOTIPO IS NOT NULL", -1,
                       &statement, nullptr);
    // Counted because a query without rows would skip the loop, and the test would pass with no
    // logo examined.
    int logos = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Copies the bytes, since SQLite's pointer is valid only until the next step.
        const QByteArray bmp(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                             sqlite3_column_bytes(statement, 0));
        // Reads a little-endian number by going from the last byte to the first: for the bytes 02
        // 01 the value becomes 1, then 1 * 256 + 2 = 258. The cast to quint8 matters where char is
        // signed, as a byte of 0xff would otherwise extend its sign and set all the higher bits.
        // The caller must make sure that at + bytes lies within the data.
        const auto word = [&](int at, int bytes) {
            quint32 value = 0;
            for (int i = bytes - 1; i >= 0; --i)
                value = value << 8 | quint8(bmp[at + i]);
            return value;
        };
        ++logos;
        // The two headers take 14 + 40 bytes. This has to be an assertion ahead of the reads
        // below, which go up to offset 29 without checking the size themselves.
        ASSERT_GE(bmp.size(), 54);
        EXPECT_TRUE(bmp.startsWith("BM"));
        // The header repeats the size of the whole file at offset 2, so a blob that was cut short
        // or padded is noticed here.
        EXPECT_EQ(word(2, 4), quint32(bmp.size()));
        EXPECT_EQ(word(10, 4), 54u);  // pixels right after the headers
        // Width and height follow each other at offsets 18 and 22. They are read as unsigned, so
        // the height has to be positive, with the rows stored from bottom to top; a negative one
        // would become a huge number and fail the size check.
        const quint32 width = word(18, 4);
        const quint32 height = word(22, 4);
        // 24 bits for a pixel, that is three bytes and no palette. The formula below and the pixel
        // offset of 54 both depend on it.
        EXPECT_EQ(word(28, 2), 24u);
        // Rows of a bitmap are padded to a multiple of four bytes, which the integer division
        // works out: a width of 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16, while a width of
        // 4 needs 12 and stays at 12.
        EXPECT_EQ(quint32(bmp.size()) - 54, (width * 3 + 3) / 4 * 4 * height);
        // A mark in colour, not a blank square.
        EXPECT_LT(bmp.count(char(0xff)), bmp.size() - 54) << "logo " << logos;
    }
    sqlite3_finalize(statement);
    // Has to follow the demo's companies: adding one with a logo changes this number. The case
    // table above expects exactly one company without a logo.
    EXPECT_EQ(logos, 4);
}

}  // namespace
