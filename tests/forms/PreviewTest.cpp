// The report preview window: generation on the first entry into the page
// box, the page box and its keys, the zoom list, the menu's shortcuts, and
// bad page numbers reaching the exception hook.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <clocale>
#include <memory>

#include "NumEdit.h"
#include "PrintDialogCanceller.h"
#include "QtPrinters.h"
#include "ScopedCLocale.h"
#include "SteppingReport.h"
#include "U_Preview.h"
#include "reporting/Document.h"
#include "reporting/Page.h"
#include "reporting/Viewer.h"
#include "ui/Application.h"

namespace {

using reporting::Viewer;
using reporting::ZoomSetting;

class PreviewTest : public ::testing::Test {
protected:
    ui::Application app;
    QStringList errors;
    SteppingReport report;
    std::unique_ptr<TF_Preview> form;

    PreviewTest() {
        report.pages = 5;
        app.setExceptionHook([this](QObject*, const std::exception& e) { errors << e.what(); });
    }

    // What Execute does, without its modal loop; waits for the pages.
    void open() {
        form = std::make_unique<TF_Preview>();
        F_Preview = form.get();
        form->ppViewer1->setReport(&report);
        form->setWindowState(Qt::WindowMaximized);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !report.isBusy() && report.runs > 0; }));
    }

    template <class W>
    W* find(const char* name) const {
        return form->findChild<W*>(QLatin1String(name));
    }
    Viewer* viewer() const { return find<Viewer>("ppViewer1"); }
    TNumEdit* pageBox() const { return find<TNumEdit>("NumEdit1"); }
    QComboBox* zoomList() const { return find<QComboBox>("AdrockComboBox1"); }

    // Keys to the control that has the focus, as the user types them.
    static void press(Qt::Key key, Qt::KeyboardModifiers shift = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, shift);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Ctrl+Z to the zoom list, then a click on `item` in its drop-down.
    void choose(const QString& item) {
        press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), zoomList());
        press(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = zoomList()->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex index = list->model()->index(zoomList()->findText(item), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        ASSERT_FALSE(list->isVisible());
    }
};

