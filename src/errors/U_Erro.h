#pragma once

#include <QDialog>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The library's error dialog: the hook that every error escaping a library
// window reaches. It shows the server's translation of the error in a small
// borderless box and keeps the raw text for the technical report that its
// menu copies; an error of the online accounting lists the inconsistencies
// the server recorded instead.
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The raw message of the last error shown (not set by the accounting branch).
    QString sMensagemTecnica;

    QLabel* Image1;
    QLabel* Image2;
    // The heading beside the icon, over the artwork.
    QLabel* Heading;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The application's exception hook. What fails in here (the translation,
    // the accounting statements) leaves it.
    virtual void Translate(QObject* sender, const std::exception& error);
    virtual void SpeedButton1Click(QObject* sender);
    // Puts the technical report of the last error on the clipboard.
    virtual void Copiarinformaestcnicas1Click(QObject* sender);

    // Memo1's text with its lines joined by CR LF.
    QString memoText() const;

private:
    void retranslateUi();
    static QString serverText(const QString& message);
    void listInconsistencies(const QString& message);
};

extern TF_Erro* F_Erro;
