#include "U_Erro.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QToolButton>
#include <stdexcept>

#include "ErrorArtwork.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/Retranslate.h"

TF_Erro* F_Erro = nullptr;

namespace {

const QString alias = QStringLiteral("Data_Base");
const QString accountingMarker = QStringLiteral("CTB_ONLINE");
const QString crlf = QStringLiteral("\r\n");

// Both blocks are one line each, their parts joined without a separator.
const QString recordBlock =
    QStringLiteral("BEGIN") +
    QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
    QStringLiteral("END;");
const QString resetBlock =
    QStringLiteral("BEGIN") +
    QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
    QStringLiteral("  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;");

void execute(const QString& block) {
    db::Query q(alias);
    q.setSqlText(block);
    q.execute();
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = picture(this, "Image1", errorDialogBackground());
    Image1->setGeometry(0, 0, 479, 208);
    Image2 = picture(this, "Image2", errorDialogIcon());
    Image2->setGeometry(164, 14, 53, 57);
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setGeometry(228, 22, 230, 26);
    Heading->setAttribute(Qt::WA_TranslucentBackground);
    QFont heading(QStringLiteral("Liberation Sans"));
    heading.setPixelSize(20);
    heading.setBold(true);
    Heading->setFont(heading);
    QPalette navy = Heading->palette();
    navy.setColor(QPalette::WindowText, QColor(0x1d, 0x3a, 0x6e));
    Heading->setPalette(navy);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: navy; background: white; }"));
    Memo1->setGeometry(159, 71, 305, 90);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);  // the memo is the only control taking the focus
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    SpeedButton1->setGeometry(270, 169, 100, 25);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = ui::addMenuItem(PopupMenu1, "Copiarinformaestcnicas1", {});
    Fechar1 = ui::addMenuItem(PopupMenu1, "Fechar1", {},
                              QList<QKeySequence>{Qt::Key_Return, Qt::Key_Enter});
    ui::setContextMenu(Memo1, PopupMenu1);

    ui::bind(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    ui::bind(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    ui::bind(Copiarinformaestcnicas1, &QAction::triggered, this,
             &TF_Erro::Copiarinformaestcnicas1Click);
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    Heading->setText(windowTitle());
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(QObject*, const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    if (message.contains(accountingMarker, Qt::CaseSensitive)) {
        listInconsistencies(message);
        return;
    }
    sMensagemTecnica = message;
    Memo1->setPlainText(serverText(message));
    // With no one at the screen (an unattended run) the translated message
    // goes where the run's messages go, and no window waits for a click.
    if (ui::Application* app = ui::Application::instance(); app && app->unattended()) {
        app->showError(Memo1->toPlainText());
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Memo1->setFocus();
    exec();
}

// The server's text for the error, its line breaks whatever they were.
QString TF_Erro::serverText(const QString& message) {
    db::Query q(alias);
    q.setSqlText(QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    q.paramByName(QStringLiteral("1")).setString(message);
    q.open();
    QString text = q.fieldByName(QStringLiteral("mensagem")).asString();
    return text.replace(crlf, QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The online accounting's error: the server records its inconsistencies, a
// fresh window lists them when there are any, and the records are cleared
// however the listing ends; an error of the listing goes on afterwards. With
// no one at the screen the error's message goes where the run's messages go
// in place of the window, and the server's records are kept and cleared all
// the same, so that the session's next check finds nothing pending.
void TF_Erro::listInconsistencies(const QString& message) {
    execute(recordBlock);
    std::exception_ptr failure;
    TF_ProcessarContabilizacaoInconsistencia* window = nullptr;
    try {
        ui::Application* app = ui::Application::instance();
        if (!app) throw std::logic_error("the error dialog needs the library's ui::Application");
        if (app->unattended()) {
            app->showError(serverText(message));
        } else {
            window = app->create<TF_ProcessarContabilizacaoInconsistencia>();
            F_ProcessarContabilizacaoInconsistencia = window;
            window->Q_Inconsistencia->close();
            window->Q_Inconsistencia->open();
            if (!window->Q_Inconsistencia->isEmpty()) window->exec();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (window) window->deleteLater();
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    execute(resetBlock);
    if (failure) std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click(QObject*) {
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*) {
    const QStringList items{QStringLiteral("****** Mensagem Exibida ******"), memoText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(items.join(crlf) + crlf);
}

QString TF_Erro::memoText() const {
    return Memo1->toPlainText().replace(u'\n', crlf);
}
