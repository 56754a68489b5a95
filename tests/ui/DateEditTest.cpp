// The masked date edit: the empty mask, typed dates, refusing dates that do
// not exist or are partly typed, and the calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "DesktopKeys.h"
#include "QtPrinters.h"
#include "ui/Application.h"
#include "ui/DateEdit.h"

namespace {

// A window with the date edit and a plain line edit for the focus to move to. The form is declared
// after the application and the message list, so it is destroyed while both still exist.
struct DateEditTest : ::testing::Test {
    ui::Application app;
    QStringList messages;
    QWidget form;
    ui::DateEdit* edit = new ui::DateEdit(&form);
    QLineEdit* next = new QLineEdit(&form);

    DateEditTest() {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(edit);
        layout->addWidget(next);
        // Only errors are collected, so a message of another kind does not disturb the
        // comparisons.
        app.setMessageObserver([this](ui::MessageKind kind, const QString&, const QString& text) {
            if (kind == ui::MessageKind::Error) messages << text;
        });
        form.show();
        form.activateWindow();
        // Keyboard focus works only in an active window, and the tests judge a refusal by
        // hasFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
    }

    // Sends the digits one by one without the slashes; the mask supplies those, so "05032024"
    // becomes "05/03/2024".
    void type(const QString& digits) {
        for (QChar c : digits)
            desktop::keyClick(edit, c);
    }
    // Opens the calendar with F4 and finds it through the active popup, so the popup must be up
    // when the key press returns. Gives null when no popup opened or it holds no calendar.
    QCalendarWidget* openCalendar() {
        desktop::keyClick(edit, Qt::Key_F4);
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    }
};

TEST_F(DateEditTest, StartsEmptyAndReadsTypedDates) {
    // An empty edit still shows the mask: two blanks, two blanks and four blanks around the
    // slashes. That is why emptiness is asked with isEmpty and not by comparing the text with an
    // empty string.
    EXPECT_EQ(edit->shownText(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_TRUE(edit->date().isNull());
    type(QStringLiteral("05032024"));
    EXPECT_EQ(edit->shownText(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(edit->date(), QDate(2024, 3, 5));
    // A null date clears the edit back to the empty mask.
    edit->setDate({});
    EXPECT_TRUE(edit->isEmpty());
    edit->setDate(QDate(1999, 12, 31));
    EXPECT_EQ(edit->shownText(), QStringLiteral("31/12/1999"));
}

TEST_F(DateEditTest, LeavingRefusesDatesThatDoNotExistAndKeepsThemAsTyped) {
    const QString missing =
        QStringLiteral("A data %1 não existe. Informe uma data válida (dd/mm/aaaa).");
    const QString partial =
        QStringLiteral("Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.");
    // One attempt to leave the edit. An empty message means that the date is accepted and the
    // focus moves on; otherwise the focus stays, this single message is reported and date() is
    // null.
    struct Case {
        const char* typed;
        const char* shown;
        QDate date;  // null: refused
        QString message;
    };
    // 29 February is accepted in 2024, a leap year, and refused in 2023. Day 00, month 13 and year
    // 0000 count as dates that do not exist, while "1203" leaves the year blank and gets the other
    // message. An edit left empty is accepted.
    const Case cases[] = {
        {"", "  /  /    ", {}, {}},
        {"29022024", "29/02/2024", QDate(2024, 2, 29), {}},
        {"31122024", "31/12/2024", QDate(2024, 12, 31), {}},
        {"31022024", "31/02/2024", {}, missing.arg(QStringLiteral("31/02/2024"))},
        {"29022023", "29/02/2023", {}, missing.arg(QStringLiteral("29/02/2023"))},
        {"31042024", "31/04/2024", {}, missing.arg(QStringLiteral("31/04/2024"))},
        {"00012024", "00/01/2024", {}, missing.arg(QStringLiteral("00/01/2024"))},
        {"01132024", "01/13/2024", {}, missing.arg(QStringLiteral("01/13/2024"))},
        {"01010000", "01/01/0000", {}, missing.arg(QStringLiteral("01/01/0000"))},
        {"1203", "12/03/    ", {}, partial},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Clears what the case before may have left, since a refused date stays in the edit and
        // the new digits would otherwise meet it.
        edit->setDate({});
        edit->setFocus();
        type(QString::fromLatin1(c.typed));
        // Leaving the edit is what triggers the check. For "31022024" the message names
        // 31/02/2024, the focus stays, the text remains as typed and date() is null.
        QTest::keyClick(edit, Qt::Key_Tab);
        const bool refused = !c.message.isEmpty();
        EXPECT_EQ(messages, refused ? QStringList{c.message} : QStringList{}) << c.typed;
        EXPECT_EQ(edit->hasFocus(), refused) << c.typed;
        EXPECT_EQ(edit->shownText(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(edit->date(), c.date) << c.typed;
    }
    // Corrected, the date lets the focus go.
    edit->setFocus();
    type(QStringLiteral("31022024"));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    // The refusal leaves the text selected, so the eight new digits replace it without any
    // deleting first.
    type(QStringLiteral("28022024"));  // over the selected text
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(edit->date(), QDate(2024, 2, 28));
}

TEST_F(DateEditTest, TheCalendarPicksADateAndEscLeavesItUnchanged) {
    edit->setDate(QDate(2024, 1, 31));
    QCalendarWidget* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 1, 31));
    // The keys go to whichever widget holds the focus, since the open popup has taken it from the
    // edit. One day right of 31 January is 1 February, so the pick also crosses into the next
    // month.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(edit->shownText(), QStringLiteral("01/02/2024"));
    EXPECT_TRUE(edit->hasFocus());

    ASSERT_NE(openCalendar(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Still the date picked before: Esc closes the popup without changing anything.
    EXPECT_EQ(edit->date(), QDate(2024, 2, 1));
    // Opening and closing the calendar moves the focus about, which must not set off the error
    // given on leaving.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(DateEditTest, TheButtonAndAltDownOpenTheCalendarOnTodayWhenEmpty) {
    QToolButton* button = nullptr;
    // findChildren also reaches nested children, so the button is recognised by its action and not
    // by being the first one found.
    for (QToolButton* b : edit->findChildren<QToolButton*>())
        if (b->defaultAction() == edit->calendarAction()) button = b;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->findChild<QCalendarWidget*>()->selectedDate(), QDate::currentDate());
    // Closed first, so that the popup found after Alt+Down can only be a new one.
    popup->close();

    desktop::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    QApplication::activePopupWidget()->close();
    // The calendar stood on today both times, but closing it without a choice does not write that
    // date into the edit.
    EXPECT_TRUE(edit->isEmpty());
}

}  // namespace
