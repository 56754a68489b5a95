// The numeric edit: reading and formatting the number, the typed-character
// filter and the text that comes in other ways (paste, input methods, drops),
// focus entry and exit with the range check, and painting.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DesktopKeys.h"
#include "NumEdit.h"
#include "ScopedCLocale.h"
#include "ui/Beep.h"

namespace {

// Tests that need this locale skip themselves where the system does not have it.
constexpr const char* kUsersLocale = "pt_BR.UTF-8";

// A window with the edit under test and a second control to move the focus to,
// under the C library number locale users have (a decimal comma).
class NumEditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so the tests may rely on the
        // window and its controls being there.
        if (!cNumbers.active()) GTEST_SKIP() << kUsersLocale << " is not installed";
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TNumEdit(window.get());
        edit->setObjectName("NumEdit1");
        other = new QLineEdit(window.get());
        other->setObjectName("Other");
        layout->addWidget(edit);
        layout->addWidget(other);
        window->resize(200, 80);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Opening the window gives the focus to its first control, the edit under test. Moving it
        // away here makes the later enterEdit() a true entry, with its normalising and selecting.
        other->setFocus(Qt::TabFocusReason);
    }

    // Looks the edit up by class and object name, as a form's code would, rather than through the
    // stored pointer.
    TNumEdit* find() const { return window->findChild<TNumEdit*>("NumEdit1"); }

    // Entry rewrites the text from the value and selects it, so tests that need a certain text or
    // caret set them after this call. A failed assertion here ends only this helper, not the test
    // that called it.
    void enterEdit() {
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
    }

    // The text, the caret or the selection (start, length) before an entry.
    void prepare(const char* text, int caret, int selStart = -1, int selLength = 0) {
        // setText() does not pass through the typed-character filter, so a case may start from a
        // text that could not be typed. It also moves the caret, which is why the caret or the
        // selection comes second.
        edit->setText(QString::fromUtf8(text));
        if (selStart >= 0) {
            edit->setSelection(selStart, selLength);
        } else {
            edit->setCursorPosition(caret);
        }
    }

    // Declared first, so the locale is in force before the window is made and is put back only
    // after the window is gone.
    ScopedCLocale cNumbers{LC_NUMERIC, kUsersLocale};
    std::unique_ptr<QWidget> window;
    // Both controls belong to the window, which deletes them; these pointers are only for use in
    // the tests.
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// The number texts do not depend on the C library's locale, which Qt sets
// from LANG at start: each case runs under "C" and under the users' locale.
class NumEditNumbers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!cNumbers.active()) GTEST_SKIP() << GetParam() << " is not installed";
    }
    // Built before SetUp() runs, which then only asks whether the locale could be set.
    ScopedCLocale cNumbers{LC_NUMERIC, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(CLibraryLocales, NumEditNumbers, ::testing::Values("C", kUsersLocale),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so pt_BR.UTF-8 is cut at its point. "C" has none: find()
                             // then gives npos and substr() keeps the whole name.
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));  // "C", "pt_BR"
                         });

TEST_P(NumEditNumbers, ReadsTheValueFromTheTextWithTheLocaleSeparators) {
    TNumEdit edit;
    // The name matters: one case below holds the object's own name as its text, which has to read
    // as 0 in spite of the digit in it.
    edit.setObjectName("NumEdit1");
    struct Case {
        const char* text;
        long double value;
    };
    // Points are passed over as group separators, so 1.234,56 reads as 1234.56. The first comma
    // starts the decimals and a second one is ignored: 1,2,3 gives 1.23. A minus counts only in
    // front, so 12-3 is 123. A text without digits is 0.
    const std::vector<Case> cases = {
        {"", 0},       {"-", 0},          {"abc", 0},    {"1.234,56", 1234.56L}, {"-12,5", -12.5L},
        {"12-3", 123}, {"1,2,3", 1.23L},  {"5,", 5},     {"-0,00", 0},           {"NumEdit1", 0},
        {"  7 ", 7},   {"12,34", 12.34L}, {"0,1", 0.1L},
    };
    for (const Case& c : cases) {
        edit.setText(QString::fromUtf8(c.text));
        // Compared exactly, with no tolerance: reading has to give the very long double the
        // compiler makes of the same literal.
        EXPECT_EQ(edit.Value(), c.value) << c.text;
    }
}

