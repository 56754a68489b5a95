#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>

class QAction;
class QCalendarWidget;
class QFocusEvent;
class QFrame;
class QKeyEvent;

namespace ui {

// A masked date entry: dd/mm/yyyy typed digit by digit into "  /  /    ",
// or picked from a calendar (the button at its right, F4 or Alt+Down).
// Leaving it with a date that does not exist (31/02) or that is only partly
// typed is refused with a message and the focus stays, the text as typed:
// a date is never rolled over into another one. An empty edit is accepted.
// Only the date is kept, no time of day.
class DateEdit : public QLineEdit {
    Q_OBJECT

public:
    // What an empty edit shows.
    static const QString emptyText;

    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; null while the edit does not show a whole existing date.
    QDate date() const;
    // Shows `date`, or empties the edit for a null date.
    void setDate(const QDate& date);
    // What the edit shows: "dd/mm/yyyy", emptyText, or a partly typed date.
    QString shownText() const { return displayText(); }
    bool isEmpty() const { return shownText() == emptyText; }

    // Opens the calendar below the edit, on the date shown or today.
    void showCalendar();
    // The calendar's button in the edit.
    QAction* calendarAction() const { return calendarAction_; }

    // Why `shown` (an edit's text) cannot be left; empty when it can.
    static QString refusal(const QString& shown);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(const QDate& date);

    QAction* calendarAction_;
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    bool entered_ = false;  // focus entry seen, focus exit not yet
};

}  // namespace ui