TEST_F(PreviewTest, ExecuteShowsTheFirstPageAtPageWidthUntilClosed) {
    form = std::make_unique<TF_Preview>();
    bool checked = false;
    QTimer::singleShot(0, form.get(), [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !report.isBusy(); }));
        EXPECT_TRUE(form->isModal());
        EXPECT_TRUE(form->isMaximized());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(form->Executed);
        EXPECT_EQ(viewer()->absolutePageNo(), 1);
        EXPECT_EQ(viewer()->zoomSetting(), ZoomSetting::PageWidth);
        EXPECT_EQ(zoomList()->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(QApplication::focusWidget(), pageBox());
        EXPECT_EQ(pageBox()->text(), QStringLiteral("1"));
        EXPECT_EQ(find<QLabel>("L_Status")->text(), QStringLiteral("Página 1 de 5"));
        checked = true;
        press(Qt::Key_Escape);
    });
    form->Execute(&report);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(report.runs, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PreviewTest, HasTheControlsOfTheToolbarAndTheMenu) {
    open();
    struct Control {
        const char* name;
        const char* hint;
        QSize size;
    };
    for (const Control& c : {Control{"B_Sair", "Fechar a janela", {65, 50}},
                             Control{"B_Imprime", "Imprimir o relatório", {65, 50}},
                             Control{"SpeedButton3", "Primeira página", {25, 25}},
                             Control{"SpeedButton4", "Página anterior", {25, 25}},
                             Control{"NumEdit1", "Ir para a página ...", {34, 24}},
                             Control{"SpeedButton5", "Próxima página", {25, 25}},
                             Control{"SpeedButton6", "Última página", {25, 25}}}) {
        auto* control = find<QWidget>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(control->height(), c.size.height()) << c.name;
        // A caption that needs more room than described widens its button.
        auto* button = qobject_cast<QToolButton*>(control);
        const int needed = button ? button->QToolButton::sizeHint().width() : 0;
        EXPECT_EQ(control->width(), std::max(c.size.width(), needed)) << c.name;
    }
    EXPECT_EQ(find<QToolButton>("B_Sair")->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(find<QToolButton>("B_Imprime")->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(find<QWidget>("ToolBar1")->height(), 55);
    EXPECT_EQ(find<QWidget>("Panel1")->height(), 15);
    QStringList items;
    for (int i = 0; i < zoomList()->count(); ++i)
        items << zoomList()->itemText(i);
    EXPECT_EQ(items, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%",
                                  "25%", "50%", "75%", "100%", "150%"}));
    EXPECT_EQ(form->Irparapgina1->text(), QStringLiteral("Ir para página ..."));
    EXPECT_EQ(form->Zoom1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
}

TEST_F(PreviewTest, GroupTitlesShowNavyAndTheZoomListItsItemsInTheWindowsFont) {
    open();
    // The tool bar gives its children the buttons' text colour unless told.
    const QImage title = find<QLabel>("Label2")->grab().toImage();
    int navy = 0;
    for (int x = 0; x < title.width(); ++x)
        for (int y = 0; y < title.height(); ++y) {
            const QColor ink = title.pixelColor(x, y);
            navy += ink.blue() > ink.red() + 60 && ink.red() == ink.green();
        }
    EXPECT_GT(navy, 20);
    // A style sheet on the tool bar once cut its children off the window's font.
    EXPECT_EQ(zoomList()->font(), form->font());
    EXPECT_LT(zoomList()->fontMetrics().horizontalAdvance(QStringLiteral("Largura da Página")),
              zoomList()->width() - 20);
}

TEST_F(PreviewTest, ThePageBoxGoesToItsPageOnEnterOrWhenLeft) {
    open();
    type(QStringLiteral("3"));
    press(Qt::Key_Return);
    EXPECT_EQ(viewer()->absolutePageNo(), 3);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("3"));

    type(QStringLiteral("2"));  // Enter left the text selected
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), zoomList());
    EXPECT_EQ(viewer()->absolutePageNo(), 2);
    EXPECT_EQ(find<QLabel>("L_Status")->text(), QStringLiteral("Página 2 de 5"));

    // Back in the box, a number beyond the last page shows the last page.
    pageBox()->setFocus(Qt::TabFocusReason);
    type(QStringLiteral("9"));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(viewer()->absolutePageNo(), 5);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("5"));
    EXPECT_TRUE(errors.isEmpty());
}

// The box shows the last page's number whole, grouped, and takes as many
// digits as it has; the groups after it move aside. A short report keeps the
// box's own width.
TEST_F(PreviewTest, ThePageBoxFitsTheLastPagesNumberAndTakesNoMoreDigits) {
    open();
    EXPECT_EQ(pageBox()->width(), 34);
    pageBox()->setFocus(Qt::TabFocusReason);
    type(QStringLiteral("40"));
    EXPECT_EQ(pageBox()->text(), QStringLiteral("4"));

    reporting::Document document;
    for (int number = 1; number <= 12345; ++number)
        document.addPage(std::make_shared<reporting::Page>(number, 1000, 1000));
    document.finish();
    viewer()->setDocument(&document);
    viewer()->lastPage();
    pageBox()->clearFocus();
    const QFontMetrics metrics(pageBox()->font());
    EXPECT_GE(pageBox()->width(), metrics.horizontalAdvance(QLocale().toString(12345)) + 2 * 3)
        << "12.345 in " << pageBox()->width() << " pixels";
    EXPECT_GE(find<QWidget>("SpeedButton5")->x(), pageBox()->geometry().right());
    EXPECT_GE(find<QWidget>("Panel3")->x(), find<QWidget>("Panel2")->geometry().right());
    EXPECT_TRUE(pageBox()->grab().save(QStringLiteral(PICTURE_DIR "/preview_page_box.png")));

    pageBox()->setFocus(Qt::TabFocusReason);
    pageBox()->selectAll();
    type(QStringLiteral("1000000"));
    EXPECT_EQ(pageBox()->text(), QStringLiteral("10000"));
    press(Qt::Key_Return);
    EXPECT_EQ(viewer()->absolutePageNo(), 10000);
    viewer()->setDocument(nullptr);
}