// Too many digits for a long double: the largest one, or 0 below its precision.
TEST_P(NumEditNumbers, ReadsDigitsBeyondTheRangeOfTheValue) {
    TNumEdit edit;
    // The largest long double expected here has 4933 digits before the comma, so 6000 nines go
    // beyond it. The result stops at the largest value, with its sign, instead of becoming
    // infinite.
    edit.setText(QString(6000, u'9'));
    EXPECT_EQ(edit.Value(), std::numeric_limits<long double>::max());
    edit.setText(u'-' + QString(6000, u'9'));
    EXPECT_EQ(edit.Value(), -std::numeric_limits<long double>::max());
    // The 1 is the 6001st decimal, far below the smallest long double, so the value ends at 0.
    edit.setText(QStringLiteral("0,") + QString(6000, u'0') + u'1');
    EXPECT_EQ(edit.Value(), 0);
}

// Rounded half away from zero on the value cut to 18 significant digits.
TEST_P(NumEditNumbers, FormatsPlainAndGrouped) {
    struct Case {
        long double value;
        int decimals;
        const char* plain;
        const char* grouped;
    };
    // 2.5 and -2.5 tell rounding away from zero (3 and -3) from rounding to even (2 and -2). 1.005
    // has no exact binary form, but to 18 digits it is 1.005 and so gives 1,01. 999.995 carries
    // into a fourth digit and gains a group point. 12345678901234567890123 keeps 18 digits,
    // 123456789012345679, followed by five zeros. A negative value that rounds to zero loses its
    // sign.
    const std::vector<Case> cases = {
        {1234.5L, 2, "1234,50", "1.234,50"},
        {-1234567.891L, 2, "-1234567,89", "-1.234.567,89"},
        {999, 0, "999", "999"},
        {1000, 0, "1000", "1.000"},
        {0, 0, "0", "0"},
        {-0.001L, 2, "0,00", "0,00"},
        {0.5L, 3, "0,500", "0,500"},
        {123456, 1, "123456,0", "123.456,0"},
        {2.5L, 0, "3", "3"},
        {-2.5L, 0, "-3", "-3"},
        {0.125L, 2, "0,13", "0,13"},
        {1.005L, 2, "1,01", "1,01"},
        {0.005L, 2, "0,01", "0,01"},
        {999.995L, 2, "1000,00", "1.000,00"},
        {-0.0049L, 2, "0,00", "0,00"},
        {1e25L, 0, "10000000000000000000000000", "10.000.000.000.000.000.000.000.000"},
        {12345678901234567890123.0L, 1, "12345678901234567900000,0",
         "12.345.678.901.234.567.900.000,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(TNumEdit::PlainText(c.value, c.decimals), QString::fromUtf8(c.plain));
        EXPECT_EQ(TNumEdit::GroupedText(c.value, c.decimals), QString::fromUtf8(c.grouped));
    }
}

// The text stays bounded at the ends of the range, and reads back.
TEST_P(NumEditNumbers, FormatsTheEndsOfTheRange) {
    constexpr long double largest = std::numeric_limits<long double>::max();
    const QString top = TNumEdit::PlainText(largest, 2);
    // 4933 digits before the comma, then the comma and two decimals. Of those digits the first 18
    // are significant and zeros follow, as the next check shows.
    EXPECT_EQ(top.size(), 4933 + 3);
    EXPECT_TRUE(top.startsWith(QStringLiteral("118973149535723177000")))
        << top.left(30).toStdString();
    // The infinities are written as the largest values and a NaN as zero, so the text stays a
    // number the edit can read.
    EXPECT_EQ(TNumEdit::PlainText(std::numeric_limits<long double>::infinity(), 2), top);
    EXPECT_EQ(TNumEdit::PlainText(-std::numeric_limits<long double>::infinity(), 2), u'-' + top);
    EXPECT_EQ(TNumEdit::PlainText(std::numeric_limits<long double>::quiet_NaN(), 2), "0,00");
    // 255 is the largest count a std::uint8_t can hold, the type the other tests pass to
    // SetDecimals(). Even there the smallest positive value shows as zeros, with no exponent.
    EXPECT_EQ(TNumEdit::PlainText(std::numeric_limits<long double>::denorm_min(), 255),
              QStringLiteral("0,") + QString(255, u'0'));
    EXPECT_EQ(TNumEdit::PlainText(1, 255), QStringLiteral("1,") + QString(255, u'0'));

    TNumEdit edit;
    // Rounded to 18 digits, the text stands for slightly more than the largest value, and reading
    // it still has to give exactly that value.
    edit.SetValue(largest);
    EXPECT_EQ(edit.Value(), largest);
    edit.SetValue(-1e-300L);
    EXPECT_EQ(edit.text(), "0,00");
}

TEST(NumEditText, DefaultsAndWrites) {
    TNumEdit edit;
    EXPECT_EQ(edit.Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(edit.Decimals(), 2);
    // Both bounds at 0 mean that there is no range, so a new edit accepts any value when the focus
    // leaves it.
    EXPECT_EQ(edit.MinValue(), 0);
    EXPECT_EQ(edit.MaxValue(), 0);
    EXPECT_TRUE(edit.ShowSeparator());
    EXPECT_FALSE(edit.OnOutOfRange);

    // The text takes the plain form; group points appear only when the unfocused edit is painted.
    edit.SetValue(1234.5L);
    EXPECT_EQ(edit.text(), "1234,50");
    edit.setText("12,3");
    // The rewriting loses what the new form cannot hold: 12,3 becomes 12, and going on to three
    // decimals gives 12,000 and not 12,300.
    edit.SetDecimals(0);  // rewrites the text from the value
    EXPECT_EQ(edit.text(), "12");
    edit.SetDecimals(3);
    EXPECT_EQ(edit.text(), "12,000");
}

// One typed-character case: the text, the caret (or a selection) and the
// decimals before, the keys typed, and the text, caret and beeps after.
struct KeyCase {
    const char* name;
    const char* before;
    int caret;
    int selStart;  // -1: no selection
    int selLength;
    int decimals;
    std::vector<int> keys;  // Qt key codes, or characters for printable ones
    const char* after;
    int caretAfter;
    int beeps;
};

constexpr int kAll = -2;  // select the whole text
// Combined with a key code by |, it marks a Ctrl shortcut. The modifier's bit is outside the key
// codes, so both can be taken apart again.
constexpr int kCtrl = int(Qt::ControlModifier);

TEST_F(NumEditWindow, TypedCharacters) {
    // Three cases traced. With 12,34 and the caret at 4, typing 5 drops the last decimal to make
    // room and inserts at the caret: 12,35. With 12345 and the caret at 1, a comma gives 1,2345,
    // cut to two decimals: 1,23. With 12,50 and the caret at 1, a comma adds nothing and moves the
    // caret past the existing one, to 3. A minus toggles the sign wherever the caret is, and the
    // caret moves along with the digits.
    const std::vector<KeyCase> cases = {
        {"digit fills the decimals", "12,3", 4, -1, 0, 2, {'4'}, "12,34", 5, 0},
        {"full decimals, caret at end", "12,34", 5, -1, 0, 2, {'5'}, "12,34", 5, 1},
        {"full decimals, caret inside", "12,34", 4, -1, 0, 2, {'5'}, "12,35", 5, 0},
        {"digit in the integer part", "12,34", 1, -1, 0, 2, {'7'}, "172,34", 2, 0},
        {"comma with no decimals", "12", 2, -1, 0, 0, {','}, "12", 2, 1},
        {"point with no decimals", "12", 2, -1, 0, 0, {'.'}, "12", 2, 1},
        {"point becomes comma", "12", 2, -1, 0, 2, {'.'}, "12,", 3, 0},
        {"minus puts the sign", "12,50", 2, -1, 0, 2, {'-'}, "-12,50", 3, 0},
        {"minus twice", "12,50", 2, -1, 0, 2, {'-', '-'}, "12,50", 2, 0},
        {"minus at the end", "12,50", 5, -1, 0, 2, {'-'}, "-12,50", 6, 0},
        {"minus on zero", "0,00", 1, -1, 0, 2, {'-'}, "0,00", 1, 0},
        {"minus replaces a full selection", "12,50", 0, kAll, 0, 2, {'-'}, "-", 1, 0},
        {"minus then digit", "", 0, -1, 0, 2, {'-', '5'}, "-5", 2, 0},
        {"nothing in front of the sign", "-12,50", 0, -1, 0, 2, {'5'}, "-12,50", 0, 1},
        {"comma cuts to the decimals", "12345", 1, -1, 0, 2, {','}, "1,23", 2, 0},
        {"comma short text is not cut", "123", 1, -1, 0, 2, {','}, "1,23", 2, 0},
        {"second comma jumps past the first", "12,50", 1, -1, 0, 2, {','}, "12,50", 3, 0},
        {"comma replaces a full selection", "12,50", 0, kAll, 0, 2, {','}, ",", 1, 0},
        {"digit replaces a partial selection", "12,34", 0, 3, 1, 2, {'9'}, "12,94", 4, 0},
        {"letter", "12", 2, -1, 0, 2, {'a'}, "12", 2, 1},
        {"space", "12", 2, -1, 0, 2, {' '}, "12", 2, 1},
        {"Enter", "12", 2, -1, 0, 2, {Qt::Key_Return}, "12", 2, 1},
        {"Escape", "12", 2, -1, 0, 2, {Qt::Key_Escape}, "12", 2, 1},
        {"Backspace at the end", "12,34", 5, -1, 0, 2, {Qt::Key_Backspace}, "12,3", 4, 0},
        // Only characters that go into the text make room in a full decimal
        // part; the editing keys do what they do in any edit.
        {"Backspace inside full decimals", "12,34", 4, -1, 0, 2, {Qt::Key_Backspace}, "12,4", 3, 0},
        {"copy inside full decimals", "12,34", 4, -1, 0, 2, {kCtrl | Qt::Key_C}, "12,34", 4, 0},
        // After a full decimal part every character but Backspace is refused.
        {"copy after full decimals", "12,34", 5, -1, 0, 2, {kCtrl | Qt::Key_C}, "12,34", 5, 1},
        {"cut after full decimals", "12,34", 5, -1, 0, 2, {kCtrl | Qt::Key_X}, "12,34", 5, 1},
        {"cut of nothing in full decimals",
         "12,34",
         4,
         -1,
         0,
         2,
         {kCtrl | Qt::Key_X},
         "12,34",
         4,
         0},
        {"Delete is no character", "12,34", 0, -1, 0, 2, {Qt::Key_Delete}, "2,34", 0, 0},
        {"Delete inside full decimals", "12,34", 3, -1, 0, 2, {Qt::Key_Delete}, "12,4", 3, 0},
        {"cut and paste back",
         "12,34",
         0,
         0,
         2,
         2,
         {kCtrl | Qt::Key_X, kCtrl | Qt::Key_V},
         "12,34",
         2,
         0},
        {"Ctrl+A is a refused character", "12", 2, -1, 0, 2, {kCtrl | Qt::Key_A}, "12", 2, 1},
        {"arrow moves the caret", "12,34", 0, -1, 0, 2, {Qt::Key_Right}, "12,34", 1, 0},
    };
    // One entry serves the whole table; each case then sets its own text and caret, replacing the
    // selection made by the entry.
    enterEdit();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before prepare(), because changing the decimals rewrites the text from the value.
        edit->SetDecimals(std::uint8_t(c.decimals));
        prepare(c.before, c.caret, c.selStart, c.selLength);
        // kAll is negative, so prepare() has set just a caret; the selection of the whole text is
        // made here.
        if (c.selStart == kAll) edit->selectAll();
        // The counter runs on for the whole process, so cases compare differences.
        const int beeps = ui::beepCount();
        for (int key : c.keys) {
            // The Ctrl bit is tested first, as it makes the number large. Below 0x100 the entry is
            // a character; the codes of keys such as Return or Backspace lie far above that.
            if (key & kCtrl) {
                desktop::keyClick(edit, Qt::Key(key & ~kCtrl), Qt::ControlModifier);
            } else if (key < 0x100) {
                desktop::keyClick(edit, QChar(char16_t(key)));
            } else {
                desktop::keyClick(edit, Qt::Key(key));
            }
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
        EXPECT_EQ(ui::beepCount() - beeps, c.beeps);
    }
}

TEST_F(NumEditWindow, KeyHandlersRunBeforeTheFilter) {
    std::vector<int> downs;
    // The key is passed by reference and a handler that sets it to 0 swallows it: Page Up is
    // recorded but goes no further. The list holds the keys as they arrived.
    edit->OnKeyDown = [&](TNumEdit*, int& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        if (key == Qt::Key_PageUp) key = 0;
    };
    // Runs before the filter, which therefore judges the 7 and not the x, a letter it would refuse
    // with a beep.
    edit->OnKeyPress = [](TNumEdit*, QChar& key) {
        if (key == u'x') key = u'7';
    };
    enterEdit();
    edit->setText("1");
    edit->setCursorPosition(1);
    const int beeps = ui::beepCount();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_PageUp);
    QTest::keyClick(edit, 'x');
    // The letter arrives as the code Key_X, whatever OnKeyPress makes of the character later.
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_Return, Qt::Key_PageUp, Qt::Key_X}));
    EXPECT_EQ(edit->text(), "17");
    EXPECT_EQ(ui::beepCount() - beeps, 1);  // the Enter only
}

