#pragma once

#include <QDialog>

#include "PrintOptions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace reporting {

class Publisher;

// The engine's print dialog: a printer and the number of copies, or a PDF
// or archive file (the report's default names prefilled), and the pages to
// print. Without any printer installed only files can be chosen.
//
// Controls, by object name: printerList, copies, allPages, currentPage,
// pageRange, fromPage, toPage, printToFile, fileKind, fileName, browse, ok,
// cancel. OK on a file that exists asks first whether to replace it (a box
// named replaceQuestion, buttons yes and no); no keeps the dialog open.
class PrintDialog : public QDialog {
    Q_OBJECT

public:
    // `currentPage` is the page on show (from 1), or 0 when there is none.
    PrintDialog(const Publisher& report, int currentPage, QWidget* parent = nullptr);
    ~PrintDialog() override;

    PrintOptions options() const;

private:
    QWidget* makePrinterGroup();
    QWidget* makeRangeGroup();
    QWidget* makeFileGroup();
    void fillFileKinds();
    void fileKindChosen();
    void browse();
    void showFileName(const QString& fileName);
    void confirm();
    bool mayWriteFile();
    void updateControls();
    PrintOptions::Target target() const;

    const Publisher& report_;
    int currentPageNumber_;
    QComboBox* printerList_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QRadioButton* allPages_ = nullptr;
    QRadioButton* currentPage_ = nullptr;
    QRadioButton* pageRange_ = nullptr;
    QSpinBox* fromPage_ = nullptr;
    QSpinBox* toPage_ = nullptr;
    QCheckBox* printToFile_ = nullptr;
    QComboBox* fileKind_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* ok_ = nullptr;
    // The file the file chooser already agreed to replace.
    QString confirmedFileName_;
};

}  // namespace reporting
