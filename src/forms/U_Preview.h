#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QShowEvent;
class QToolBar;
class QToolButton;
class TNumEdit;

namespace reporting {
class Publisher;
class Viewer;
}  // namespace reporting

// The library's on-screen preview of a report: a maximised modal window with
// the page viewer, a toolbar (close, print, first/previous/next/last page, the
// page box and the zoom list), a context menu with shortcuts and a status
// line. The pages are generated into the viewer the first time the page box
// gets the focus, which it does as the window opens.
class TF_Preview : public QDialog {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches `Report` to the viewer (generating nothing) and shows the
    // window modally until it closes.
    void Execute(reporting::Publisher* Report);

    // The report has been generated into the viewer since the window was
    // last shown.
    bool Executed = false;

    QToolBar* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QFrame* ToolButton7;
    QFrame* Panel4;
    QFrame* Panel2;
    QLabel* Label2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    TNumEdit* NumEdit1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QFrame* Panel3;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    reporting::Viewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* N3;
    QAction* Sair1;

    virtual void FormShow(QObject* sender);
    virtual void B_SairClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    virtual void SpeedButton3Click(QObject* sender);
    virtual void SpeedButton4Click(QObject* sender);
    virtual void SpeedButton5Click(QObject* sender);
    virtual void SpeedButton6Click(QObject* sender);
    // The first entry generates the report into the viewer.
    virtual void NumEdit1Enter(QObject* sender);
    // Goes to the page in the box; a value that is not a 32-bit integer is
    // a conversion error.
    virtual void NumEdit1Exit(QObject* sender);
    // Enter goes to the page in the box; page and arrow keys scroll the
    // viewer and turn its pages. Never uses the key up.
    virtual void NumEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    virtual void ppViewer1StatusChange(QObject* sender);
    virtual void ppViewer1PageChange(QObject* sender);
    virtual void AdrockComboBox1Change(QObject* sender);
    virtual void Imprime1Click(QObject* sender);
    virtual void Irparapgina1Click(QObject* sender);
    virtual void Zoom1Click(QObject* sender);
    virtual void Sair1Click(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();
    void buildToolBar();
    void buildPageGroup();
    void buildZoomGroup();
    void buildStatusLine();
    void buildMenu();
    void bindHandlers();
    void fitPageBox();
    void scrollPageUp();
    void scrollPageDown();
};

// The preview window of the moment, set by the report form that opens it.
extern TF_Preview* F_Preview;
