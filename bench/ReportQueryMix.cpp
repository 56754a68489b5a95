/*
 * Runs the report's statements on one connection and sums up what they returned in a RoundResult.
 * runRound sets the company first, because the report is then filtered by the company read back
 * from the session; session rows, report and inconsistencies follow. The member run() counts each
 * statement and passes it to the free run(), which binds, reads and hands the statement back to
 * the connection. The report's rows go into one running hash, so two rounds can be compared by
 * digest without keeping their rows.
 */
#include "ReportQueryMix.h"

#include <QCryptographicHash>
#include <algorithm>

#include "ReportQueries.h"
#include "SubReportQueries.h"
#include "db/ConnectionParams.h"
#include "db/Driver.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "db/postgres/PgDriver.h"

namespace report_mix {
namespace {

const QString pendingPackage = QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.");

// The bind type follows from the value's own type. Whatever is not listed, an invalid QVariant
// included, is bound as String.
db::DataType typeOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return db::DataType::Date;
        case QMetaType::QDateTime:
            return db::DataType::DateTime;
        case QMetaType::Double:
            return db::DataType::Float;
        case QMetaType::Int:
        case QMetaType::LongLong:
            return db::DataType::Integer;
        default:
            return db::DataType::String;
    }
}

// The result points into `params`, so it is good only as long as that list is; nullptr means the
// name is missing, which differs from a null value.
const QVariant* findParam(const Params& params, const QString& name) {
    for (const auto& [key, value] : params)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return &value;
    return nullptr;
}

int columnOf(const QStringList& names, const char* name) {
    for (int at = 0; at < names.size(); ++at)
        if (names[at].compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return at;
    throw db::Error(QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(name));
}

// The rows of one result, each in a form that tells NULL from empty, in a
// fixed order: rows that tie on the ORDER BY may come in either order.
void addToDigest(QCryptographicHash& hash, const Rows& rows) {
    QList<QByteArray> texts;
    texts.reserve(rows.size());
    for (const QVariantList& row : rows) {
        QByteArray text;
        for (const QVariant& cell : row) {
            // The control bytes keep different rows from giving the same text: (NULL, "") becomes
            // 01 1f 1f 1e and ("", NULL) becomes 1f 01 1f 1e. Without the 1f after each cell,
            // ("ab", "c") and ("a", "bc") would look alike.
            text.append(cell.isNull() ? QByteArray("\x01") : cell.toString().toUtf8());
            text.append('\x1f');
        }
        texts << text.append('\x1e');
    }
    // Sorts within this one result only. The results themselves enter the hash in the order they
    // were run, so that order still counts.
    std::sort(texts.begin(), texts.end());
    for (const QByteArray& text : texts)
        hash.addData(text);
    hash.addData(QByteArrayView("\x1d"));  // ends the result
}

QString block(const QString& call) {
    return QStringLiteral("BEGIN ") + call + QStringLiteral("; END;");
}

}  // namespace

Rows run(db::Connection& connection, const QString& sql, const Params& params,
         QStringList* columns) {
    std::unique_ptr<db::Statement> statement = connection.acquire(sql);
    // The statement decides which parameters are needed: a missing one throws before anything is
    // run, while an extra entry in `params` is ignored.
    for (int i = 0; i < statement->parameterCount(); ++i) {
        const QString name = statement->parameterName(i);
        const QVariant* value = findParam(params, name);
        if (!value) throw db::Error(QStringLiteral("ORA-01008: not all variables bound: ") + name);
        statement->bind(i, *value, typeOf(*value));
    }
    // Names are appended, so the caller should pass an empty list if positions in it are to match
    // the cells of a row.
    if (columns) {
        for (int c = 0; c < statement->columnCount(); ++c)
            *columns << statement->columnName(c);
    }
    db::RowStore store;
    store.reset(statement->columnCount());
    while (statement->step())
        statement->readRow(store);
    Rows rows;
    rows.reserve(store.rowCount());
    // The cells are converted while the statement is still held, since each one needs its column
    // type from there.
    for (int r = 0; r < store.rowCount(); ++r) {
        QVariantList row;
        row.reserve(store.columnCount());
        for (int c = 0; c < store.columnCount(); ++c)
            row << store.at(r, c).value(statement->columnType(c));
        rows << row;
    }
    // Reset before the statement goes back, so that the next acquire does not meet a half-used
    // one. If an error is thrown earlier, the unique_ptr destroys the statement instead of
    // releasing it.
    statement->reset();
    connection.release(std::move(statement));
    return rows;
}