TEST_F(PreviewTest, ThePageButtonsAndCtrlHomeEndMoveBetweenPages) {
    open();
    QTest::mouseClick(find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    EXPECT_EQ(viewer()->absolutePageNo(), 5);
    QTest::mouseClick(find<QToolButton>("SpeedButton4"), Qt::LeftButton);
    EXPECT_EQ(viewer()->absolutePageNo(), 4);
    QTest::mouseClick(find<QToolButton>("SpeedButton3"), Qt::LeftButton);
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
    QTest::mouseClick(find<QToolButton>("SpeedButton5"), Qt::LeftButton);
    EXPECT_EQ(viewer()->absolutePageNo(), 2);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("2"));

    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer()->absolutePageNo(), 5);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
    // Ctrl with Shift is not Ctrl alone: End scrolls to the page's end.
    press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
    EXPECT_EQ(viewer()->verticalScrollBar()->value(), viewer()->pageEndPosition());
}

TEST_F(PreviewTest, TheZoomListSetsTheViewerAndGivesTheFocusBackToThePageBox) {
    open();
    const double normal = viewer()->logicalDpiX() / 25.4;
    struct Choice {
        const char* item;
        double pixelsPerMm;
    };
    for (const Choice& c : {Choice{"10%", normal * 0.25}, Choice{"Tamanho Normal", normal},
                            Choice{"150%", normal * 1.5}, Choice{"100%", normal}}) {
        choose(QString::fromUtf8(c.item));
        EXPECT_EQ(zoomList()->currentText(), QString::fromUtf8(c.item));
        EXPECT_DOUBLE_EQ(viewer()->pixelsPerMm(), c.pixelsPerMm) << c.item;
        EXPECT_EQ(QApplication::focusWidget(), pageBox()) << c.item;
    }
    choose(QStringLiteral("Página Inteira"));
    EXPECT_EQ(viewer()->zoomSetting(), ZoomSetting::WholePage);
    EXPECT_TRUE(viewer()->viewport()->rect().contains(viewer()->pageRect(0)));
    choose(QStringLiteral("Largura da Página"));
    EXPECT_EQ(viewer()->zoomSetting(), ZoomSetting::PageWidth);
    // Going to the list and back generated nothing again.
    EXPECT_EQ(report.runs, 1);
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
}

TEST_F(PreviewTest, PageKeysTurnPagesAtThePageEdgesInSinglePageDisplay) {
    open();
    viewer()->setSinglePageOnly(true);
    viewer()->setZoomPercentage(100);
    QCoreApplication::processEvents();
    QScrollBar* v = viewer()->verticalScrollBar();
    const int bottom = v->maximum();
    ASSERT_GT(bottom, 400);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers shift;
        int page;
        int position;
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 1, 20},
        {Qt::Key_PageDown, Qt::NoModifier, 1, 220},
        {Qt::Key_Up, Qt::ShiftModifier, 1, 200},
        {Qt::Key_End, Qt::NoModifier, 1, bottom},
        {Qt::Key_PageDown, Qt::NoModifier, 2, 0},     // at the bottom: top of the next page
        {Qt::Key_PageUp, Qt::NoModifier, 1, bottom},  // at the top: bottom of the one before
        {Qt::Key_PageUp, Qt::NoModifier, 1, bottom - 200},
        {Qt::Key_Home, Qt::NoModifier, 1, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 1, 0},  // nothing before the first page
        {Qt::Key_End, Qt::ControlModifier, 5, 0},
        {Qt::Key_End, Qt::NoModifier, 5, bottom},
        {Qt::Key_PageDown, Qt::NoModifier, 5, bottom},  // nothing after the last page
    };
    for (const Step& s : steps) {
        press(s.key, s.shift);
        EXPECT_EQ(viewer()->absolutePageNo(), s.page)
            << QKeySequence(s.key).toString().toStdString();
        EXPECT_EQ(v->value(), s.position) << QKeySequence(s.key).toString().toStdString();
    }
    QScrollBar* h = viewer()->horizontalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    press(Qt::Key_Right);
    EXPECT_EQ(h->value(), 20);
    press(Qt::Key_Left);
    EXPECT_EQ(h->value(), 0);
}