// Pasted text goes in as if typed at the caret, all or nothing: a character
// the rule refuses leaves the field as it was, with one beep.
TEST_F(NumEditWindow, PastedTextGoesThroughTheRule) {
    struct Case {
        const char* name;
        const char* clipboard;
        const char* before;
        int caret;
        int selStart;
        int selLength;
        int decimals;
        const char* after;
        int beeps;
    };
    // Blanks and line ends around the text are dropped and a point counts as the comma. The pasted
    // 1,234 would fit up to its third decimal, but that one is refused, so nothing of it goes in
    // and 0,00 stays.
    const std::vector<Case> cases = {
        {"over the whole text", "12,5", "0,00", 0, 0, 4, 2, "12,5", 0},
        {"point read as the separator", "1.5", "0,00", 0, 0, 4, 2, "1,5", 0},
        {"surrounding blanks and line end", " 7\n", "12", 2, -1, 0, 2, "127", 0},
        {"a negative number", "-5", "0,00", 0, 0, 4, 2, "-5", 0},
        {"into the decimals", "5", "12,3", 4, -1, 0, 2, "12,35", 0},
        {"letters", "ãx", "12,34", 0, 0, 2, 2, "12,34", 1},
        {"a letter after digits", "12a", "0,00", 0, 0, 4, 2, "0,00", 1},
        {"a fraction with no decimals", "2,5", "4", 0, 0, 1, 0, "4", 1},
        {"more decimals than the field", "1,234", "0,00", 0, 0, 4, 2, "0,00", 1},
        {"an editing code", "\x16", "12", 2, -1, 0, 2, "12", 1},
        // Nothing goes in after a full decimal part, not even a sign.
        {"a minus after full decimals", "-", "12,34", 5, -1, 0, 2, "12,34", 1},
        {"a minus inside full decimals", "-", "12,34", 4, -1, 0, 2, "-12,34", 0},
    };
    // Opens the edit's context menu by an event and triggers its paste entry, found by the start
    // of its text because the shortcut may follow it. The deferred deletion is run at once so that
    // the next call does not find the old menu.
    const auto fromMenu = [this] {
        QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(2, 2),
                              edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &ask);
        auto* menu = edit->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (item->text().startsWith(QLatin1String("&Paste"))) item->trigger();
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The three ways have to give the same text and the same number of beeps for the same
    // clipboard.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Ctrl+V", [this] { desktop::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [this] { desktop::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", fromMenu},
    };
    enterEdit();
    for (const auto& [way, paste] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << way << ": " << c.name);
            edit->SetDecimals(std::uint8_t(c.decimals));
            prepare(c.before, c.caret, c.selStart, c.selLength);
            // Kept before pasting: a refused paste has to leave the selection as well as the text,
            // even though an accepted one replaces it.
            const QString selected = edit->selectedText();
            QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            const int beeps = ui::beepCount();
            paste();
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
            EXPECT_EQ(ui::beepCount() - beeps, c.beeps);
            if (c.beeps > 0) {
                EXPECT_EQ(edit->selectedText(), selected);
            }
            EXPECT_TRUE(edit->hasFocus());
        }
    }
}