std::shared_ptr<db::Connection> connectSession(const QString& url, const QString& user,
                                               const QString& password,
                                               const QString& rolePassword) {
    db::ConnectionParams params;
    params.setValue(QStringLiteral("SERVER NAME"), url);
    params.setValue(QStringLiteral("USER NAME"), user);
    params.setValue(QStringLiteral("PASSWORD"), password);
    db::postgres::PgDriver driver(db::postgres::useHostDialect);
    std::shared_ptr<db::Connection> connection = driver.connect(params);
    // The plug-in's SET ROLE: the password as a quoted identifier.
    QString quoted = rolePassword;
    // A quote inside a quoted identifier is written twice: a"b is sent as "a""b". The password
    // stands in the text itself, so an undoubled quote would end it early.
    quoted.replace(u'"', QLatin1String("\"\""));
    run(*connection, QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"%1\"").arg(quoted));
    connection->rightsChanged();
    return connection;
}

// The third text is n_value, which is also the sort key when the rows are read back, so both lists
// can be compared position by position.
QList<QStringList> expectedSessionRows(const SessionWork& work, int round) {
    return {{QStringLiteral("*BDE*SERVER NAME"), work.tag, QStringLiteral("1")},
            {QStringLiteral("*BDE*ROUND"), QString::number(round), QStringLiteral("2")}};
}

QString pendingError(int count) {
    return QStringLiteral(
               "ORA-20900: CTB_ONLINE - a contabilização on-line encontrou %1 inconsistência(s)")
        .arg(count);
}

// Tag "A" in round 3 gives "A/3".
QString inconsistencyDocument(const SessionWork& work, int round) {
    return work.tag + u'/' + QString::number(round);
}

Rows ReportQueryMix::run(const QString& sql, const Params& params, RoundResult& result,
                         QStringList* columns) {
    // Counted before the call, so a statement that throws is counted too, as the failing
    // accounting check is.
    ++result.statements;
    return report_mix::run(connection_, sql, params, columns);
}

RoundResult ReportQueryMix::runRound(const SessionWork& work, int round) {
    RoundResult result;
    result.company = setCompany(work.company, result);
    leaveSessionRows(work, round, result);
    ReportFilters filters = work.filters;
    // The report uses the company that the session gave back, not the one asked for, so a session
    // that lost its setting would show in the digest.
    filters.company = result.company;
    runReport(filters, result);
    recordInconsistencies(work, round, result);
    return result;
}

