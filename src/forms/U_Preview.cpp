/*
 * Shows a report in a modal window with a tool bar, a page view, a status line and a context menu.
 * The constructor builds the widgets first, then connects the handlers, and the captions are
 * filled in by retranslateUi. Page moves make a round trip: buttons, keys and the page box ask the
 * viewer to move, and its pageChanged signal writes the resulting number back into the box. The
 * viewer takes no focus, so scrolling and paging keys arrive through the page box. The first time
 * that box gains the focus after the window is shown, the report is run, and the flag Executed
 * holds back further runs until the next showing. Status changes from the viewer also resize the
 * page box to suit the page count.
 */
#include "U_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "ButtonPictures.h"
#include "NumEdit.h"
#include "ToolbarStrip.h"
#include "reporting/Fonts.h"
#include "reporting/Page.h"
#include "reporting/Publisher.h"
#include "reporting/Viewer.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/Retranslate.h"

// The destructor resets this when it points at the dialog being destroyed, so that it does not
// dangle.
TF_Preview* F_Preview = nullptr;

namespace {

const QColor Navy(0, 0, 128);
// Page Up and Page Down move this many scroll-bar increments.
constexpr int PageKeySteps = 10;
// The page group's places: the page box and the buttons after it, the
// group's panel, the zoom group's panel and the panel holding both, for a
// page box of its least width; a wider page box pushes what follows it.
constexpr int PageBoxLeft = 61;
constexpr int PageBoxWidth = 34;
// The places follow from one another: the page box ends at 61 + 34 = 95, this button spans 98 to
// 123, the next one 125 to 150, the group's panel ends at 155 and the zoom group starts 4 pixels
// later. Changing one width means shifting all that follow.
constexpr int NextButtonLeft = 98;
constexpr int LastButtonLeft = 125;
constexpr int PageGroupWidth = 155;
constexpr int ZoomGroupLeft = 159;
constexpr int GroupsWidth = 543;
// No page number has more digits than a 32-bit one.
constexpr int MostPageDigits = 10;

// Runs a handler of the page box (a callback, not a signal) through the
// library's dispatcher, as ui::bind does for signals.
void dispatch(QObject* sender, const std::function<void()>& handler) {
    // Without an application object the handler runs directly, and an exception it throws goes on
    // to the caller.
    if (ui::Application* app = ui::Application::instance()) return app->dispatch(sender, handler);
    handler();
}

// The platform's text of a number: the locale's decimal separator, no
// grouping, at most 15 significant digits.
QString floatToText(long double value) {
    // Grouping is switched off on a copy of the default locale, so 1234 becomes "1234" and not
    // "1.234". The value passes through double, and from 16 integer digits on the 'g' format
    // switches to exponent form, which textToInt rejects anyway as too large for an int.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(value), 'g', 15);
}

// Reads with the same default locale that floatToText writes with. "12" gives 12; "2,5" or
// "3000000000" throws std::invalid_argument with the text quoted in the message, so callers get
// either a whole 32-bit number or no result at all.
int textToInt(const QString& text) {
    bool ok = false;
    const int value = QLocale().toInt(text, &ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return value;
}

// A new QPixmap has undefined contents; without the fill, whatever is not painted over would show
// as rubbish.
QPixmap blankPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    return picture;
}

// A navy triangle pointing left or right, with a bar at its tip for the
// first and last page.
QIcon arrowPicture(bool left, bool bar) {
    QPixmap picture = blankPicture(16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Navy);
    // The two directions mirror each other in the 16-pixel square: 4 and 12, 11 and 5 each add up
    // to 16. The bar covers x 2 to 4 or 12 to 14, so it touches the tip, and it spans the same
    // height as the triangle, 3 to 13.
    const double tip = left ? 4 : 12;
    const double base = left ? 11 : 5;
    QPainterPath triangle;
    triangle.moveTo(tip, 8);
    triangle.lineTo(base, 3);
    triangle.lineTo(base, 13);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    if (bar) painter.drawRect(QRectF(left ? 2 : 12, 3, 2, 10));
    return QIcon(picture);
}

// A new length sets the edit's text again: what was selected, or where the
// caret was, is put back.
void setMaxLengthKeepingSelection(QLineEdit& edit, int length) {
    // Leaving early keeps the edit's text untouched when nothing changes, which matters because
    // fitPageBox runs on every status change, possibly while the user is typing.
    if (edit.maxLength() == length) return;
    const int start = edit.selectionStart();
    const int end = edit.selectionEnd();
    const int caret = edit.cursorPosition();
    edit.setMaxLength(length);
    // The start is -1 when nothing was selected. A selection that reaches past a text cut short by
    // the new length cannot be restored, so then too only the caret is set.
    if (start < 0 || end > edit.text().size()) return edit.setCursorPosition(caret);
    // A caret at the start means the selection was made backwards. A negative length keeps it
    // there: with "123" selected from right to left, setSelection(3, -3) selects all three
    // characters and leaves the caret at 0.
    if (caret == start)
        edit.setSelection(end, start - end);
    else
        edit.setSelection(start, end - start);
}

// A tool bar with a rule along its bottom edge.
class BottomRuledToolBar : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    // The base class paints first, since its background would otherwise cover the rule on the last
    // pixel row.
    void paintEvent(QPaintEvent* event) override {
        QToolBar::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

// Placed by hand, not by a layout, so fitPageBox has to move the buttons itself when the page box
// widens. Refusing the focus keeps it in the page box on a click, so that a click does not set off
// NumEdit1Exit and a jump to the number standing there.
QToolButton* speedButton(QWidget* parent, const char* name, int left, const QIcon& picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 19, 25, 25);
    button->setIcon(picture);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* loweredPanel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

// The panel must already have its geometry, because the title's width is taken from it here, once:
// a panel of 155 pixels gives a label of 151.
QLabel* groupTitle(QWidget* panel, const char* name) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(2, 3, panel->width() - 4, 13);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Navy);
    label->setPalette(palette);
    // On the tool bar the role would be the buttons' text.
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setFont(reporting::fontFor(reporting::TextStyle{QStringLiteral("MS Sans Serif"), 8}));
    resize(979, 692);
    setBackgroundRole(QPalette::Button);  // clBtnFace

