/*
 * Fetches single values from the Oracle server for the rest of the library. Each function builds a
 * query of its own on the alias, binds its values, opens it and reads the first row, so calls do
 * not depend on one another. What they return does depend on the session: the current company, the
 * logged-in user and the rights follow from it. SincronizaParametrosSessao differs in that it
 * walks through several rows and then deletes them.
 */
#include "DatabaseHelpers.h"

#include <QCoreApplication>

#include "db/Field.h"
#include "db/Query.h"

namespace {

// Must stay equal to the database name TDataModule_Library gives Database1; the queries find their
// connection through it.
const QString alias = QStringLiteral("Data_Base");

// The letters a to z raised, every other character as it is (accented
// letters keep their case).
QString raiseAsciiLetters(QString text) {
    // Works on the by-value copy, so the caller's text is untouched: "São João" becomes "SãO
    // JOãO".
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return text;
}

}  // namespace

QString GetNomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return QCoreApplication::translate("DatabaseHelpers", "<Todas>");
    db::Query q(alias);
    q.addSql(QStringLiteral(
        "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setFloat(codigoEmpresa);
    q.open();
    // A positive code with no matching row gives an empty string, unlike the "<Todas>" of zero or
    // less.
    if (q.isEmpty()) return {};
    return raiseAsciiLetters(q.fieldByName(QStringLiteral("NOME")).asString());
}

QImage GetLogotipoEmpresa() {
    try {
        db::Query q(alias);
        q.addSql(QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"));
        q.addSql(QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"));
        q.open();
        if (q.isEmpty() || q.field(0).isNull()) return {};
        // Bytes that Qt cannot decode as a picture also give a null image, without an exception.
        return QImage::fromData(q.field(0).asBytes());
    } catch (const std::exception&) {
        return {};  // no logo is no error for the report
    }
}

QString GetUsuario() {
    db::Query q(alias);
    // USER is a reserved word in Oracle, so it can name the column only in quotes. DUAL has one
    // row, which is why no empty check follows.
    q.addSql(QStringLiteral("select user \"USER\" from dual"));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant GetValorCampo(const QString& tabela, const QString& campos, const QString& chave,
                       const QString& extra, const QVariant& valor) {
    db::Query q(alias);
    q.clearSql();
    // Identifiers cannot be bound, so they are joined into the text: table T, field A and key B
    // give "SELECT A FROM T WHERE B = :1".
    q.addSql(QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
             QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :1"));
    // The parentheses keep an OR inside `extra` from bypassing the key condition.
    if (!extra.isEmpty()) q.addSql(QStringLiteral("AND (") + extra + u')');
    q.paramByName(QStringLiteral("1")).setString(valor.isNull() ? QString() : valor.toString());
    q.open();
    if (q.isEmpty()) return {};
    return q.field(0).value();
}

QVariant GetConfiguracao(const QString& coluna) {
    db::Query q(alias);
    q.addSql(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
    q.open();
    if (q.isEmpty()) return {};
    return q.fieldByName(coluna).value();
}

QVariant GetEmpresaAtual() {
    db::Query q(alias);
    q.addSql(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"));
    q.open();
    return QVariant(qint32(q.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

QDateTime GetDataServidor() {
    db::Query q(alias);
    q.addSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString SincronizaParametrosSessao() {
    const QString marker = QStringLiteral("*BDE*");
    db::Query q(alias);
    q.addSql(QStringLiteral(
        "select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString parameters;
    for (; !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        // A row named "*BDE*LANGUAGE" with c_value "2" becomes the line "LANGUAGE=2".
        name.remove(marker, Qt::CaseSensitive);
        parameters += name + u'=' + q.fieldByName(QStringLiteral("c_value")).asString() + u'\n';
    }
    q.close();
    // Runs only after every row was read, so an error while reading leaves the rows in place.
    // Afterwards a second call finds nothing until new rows are written.
    q.setSqlText(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"));
    q.execute();
    return parameters;
}

bool VerificaPermissao(const QString& acao, const QString& formulario) {
    db::Query q(alias);
    q.addSql(QStringLiteral("select count(*) N from KORVA.DIREITO_FORMULARIO"));
    q.addSql(QStringLiteral(" where USUARIO = USER and FORMULARIO = :formulario and ACAO = :acao"));
    q.paramByName(QStringLiteral("formulario")).setString(formulario);
    q.paramByName(QStringLiteral("acao")).setString(acao);
    q.open();
    // count(*) gives a row even when nothing matches, so the field can be read without an empty
    // check.
    return q.field(0).asInteger() > 0;
}