QVariant ReportQueryMix::setCompany(int company, RoundResult& result) {
    run(block(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA(:EMPRESA)")),
        {{QStringLiteral("EMPRESA"), company}}, result);
    const Rows rows =
        run(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"), {}, result);
    // value(0) on an empty list gives a default value, so no row yields an invalid QVariant
    // instead of an access out of range.
    return rows.value(0).value(0);
}

// What the host leaves for the plug-in at its login, and the plug-in's read.
void ReportQueryMix::leaveSessionRows(const SessionWork& work, int round, RoundResult& result) {
    // Clears the rows of the round before, which would otherwise be read back together with the
    // new ones. In LIKE only % is a wildcard here; the asterisks stand for themselves.
    run(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"), {}, result);
    for (const QStringList& row : expectedSessionRows(work, round)) {
        run(QStringLiteral("insert into korva.korva_session (name, c_value, n_value) "
                           "values (:name, :value, :n)"),
            {{QStringLiteral("name"), row[0]},
             {QStringLiteral("value"), row[1]},
             {QStringLiteral("n"), row[2].toInt()}},
            result);
    }
    const Rows rows = run(QStringLiteral("select name, c_value, n_value from korva.korva_session "
                                         "where name like '*BDE*%' order by n_value"),
                          {}, result);
    for (const QVariantList& row : rows) {
        QStringList texts;
        for (const QVariant& cell : row)
            texts << cell.toString();
        result.sessionRows << texts;
    }
}

void ReportQueryMix::runReport(const ReportFilters& filters, RoundResult& result) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Counted but kept out of the digest, so sessions under different accounts can still arrive at
    // equal digests.
    run(QStringLiteral("select user \"USER\" from dual"), {}, result);

    const QStringList text = filters.withoutItems ? relatorioSemItensSql() : relatorioBackupSql();
    QStringList names;
    const Rows main = run(text.join(u'\n'),
                          {{QStringLiteral("DATA_INICIAL"), filters.start},
                           {QStringLiteral("DATA_FINAL"), filters.end},
                           {QStringLiteral("FORNECEDOR"), filters.supplier},
                           {QStringLiteral("NOTA"), filters.invoice},
                           {QStringLiteral("CATEGORIA"), filters.category},
                           {QStringLiteral("CODIGO_EMPRESA"), filters.company.toDouble()}},
                          result, &names);
    addToDigest(hash, main);
    // Looked up by name because either of the two main texts may have been run; a text without the
    // column throws here, before any invoice is handled.
    const int invoiceColumn = columnOf(names, "SEQUENCIAL_NOTA_ENTRADA");
    const int materialColumn = columnOf(names, "CODIGO_MATERIAL");

    const QString costObjects = objetoCustoEmpenhoSql().join(u'\n');
    QVariant invoice;
    for (const QVariantList& row : main) {
        const QVariant key = row[invoiceColumn];
        const Params byInvoice{{QStringLiteral("NOTA"), key.toDouble()}};
        // Main rows with invoices 10, 10, 11 give 2 invoices and 3 items. If each invoice needs
        // both settings and a distribution, that is 2 + 2 * 4 + 3 = 13 statements, and 2 + 2 * 2 +
        // 3 = 9 if the first setting is 1.
        if (result.items == 0 || key != invoice) {
            invoice = key;
            ++result.invoices;
            runInvoice(byInvoice, hash, result);
        }
        ++result.items;
        Params byItem = byInvoice;
        byItem.emplace_back(QStringLiteral("MATERIAL"), row[materialColumn]);
        addToDigest(hash, run(costObjects, byItem, result));
    }
    result.digest = hash.result();
}

// The invoice's band handler: the settings that choose its distribution,
// the distribution, the tax summary.
void ReportQueryMix::runInvoice(const Params& byInvoice, QCryptographicHash& hash,
                                RoundResult& result) {
    // A column name cannot be a bound parameter, so it is put into the text; the names come from
    // literals in this method. The setting is read again for each invoice, and a missing row reads
    // as null.
    const auto setting = [&](const char* column) {
        return run(QStringLiteral("SELECT %1 FROM KORVA.CONFIG_KORVA").arg(QLatin1String(column)),
                   {}, result)
            .value(0)
            .value(0);
    };
    // Built on the first call and shared from then on; C++ makes this initialisation safe when
    // several threads arrive at once.
    static const QString own = notaEntradaCustoSql().join(u'\n');
    static const QString byTitles = custoTituloPagarSql().join(u'\n');
    static const QString taxes = tributacaoSql().join(u'\n');
    const QVariant byCostObject = setting("Utiliza_Objeto_Custo_Entrada");
    // Only the value 1 skips the distribution. Otherwise the second setting picks the text: any
    // date there means the invoice's own cost lines, null means the payable titles.
    if (byCostObject.isNull() || byCostObject.toDouble() != 1) {
        const bool ownCostLines = !setting("Data_Sistema_Custo_NE").isNull();
        addToDigest(hash, run(ownCostLines ? own : byTitles, byInvoice, result));
    }
    QStringList taxColumns;
    Rows taxRows = run(taxes, byInvoice, result, &taxColumns);
    // ORDEM2 is rownum over the branches' groups, numbered in the order the
    // plan yields them: within a branch that order is the server's to choose
    // (the plan changes once it is reused).
    const int order = columnOf(taxColumns, "ORDEM2");
    for (QVariantList& row : taxRows)
        row.removeAt(order);
    addToDigest(hash, taxRows);
}

// Pending inconsistencies are the session's own until written: the check
// counts this session's alone, and what is written carries its mark.
void ReportQueryMix::recordInconsistencies(const SessionWork& work, int round,
                                           RoundResult& result) {
    for (int i = 0; i < work.pendingPerRound; ++i) {
        run(block(pendingPackage + QStringLiteral("REGISTRA_PENDENTE(:EMPRESA, :DATA, :CHAVE, "
                                                  "'NF', :DOCUMENTO, 'Conta inexistente')")),
            {{QStringLiteral("EMPRESA"), work.company},
             {QStringLiteral("DATA"), work.filters.end},
             {QStringLiteral("CHAVE"), round * 100 + i},
             {QStringLiteral("DOCUMENTO"), inconsistencyDocument(work, round)}},
            result);
    }
    // With entries pending the check is expected to throw, and its message is a result, not a
    // failure of the round. Catching it here lets the writing and zeroing below still run;
    // accountingError stays empty when the check passes.
    try {
        run(block(pendingPackage + QStringLiteral("VALIDA_CONTABILIZACAO")), {}, result);
    } catch (const db::Error& e) {
        result.accountingError = e.message();
    }
    // Written first and zeroed after, since the pending entries would be gone the other way round.
    run(block(pendingPackage + QStringLiteral("GRAVA_INCONSISTENCIA")), {}, result);
    run(block(pendingPackage + QStringLiteral("ZERA_INCONSISTENCIA")), {}, result);
}

}  // namespace report_mix