    buildToolBar();
    ppViewer1 = new reporting::Viewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // The keys work through the page box; the pages never take the focus.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    buildStatusLine();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);

    buildMenu();
    // The handlers are connected to the widgets and retranslateUi writes to them without null
    // checks, so both have to come after everything is built.
    bindHandlers();
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

// Gives their texts to the widgets that the builders leave without one. The words for the first
// three zoom sizes appear again as source strings in AdrockComboBox1Change, which finds the choice
// by comparing translated texts; the two places must be changed together.
void TF_Preview::retranslateUi() {
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    Label2->setText(tr("Paginação"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    Label3->setText(tr("Zoom"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    // The first three sizes are words; the percentages read alike everywhere.
    AdrockComboBox1->setItemText(0, tr("Largura da Página"));
    AdrockComboBox1->setItemText(1, tr("Página Inteira"));
    AdrockComboBox1->setItemText(2, tr("Tamanho Normal"));
    Imprime1->setText(tr("Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
    // "..." is the text the label starts with, before any status has arrived, and it stays.
    // Otherwise the status is fetched again from the viewer.
    if (L_Status->text() != QLatin1String("...")) L_Status->setText(ppViewer1->status());
    L_Status->adjustSize();
}

TF_Preview::~TF_Preview() {
    if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::buildToolBar() {
    ToolBar1 = new BottomRuledToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setFixedHeight(55);

    const QSize buttonSize(65, 50);
    B_Sair = addToolbarButton(ToolBar1, "B_Sair", {}, {}, buttonSize);
    B_Sair->setIcon(closePicture());
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    B_Imprime = addToolbarButton(ToolBar1, "B_Imprime", {}, {}, buttonSize);
    B_Imprime->setIcon(printerPicture());
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    ToolButton7 = new QFrame(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setFrameShape(QFrame::VLine);
    ToolButton7->setFrameShadow(QFrame::Sunken);
    ToolButton7->setFixedSize(8, 50);
    ToolBar1->addWidget(ToolButton7);

    // The bar lays out this panel as one item of fixed size, while the two groups inside sit at
    // absolute positions. It must exist before the group builders run, as they use it as their
    // parent.
    Panel4 = new QFrame(ToolBar1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::NoFrame);
    Panel4->setFixedSize(GroupsWidth, 50);
    buildPageGroup();
    buildZoomGroup();
    ToolBar1->addWidget(Panel4);
}

void TF_Preview::buildPageGroup() {
    Panel2 = loweredPanel(Panel4, "Panel2", QRect(0, 0, PageGroupWidth, 49));
    Label2 = groupTitle(Panel2, "Label2");
    SpeedButton3 = speedButton(Panel2, "SpeedButton3", 7, arrowPicture(true, true));
    SpeedButton4 = speedButton(Panel2, "SpeedButton4", 34, arrowPicture(true, false));
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setGeometry(PageBoxLeft, 20, PageBoxWidth, 24);
    NumEdit1->SetAlignment(TAlignment::taCenter);
    // With no decimals the box's typing filter leaves no room for a fraction, which NumEdit1Exit
    // could not convert to a page number.
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetValue(1);
    QFont bold = NumEdit1->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    // fitPageBox measures page numbers through this box, so the font set here also decides how
    // wide the group becomes.
    NumEdit1->setFont(bold);
    SpeedButton5 = speedButton(Panel2, "SpeedButton5", NextButtonLeft, arrowPicture(false, false));
    SpeedButton6 = speedButton(Panel2, "SpeedButton6", LastButtonLeft, arrowPicture(false, true));
}

void TF_Preview::buildZoomGroup() {
    Panel3 = loweredPanel(Panel4, "Panel3", QRect(ZoomGroupLeft, 0, 138, 49));
    Label3 = groupTitle(Panel3, "Label3");
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setGeometry(7, 20, 124, 22);
    AdrockComboBox1->setEditable(false);
    // The three empty rows are placeholders that retranslateUi fills by index, 0 to 2. They have
    // to exist and stay first, since setItemText does nothing for a missing row and would
    // overwrite a percentage if the order changed.
    AdrockComboBox1->addItems({QString(), QString(), QString(), QStringLiteral("10%"),
                               QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                               QStringLiteral("100%"), QStringLiteral("150%")});
}

// The label is in no layout, so whoever changes its text must call adjustSize afterwards, or a
// longer status would be cut off at the old width.
void TF_Preview::buildStatusLine() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setFixedHeight(15);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->move(11, 2);
    QFont bold = L_Status->font();
    bold.setBold(true);
    L_Status->setFont(bold);
    QPalette palette = L_Status->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    L_Status->setPalette(palette);
    L_Status->setForegroundRole(QPalette::WindowText);
    L_Status->adjustSize();
}

// The items are created without captions, which retranslateUi supplies. The menu is a child of the
// dialog and is deleted with it.
void TF_Preview::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = ui::addMenuItem(PopupMenu1, "Imprime1", {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Irparapgina1 =
        ui::addMenuItem(PopupMenu1, "Irparapgina1", {}, QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = ui::addMenuItem(PopupMenu1, "Zoom1", {}, QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = PopupMenu1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    Sair1 = ui::addMenuItem(PopupMenu1, "Sair1", {}, QKeySequence(Qt::Key_Escape));
    ui::setContextMenu(this, PopupMenu1);
}

void TF_Preview::bindHandlers() {
    ui::bind(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    ui::bind(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    ui::bind(SpeedButton3, &QToolButton::clicked, this, &TF_Preview::SpeedButton3Click);
    ui::bind(SpeedButton4, &QToolButton::clicked, this, &TF_Preview::SpeedButton4Click);
    ui::bind(SpeedButton5, &QToolButton::clicked, this, &TF_Preview::SpeedButton5Click);
    ui::bind(SpeedButton6, &QToolButton::clicked, this, &TF_Preview::SpeedButton6Click);
    // The user's choice only: setting the index in code raises no change.
    ui::bind(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    ui::bind(ppViewer1, &reporting::Viewer::pageChanged, this, &TF_Preview::ppViewer1PageChange);
    ui::bind(ppViewer1, &reporting::Viewer::statusChanged, this,
             &TF_Preview::ppViewer1StatusChange);
    ui::bind(Imprime1, &QAction::triggered, this, &TF_Preview::Imprime1Click);
    ui::bind(Irparapgina1, &QAction::triggered, this, &TF_Preview::Irparapgina1Click);
    ui::bind(Zoom1, &QAction::triggered, this, &TF_Preview::Zoom1Click);
    ui::bind(Sair1, &QAction::triggered, this, &TF_Preview::Sair1Click);
    NumEdit1->OnEnter = [this](TNumEdit* sender) {
        dispatch(sender, [&] { NumEdit1Enter(sender); });
    };
    NumEdit1->OnExit = [this](TNumEdit* sender) {
        dispatch(sender, [&] { NumEdit1Exit(sender); });
    };
    // The inner function refers to key and sender by reference, so the dispatcher has to run it
    // before returning. That also lets a change to key reach the page box.
    NumEdit1->OnKeyDown = [this](TNumEdit* sender, int& key, Qt::KeyboardModifiers shift) {
        dispatch(sender, [&] { NumEdit1KeyDown(sender, key, shift); });
    };
}

// The report is handed over before exec() shows the window, because NumEdit1Enter does nothing
// while the viewer has none. Report must stay alive as long as the dialog is open.
void TF_Preview::Execute(reporting::Publisher* Report) {
    ppViewer1->setReport(Report);
    // Adding the flag keeps the other window states; the size set in the constructor remains the
    // one to restore to.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored.
    // Running FormShow for them would clear Executed and make the report run again on the next
    // focus entry.
    if (event->spontaneous()) return;
    dispatch(this, [this] { FormShow(this); });
}

void TF_Preview::FormShow(QObject*) {
    // Lets the next NumEdit1Enter run the report afresh for this showing.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::B_SairClick(QObject*) {
    close();
}

void TF_Preview::B_ImprimeClick(QObject*) {
    ppViewer1->print();
}

// This handler and the three after it leave the page box alone; its number follows through
// ppViewer1PageChange.
void TF_Preview::SpeedButton3Click(QObject*) {
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click(QObject*) {
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click(QObject*) {
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click(QObject*) {
    ppViewer1->lastPage();
}

// Executed is set only after printToDevices returns, so a run that ends in an exception is tried
// again the next time the box is entered.
void TF_Preview::NumEdit1Enter(QObject*) {
    if (Executed || !ppViewer1->report()) return;
    ppViewer1->report()->printToDevices();
    Executed = true;
}

// Runs when the box loses the focus and also on Enter. When the conversion throws, gotoPage is not
// reached and the viewer stays on its page.
void TF_Preview::NumEdit1Exit(QObject*) {
    // The page box's number as the platform writes it, then read back as a
    // page number: a fraction or a number beyond 32 bits does not convert.
    ppViewer1->gotoPage(textToInt(floatToText(NumEdit1->Value())));
}

// Does the viewer's navigation on behalf of the page box, which holds the focus. The key is not
// set to 0 in any branch, so the box goes on to handle it as well.
void TF_Preview::NumEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
    // Keys on the numeric keypad carry KeypadModifier, which is masked out so that Ctrl+End works
    // there too. Ctrl+Shift+End does not count as Ctrl alone and scrolls to the end of the page.
    const bool ctrlOnly = (shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // The positions of the page's top and end: in single-page display 0 and
    // the scroll bar's range less the view's height; in the continuous
    // display the same places of the page on show in the stack of pages.
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter acts like leaving the box, but the focus stays. The test is needed because
            // calling an empty std::function throws.
            if (NumEdit1->OnExit) NumEdit1->OnExit(qobject_cast<TNumEdit*>(sender));
            return;
        case Qt::Key_PageUp:
            return scrollPageUp();
        case Qt::Key_PageDown:
            return scrollPageDown();
        case Qt::Key_End:
            if (ctrlOnly) return ppViewer1->lastPage();
            return v->setValue(ppViewer1->pageEndPosition());
        case Qt::Key_Home:
            if (ctrlOnly) return ppViewer1->firstPage();
            return v->setValue(ppViewer1->pageStartPosition());
        case Qt::Key_Left:
            // The scroll bar limits the value to its range, so a step beyond either edge simply
            // stops there.
            return h->setValue(h->value() - h->singleStep());
        case Qt::Key_Up:
            return v->setValue(v->value() - v->singleStep());
        case Qt::Key_Right:
            return h->setValue(h->value() + h->singleStep());
        case Qt::Key_Down:
            return v->setValue(v->value() + v->singleStep());
        default:
            return;
    }
}

// Scrolls by ten steps until the page's top is reached, and only the next press turns the page.
// With a single step of 20, each press moves 200 upwards.
void TF_Preview::scrollPageUp() {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    if (v->value() != ppViewer1->pageStartPosition())
        return v->setValue(v->value() - PageKeySteps * v->singleStep());
    // At the top of the first page there is no page to go back to.
    if (ppViewer1->absolutePageNo() <= 1) return;
    ppViewer1->priorPage();
    // Asked for after priorPage, because the position belongs to the page now on show. Landing at
    // its end lets reading go on upwards without a gap.
    v->setValue(ppViewer1->pageEndPosition());
}

// The mirror image of scrollPageUp: at the end of page 2 of 3 it goes to the top of page 3, and at
// the end of page 3 it does nothing. A report with no pages is covered by the same test, as the
// count is then 0.
void TF_Preview::scrollPageDown() {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    if (v->value() != ppViewer1->pageEndPosition())
        return v->setValue(v->value() + PageKeySteps * v->singleStep());
    // At the end of the last page there is no page to go on to.
    if (ppViewer1->absolutePageNo() >= ppViewer1->pageCount()) return;
    ppViewer1->nextPage();
    v->setValue(ppViewer1->pageStartPosition());
}

void TF_Preview::ppViewer1StatusChange(QObject*) {
    L_Status->setText(ppViewer1->status());
    L_Status->adjustSize();
    // The page count and the busy state may have changed along with the status, and both decide
    // the box's size and digit limit.
    fitPageBox();
}

// The page box shows the last page's number whole and takes no more digits
// than it has. While pages are still coming the last one is not known yet:
// the box takes what it can show, so that a page yet to come can be asked for.
void TF_Preview::fitPageBox() {
    // No pages yet counts as one, so the box accepts at least one digit.
    const int pages = std::max(1, ppViewer1->pageCount());
    const int width =
        std::max(PageBoxWidth, NumEdit1->WidthForText(TNumEdit::GroupedText(pages, 0)));
    // Counts digits only, without separators: 1234 pages give 4, although the width above is
    // measured for the grouped text.
    int digits = int(QString::number(pages).size());
    // Tests the largest number of n digits, so n = 4 measures 9999 in its grouped form.
    const auto fits = [&](int n) {
        return NumEdit1->WidthForText(TNumEdit::GroupedText(std::pow(10.0L, n) - 1, 0)) <= width;
    };
    // With 12 pages so far the limit starts at 2 and rises to 3 if 999 fits the width, then to 4
    // if 9999 does, and so on. Once the viewer is no longer busy the limit falls back to the
    // digits of the real count.
    if (ppViewer1->isBusy())
        while (digits < MostPageDigits && fits(digits + 1))
            ++digits;
    setMaxLengthKeepingSelection(*NumEdit1, digits);
    // Tested only after the length is set, because the digit limit can change while the width
    // stays the same.
    if (NumEdit1->width() == width) return;
    // The excess is measured from the least width, not from the current one, so repeated calls do
    // not add up and the group can shrink again. A box of 44 pixels gives 10: the buttons move to
    // 108 and 135, the panel grows to 165 and the zoom group starts at 169.
    const int wider = width - PageBoxWidth;
    NumEdit1->resize(width, NumEdit1->height());
    SpeedButton5->move(NextButtonLeft + wider, SpeedButton5->y());
    SpeedButton6->move(LastButtonLeft + wider, SpeedButton6->y());
    Panel2->resize(PageGroupWidth + wider, Panel2->height());
    Panel3->move(ZoomGroupLeft + wider, Panel3->y());
    Panel4->setFixedWidth(GroupsWidth + wider);
}

// Replaces whatever is in the box, including a number typed but not yet confirmed.
void TF_Preview::ppViewer1PageChange(QObject*) {
    NumEdit1->SetValue(ppViewer1->absolutePageNo());
}

void TF_Preview::AdrockComboBox1Change(QObject*) {
    struct Choice {
        const char* text;
        std::function<void(reporting::Viewer&)> apply;
    };
    using reporting::ZoomSetting;
    // The table is built once and shared by all dialogs, so it holds untranslated texts and
    // functions that receive the viewer as an argument. Translating here would freeze the words in
    // the language of the first call; the loop translates them at each use instead. A text that
    // matches no entry leaves the zoom as it is.
    static const Choice choices[] = {
        {"Largura da Página", [](auto& v) { v.setZoomSetting(ZoomSetting::PageWidth); }},
        {"Página Inteira", [](auto& v) { v.setZoomSetting(ZoomSetting::WholePage); }},
        {"Tamanho Normal", [](auto& v) { v.setZoomPercentage(100); }},
        {"10%", [](auto& v) { v.setZoomPercentage(10); }},
        {"25%", [](auto& v) { v.setZoomPercentage(25); }},
        {"50%", [](auto& v) { v.setZoomPercentage(50); }},
        {"75%", [](auto& v) { v.setZoomPercentage(75); }},
        {"100%", [](auto& v) { v.setZoomPercentage(100); }},
        {"150%", [](auto& v) { v.setZoomPercentage(150); }},
    };
    const QString chosen = AdrockComboBox1->currentText();
    for (const Choice& choice : choices) {
        if (chosen != tr(choice.text)) continue;  // the words as the box shows them
        choice.apply(*ppViewer1);
        break;
    }
    // The navigation keys work only through the page box, so the focus goes back there after each
    // choice.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// Going through the button means that a disabled button also stops the menu item, since click()
// then does nothing.
void TF_Preview::Imprime1Click(QObject*) {
    B_Imprime->click();
}

// Only moves the focus; the jump itself happens on Enter or when the box is left.
void TF_Preview::Irparapgina1Click(QObject*) {
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Zoom1Click(QObject*) {
    AdrockComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Sair1Click(QObject*) {
    B_Sair->click();
}
