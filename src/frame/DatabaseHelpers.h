#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

// The routines that read one value from the host database. Each runs one
// statement on its own query over the alias "Data_Base" and keeps no state.
// Server errors reach the caller (GetLogotipoEmpresa alone swallows them).
// Table, field and key names are inserted into the statement as given: they
// come from the code, never from what a user typed; values are bound.

// The company's registered name with a to z raised; "<Todas>" (in the active
// language) for 0 or less.
QString GetNomeEmpresa(double codigoEmpresa);
// The current company's logo, or a null image when it has none or anything fails.
QImage GetLogotipoEmpresa();
// The account the session is logged in as.
QString GetUsuario();
// The first column of the row of `tabela` whose `chave` equals `valor` (bound
// as text), narrowed by `extra` when given; null when there is no row.
QVariant GetValorCampo(const QString& tabela, const QString& campos, const QString& chave,
                       const QString& extra, const QVariant& valor);
// A column of the host's configuration row; null when there is no row.
QVariant GetConfiguracao(const QString& coluna);
// The session's current company as a 32-bit integer (0 when none).
QVariant GetEmpresaAtual();
// The server's date and time.
QDateTime GetDataServidor();
// Takes over the connection parameters the host left in korva.korva_session
// ("*BDE*" rows, in n_value order) as "KEY=VALUE" lines, and deletes them.
QString SincronizaParametrosSessao();
// Whether the logged-in account may perform `acao` on the window `formulario`.
bool VerificaPermissao(const QString& acao, const QString& formulario);
