/*
 * The masked text is the only place the date is kept: date() and refusal() parse it anew through
 * wholeParts, and setDate and the calendar's pick write it. The check on leaving hangs on
 * entered_, which focusInEvent sets and focusOutEvent clears only when refusal finds nothing to
 * object to. The calendar popup is built the first time it is opened and reused from then on.
 */
#include "DateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "Application.h"
#include "LanguageDispatcher.h"
#include "Retranslate.h"

namespace ui {
namespace {

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

// A small calendar sheet for the edit's button.
QIcon calendarIcon() {
    QPixmap sheet(16, 16);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 96));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(3 + col * 3, 7 + row * 2, 1, 1);
    return QIcon(sheet);
}

// The day, month and year parts of a shown text when each is fully typed.
struct Parts {
    int day = 0;
    int month = 0;
    int year = 0;
};

// Checks the form, not the calendar: "31/02/2024" passes as 31, 2 and 2024 and is left for QDate
// to turn down. "1 /02/2024" fails on its blank, which counts towards the length but is no digit.
std::optional<Parts> wholeParts(const QString& shown) {
    const QStringList parts = shown.split(u'/');
    if (parts.size() != 3) return std::nullopt;
    const int lengths[] = {2, 2, 4};
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        if (part.size() != lengths[i]) return std::nullopt;
        for (QChar c : part)
            if (c < u'0' || c > u'9') return std::nullopt;
        values[i] = part.toInt();
    }
    return Parts{values[0], values[1], values[2]};
}

void showRefusal(QWidget* edit, const QString& text) {
    // Without a ui::Application the message comes up in a box over the edit's own window.
    if (Application* app = Application::instance()) {
        app->showError(text);
        return;
    }
    QMessageBox::critical(edit->window(), messageCaption(), text);
}

}  // namespace

const QString DateEdit::emptyText = QStringLiteral("  /  /    ");

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    // A 0 in the mask permits a digit without requiring it, so a partly typed date can stay in the
    // edit until refusal judges it. The blank after the semicolon fills the untyped places, which
    // makes an untouched mask read as emptyText.
    setInputMask(QStringLiteral("00/00/0000; "));
    calendarAction_ = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    calendarAction_->setObjectName(QStringLiteral("calendarAction"));
    connect(calendarAction_, &QAction::triggered, this, &DateEdit::showCalendar);
    retranslateOnLanguageChange(this, [this] {
        calendarAction_->setToolTip(tr("Escolher no calendário (F4)"));
        // Until the calendar is first opened there is none to change; showCalendar gives it the
        // locale of that moment.
        if (calendar_) calendar_->setLocale(activeLanguageLocale());
    });
}

QDate DateEdit::date() const {
    const std::optional<Parts> parts = wholeParts(shownText());
    if (!parts) return {};
    return QDate(parts->year, parts->month, parts->day);  // null when it does not exist
}

void DateEdit::setDate(const QDate& date) {
    if (!date.isValid()) {
        setText(QString());
        setCursorPosition(0);
        return;
    }
    setText(date.toString(dateFormat));
}

QString DateEdit::refusal(const QString& shown) {
    // Let through before the parse, which would call it incomplete. Of the rest, "31/02/20  "
    // stops at wholeParts as incomplete, while "31/02/2024" gets past it and is refused as a date
    // that does not exist.
    if (shown == emptyText) return {};
    const std::optional<Parts> parts = wholeParts(shown);
    if (!parts) return tr("Data incompleta: informe dia, mês e ano (dd/mm/aaaa) ou apague a data.");
    if (QDate(parts->year, parts->month, parts->day).isValid()) return {};
    return tr("A data %1 não existe. Informe uma data válida (dd/mm/aaaa).").arg(shown);
}

void DateEdit::showCalendar() {
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("calendarPopup"));
        popup_->setFrameShape(QFrame::Box);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setObjectName(QStringLiteral("calendar"));
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setGridVisible(true);
        // Month and day names in the session's language, not the desktop's.
        calendar_->setLocale(activeLanguageLocale());
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(calendar_);
        // A mouse click gives clicked, Enter gives activated; both ways of choosing end in pick.
        connect(calendar_, &QCalendarWidget::clicked, this, &DateEdit::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &DateEdit::pick);
    }
    const QDate shown = date();
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    // The placing below needs the popup's final size, before it is shown.
    popup_->adjustSize();
    QPoint at = mapToGlobal(rect().bottomLeft());
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // When the popup would pass the bottom of the screen it goes above the edit. With the edit
        // from 1000 to 1020, a popup 200 high and room down to 1039, 1220 is too low, so it starts
        // at 800.
        if (at.y() + popup_->height() > room.bottom())
            at.setY(mapToGlobal(QPoint()).y() - popup_->height());
        at.setX(qBound(room.left(), at.x(), room.right() - popup_->width()));
    }
    popup_->move(at);
    popup_->show();
    // focusOutEvent lets this reason pass, so opening the calendar over a partly typed date brings
    // up no refusal.
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateEdit::pick(const QDate& date) {
    popup_->hide();
    setDate(date);
    setFocus(Qt::PopupFocusReason);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    entered_ = true;
    QLineEdit::focusInEvent(event);
    // Typing into an empty mask starts at the day, wherever the caret was left.
    if (isEmpty()) setCursorPosition(0);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Not a move to another control (another window, the calendar, a message
    // box), or a control that never had the focus losing it back.
    if (!entered_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        // entered_ stays set, so the check still applies when the focus later moves to another
        // control.
        QLineEdit::focusOutEvent(event);
        return;
    }
    const QString why = refusal(shownText());
    if (why.isEmpty()) {
        entered_ = false;
        QLineEdit::focusOutEvent(event);
        return;
    }
    // The focus comes back first, so that the message leaves the user here.
    setFocus(Qt::OtherFocusReason);
    selectAll();
    showRefusal(this, why);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altDown) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace ui