// What an input method commits (a dead key's accented letter) is typed.
TEST_F(NumEditWindow, InputMethodCommitsAreTyped) {
    struct Case {
        const char* name;
        const char* commit;
        const char* before;
        int caret;
        const char* after;
        int beeps;
    };
    // Here each character is judged alone, unlike a paste: of a5 the letter beeps and the 5 still
    // goes in, and two refused letters make two beeps.
    const std::vector<Case> cases = {
        {"accented letter", "ã", "12", 2, "12", 1},
        {"two letters", "ãx", "12", 2, "12", 2},
        {"a digit", "4", "12,3", 4, "12,34", 0},
        {"point as the separator", ".", "12", 2, "12,", 0},
        {"a letter, then a digit", "a5", "12", 2, "125", 1},
        {"full decimals", "5", "12,34", 5, "12,34", 1},
    };
    enterEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.before, c.caret);
        const int beeps = ui::beepCount();
        // The composing text comes first, as it does from a real dead key, and must neither change
        // the field nor beep; the beeps are counted from before it.
        QInputMethodEvent composing(QStringLiteral("~"), {});  // the dead key
        QApplication::sendEvent(edit, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.commit));
        QApplication::sendEvent(edit, &commit);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(ui::beepCount() - beeps, c.beeps);
    }
}