TEST_F(PreviewTest, PageKeysScrollTheStackInContinuousDisplay) {
    open();
    QScrollBar* v = viewer()->verticalScrollBar();
    press(Qt::Key_PageDown);
    EXPECT_EQ(v->value(), 200);
    press(Qt::Key_End);
    EXPECT_EQ(v->value(), viewer()->pageEndPosition());
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
    press(Qt::Key_PageDown);  // at the page's end: the next page's top
    EXPECT_EQ(viewer()->absolutePageNo(), 2);
    EXPECT_EQ(viewer()->pageRect(1).top(), viewer()->deadSpace());
    press(Qt::Key_PageUp);  // at its top: the end of the page before
    EXPECT_EQ(viewer()->absolutePageNo(), 1);
    EXPECT_EQ(v->value(), viewer()->pageEndPosition());
    press(Qt::Key_Home);
    EXPECT_EQ(v->value(), 0);
    press(Qt::Key_PageUp);
    EXPECT_EQ(v->value(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PreviewTest, MenuShortcutsWorkWhereverTheFocusIs) {
    open();
    for (QWidget* focus : {static_cast<QWidget*>(pageBox()), static_cast<QWidget*>(zoomList())}) {
        const std::string where = focus->objectName().toStdString();
        focus->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), zoomList()) << where;
        focus->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), pageBox()) << where;
        focus->setFocus(Qt::OtherFocusReason);
        PrintDialogCanceller user;
        press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(user.shown, 1) << where;
        // The offscreen platform does not give the focus back after a modal
        // dialog as a window manager does.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    EXPECT_EQ(report.runs, 1);
    zoomList()->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// Under the users' C library locale, where its number functions take a
// decimal comma, the page box still reads "2,5" as 2.5.
TEST_F(PreviewTest, APageNumberThatIsNotAnIntegerGoesToTheExceptionHook) {
    ScopedCLocale cNumbers(LC_NUMERIC, "pt_BR.UTF-8");
    if (!cNumbers.active()) GTEST_SKIP() << "pt_BR.UTF-8 is not installed";
    report.pages = 120;  // the box takes three characters
    open();
    type(QStringLiteral("4"));
    press(Qt::Key_Return);
    ASSERT_EQ(viewer()->absolutePageNo(), 4);

    // A pasted fraction does not get into the box: the box takes no decimals.
    QApplication::clipboard()->setText(QStringLiteral("2,5"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("4"));
    // One the program leaves there raises the conversion error.
    pageBox()->setText(QStringLiteral("2,5"));
    press(Qt::Key_Return);
    EXPECT_EQ(errors, (QStringList{"'2,5' is not a valid integer value"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(viewer()->absolutePageNo(), 4);
    // A number beyond 32 bits cannot be typed: the box takes the digits of
    // the last page's number only.
    pageBox()->selectAll();
    type(QStringLiteral("3000000000"));
    EXPECT_EQ(pageBox()->text(), QStringLiteral("300"));
    press(Qt::Key_Tab);
    EXPECT_EQ(viewer()->absolutePageNo(), 120);
    EXPECT_EQ(errors.size(), 1);
}

}  // namespace