// Dropped text goes in where it is dropped, as pasted text does.
TEST_F(NumEditWindow, DroppedTextGoesThroughTheRule) {
    // A drop is two events: the edit has to accept the entering drag before the text is let go.
    // The data lives on the stack, which is enough because sendEvent() returns after the event has
    // been handled.
    const auto drop = [this](const char* text) {
        QMimeData data;
        data.setText(QString::fromUtf8(text));
        // One pixel from the left edge lies in front of the right-aligned text, so a dropped
        // character goes in before the first digit.
        const QPointF at(1, edit->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    };
    edit->setText("12,34");
    const int beeps = ui::beepCount();
    drop("ãx");
    EXPECT_EQ(edit->text(), "12,34");
    EXPECT_EQ(ui::beepCount() - beeps, 1);
    drop("9");
    // The decimals are full, but the 9 lands in the integer part, where there is room, so 12,34
    // becomes 912,34. The beep count stays at the one from the refused drop.
    EXPECT_EQ(edit->text(), "912,34");
    EXPECT_EQ(ui::beepCount() - beeps, 1);
}

TEST_F(NumEditWindow, FocusEntryNormalisesAndSelects) {
    ASSERT_EQ(find(), edit);
    edit->SetValue(1234.5L);
    // Entry reads this text back as 1234.5 and writes it plain: the group point goes and the
    // missing decimal is filled in.
    edit->setText("1.234,5");  // as a user could leave it
    int enters = 0;
    edit->OnEnter = [&](TNumEdit* sender) {
        EXPECT_EQ(sender, edit);
        ++enters;
    };
    // OnEnter is checked to run once, with the edit itself as the sender.
    enterEdit();
    EXPECT_EQ(edit->text(), "1234,50");
    EXPECT_EQ(edit->selectedText(), "1234,50");
    EXPECT_EQ(enters, 1);
}

// The focus a window gives its first control as it opens is an entry; the
// focus coming back when the window returns to the front is not.
TEST(NumEditFocus, OpeningTheWindowEntersItsFirstControl) {
    // Builds its own window because the fixture moves the focus away in SetUp(), after the very
    // entry that is checked here.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TNumEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(new QLineEdit(&window));
    int enters = 0;
    edit->OnEnter = [&](TNumEdit*) { ++enters; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(edit->selectedText(), "0,00");

    // A second window takes the activation and gives it back. The edit has the focus again
    // afterwards, but OnEnter must not have run a second time.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(enters, 1);
}

TEST_F(NumEditWindow, MouseEntrySelectsAllButAClickInsideDoesNot) {
    edit->SetValue(42);
    // The click that brings the focus leaves the whole text selected, although a mouse press in a
    // line edit would normally place the caret.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "42,00");
    // The edit has the focus already, so this click is no entry: it places the caret and drops the
    // selection.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(NumEditWindow, FocusExitChecksTheRange) {
    struct Case {
        const char* name;
        long double min;
        long double max;
        const char* typed;
        bool leaves;
    };
    // Both bounds belong to the range. Two zeros switch the check off, but as soon as one bound is
    // set the other counts even at 0: with 0 and 10, -1 is refused, and with -5 and 0, 1 is
    // refused.
    const std::vector<Case> cases = {
        {"above", 1, 10, "11", false},
        {"below", 1, 10, "0,5", false},
        {"lower bound", 1, 10, "1", true},
        {"upper bound", 1, 10, "10", true},
        {"decimals within the range", 12.5L, 13, "12,75", true},
        {"decimals below the range", 12.5L, 13, "12,25", false},
        {"no range", 0, 0, "-99999", true},
        {"only a maximum keeps 0 as minimum", 0, 10, "-1", false},
        {"only a minimum keeps 0 as maximum", -5, 0, "1", false},
    };
    int exits = 0;
    edit->OnExit = [&](TNumEdit*) { ++exits; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After a refused case the edit still holds its bad text under the old bounds, so this
        // move is refused again and the focus stays. That does no harm to the next case, which
        // replaces bounds and text and starts counting afterwards.
        other->setFocus(Qt::TabFocusReason);
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        enterEdit();
        // Set after the entry, which would otherwise rewrite it, for instance 11 as 11,00.
        edit->setText(QString::fromUtf8(c.typed));
        exits = 0;
        const int beeps = ui::beepCount();
        other->setFocus(Qt::TabFocusReason);
        if (c.leaves) {
            EXPECT_EQ(QApplication::focusWidget(), other);
            EXPECT_EQ(exits, 1);
            EXPECT_EQ(ui::beepCount(), beeps);
        } else {
            // No events are processed between the attempt and these checks, so the focus has to be
            // back by the time setFocus() returns.
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_TRUE(edit->hasFocus());
            // OnExit reports a completed exit, so a refused one does not call it.
            EXPECT_EQ(exits, 0);
            EXPECT_EQ(ui::beepCount() - beeps, 1);
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));  // left as typed
            // Selected as a whole, the refused number is replaced by the next digit typed.
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
}

TEST_F(NumEditWindow, OutOfRangeHandlerReplacesTheBeepAndTabStaysPut) {
    int calls = 0;
    // With a handler set, the refusal is reported through it and the edit itself stays silent; the
    // focus is held all the same.
    edit->OnOutOfRange = [&](TNumEdit* sender) {
        EXPECT_EQ(sender, edit);
        ++calls;
    };
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    enterEdit();
    edit->setText("11");
    const int beeps = ui::beepCount();
    // Goes through the real Tab key rather than setFocus(), so the way a user leaves the field is
    // checked too.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui::beepCount(), beeps);

    // Once in range, the same key leaves.
    edit->setText("5");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    // Leaving with a value in range does not call the handler.
    EXPECT_EQ(calls, 1);
}

// Moving from one failing edit to another: the first keeps the focus, and the
// second, which never got it, neither normalises its text nor checks its range.
TEST_F(NumEditWindow, FailedExitTowardsAnotherNumEdit) {
    auto* second = new TNumEdit(window.get());
    second->setObjectName("NumEdit2");
    window->layout()->addWidget(second);
    second->show();
    second->SetMinValue(1);
    second->SetMaxValue(2);
    // Outside its own range of 1 to 2 and not in normal form, so a range check or an entry of this
    // edit would show: as a second beep, or as 9,90.
    second->setText("9,9");
    int secondEnters = 0;
    second->OnEnter = [&](TNumEdit*) { ++secondEnters; };
    edit->SetMinValue(1);
    edit->SetMaxValue(10);
    enterEdit();
    edit->setText("11");
    const int beeps = ui::beepCount();
    second->setFocus(Qt::TabFocusReason);
    // The focus has to settle on the first edit. If both edits tried to take it back, they could
    // pass it to and fro.
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(ui::beepCount() - beeps, 1);
    EXPECT_EQ(secondEnters, 0);
    EXPECT_EQ(second->text(), "9,9");

    // Now in range, the first edit lets go and the second is entered properly. Its 9,9 is still
    // out of range, but entry only normalises it; the range is checked on leaving.
    edit->setText("3");
    second->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(secondEnters, 1);
    EXPECT_EQ(second->text(), "9,90");
}

// The edit drawn into an image, as the screen shows it.
QImage snapshot(QWidget* widget) {
    // A new QImage holds undefined pixels, so it is filled before drawing; otherwise two equal
    // drawings could compare as different. render() also works for widgets that were not shown.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// Unfocused, the edit draws its value where a plain line edit of the same size
// would draw the same text, so nothing moves when the focus comes or goes.
TEST(NumEditPaint, UnfocusedDrawsTheValueAsALineEditWould) {
    // No fixture here, so the test sets the locale itself and skips as the fixture does.
    ScopedCLocale cNumbers(LC_NUMERIC, kUsersLocale);
    if (!cNumbers.active()) GTEST_SKIP() << kUsersLocale << " is not installed";
    struct Case {
        TAlignment alignment;
        Qt::Alignment qt;
        bool showSeparator;
        bool enabled;
        const char* expected;
    };
    // Covers the three alignments, the text without group points and the greyed drawing of a
    // disabled edit.
    const std::vector<Case> cases = {
        {TAlignment::taLeftJustify, Qt::AlignLeft, true, true, "1.234,50"},
        {TAlignment::taRightJustify, Qt::AlignRight, true, true, "1.234,50"},
        {TAlignment::taCenter, Qt::AlignHCenter, true, true, "1.234,50"},
        {TAlignment::taRightJustify, Qt::AlignRight, false, true, "1234,50"},
        {TAlignment::taCenter, Qt::AlignHCenter, true, false, "1.234,50"},
    };
    // One even and one odd width, so that a centred text is also compared where the free space
    // does not halve evenly.
    for (const int width : {178, 101}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.expected << " width " << width << " alignment "
                                            << int(c.alignment) << " enabled " << c.enabled);
            TNumEdit edit;
            edit.resize(width, 22);
            edit.SetAlignment(c.alignment);
            edit.SetShowSeparator(c.showSeparator);
            edit.SetValue(1234.5L);
            edit.setEnabled(c.enabled);
            // The reference holds the expected text as real text, whereas the edit holds 1234,50
            // and only paints the grouped form. The images have to agree in every pixel, frame and
            // margins included.
            QLineEdit reference;
            reference.resize(edit.size());
            reference.setAlignment(c.qt);
            reference.setText(c.expected);
            reference.setEnabled(c.enabled);
            EXPECT_EQ(snapshot(&edit), snapshot(&reference));
        }
    }
}

TEST_F(NumEditWindow, FocusedShowsThePlainTextBeingEdited) {
    edit->SetValue(1234.5L);
    const QImage grouped = snapshot(edit);
    enterEdit();
    // Entry selects the text, and the highlight alone would make the two images differ. Without it
    // the difference rests on what the focused edit draws.
    edit->deselect();
    edit->setCursorPosition(0);
    EXPECT_NE(snapshot(edit), grouped);
    // The group point seen before the entry was only painted; the text being edited does not
    // contain it.
    EXPECT_EQ(edit->text(), "1234,50");
}

}  // namespace
