#include "NumEdit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/Beep.h"

namespace {

constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
constexpr char16_t kEscape = 27;

// QLineEdit keeps this many pixels between its contents rectangle and the text.
constexpr int kLineEditHorizontalMargin = 2;

QChar decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QChar thousandsSeparator() {
    const QString group = QLocale().groupSeparator();
    return group.isEmpty() ? QChar(u'.') : group.front();
}

// The digits of |value| rounded to |decimals| places, '.' before the decimals,
// and whether the rounded value is below zero.
std::string fixedDigits(long double value, int decimals, bool& negative) {
    char buffer[128];
    int n = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    std::string digits;
    if (n < 0) {
        digits = "0";
    } else if (static_cast<std::size_t>(n) < sizeof buffer) {
        digits.assign(buffer, static_cast<std::size_t>(n));
    } else {
        digits.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(digits.data(), digits.size(), "%.*Lf", decimals, value);
        digits.resize(static_cast<std::size_t>(n));
    }
    negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.erase(0, 1);
    // A value that rounds to zero carries no sign.
    if (digits.find_first_not_of("0.") == std::string::npos) negative = false;
    return digits;
}

QString formatNumber(long double value, int decimals, bool grouped) {
    bool negative = false;
    const std::string digits = fixedDigits(value, decimals, negative);
    const std::size_t point = digits.find('.');
    const QString integer = QString::fromStdString(digits.substr(0, point));
    QString text;
    if (negative) text += u'-';
    if (grouped) {
        const QChar group = thousandsSeparator();
        for (qsizetype i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0) text += group;
            text += integer[i];
        }
    } else {
        text += integer;
    }
    if (point != std::string::npos) {
        text += decimalSeparator();
        text += QString::fromStdString(digits.substr(point + 1));
    }
    return text;
}

// The character a key press types, as the platform's character event gives
// it, or a null QChar for keys that type nothing (navigation, Delete, Alt).
QChar typedChar(const QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::AltModifier) return {};
    if (mods & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(char16_t(key - Qt::Key_A + 1));
        return {};
    }
    switch (key) {
        case Qt::Key_Backspace:
            return QChar(kBackspace);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(kEnter);
        case Qt::Key_Escape:
            return QChar(kEscape);
        default:
            break;
    }
    const QString text = event->text();
    if (text.isEmpty() || (text.front().unicode() < 32 && key != Qt::Key_Space)) return {};
    return text.front();
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TNumEdit::~TNumEdit() = default;

void TNumEdit::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Qt::Alignment horizontal = Qt::AlignRight;
    if (value == TAlignment::taLeftJustify) horizontal = Qt::AlignLeft;
    if (value == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::SetDecimals(std::uint8_t value) {
    FDecimals = value;
    WriteValue(Value());
}

void TNumEdit::SetShowSeparator(bool value) {
    if (value == FShowSeparator) return;
    FShowSeparator = value;
    update();
}

long double TNumEdit::Value() const {
    if (text() == objectName()) return 0;
    return ReadTextValue();
}

void TNumEdit::SetValue(long double value) {
    WriteValue(value);
}

QString TNumEdit::PlainText(long double value, int decimals) {
    return formatNumber(value, decimals, false);
}

QString TNumEdit::GroupedText(long double value, int decimals) {
    return formatNumber(value, decimals, true);
}

long double TNumEdit::ReadTextValue() const {
    const QString source = text();
    const QChar separator = decimalSeparator();
    std::string digits = "0";
    bool separatorSeen = false;
    for (const QChar c : source) {
        if (c >= u'0' && c <= u'9') {
            digits += char(c.unicode());
        } else if (c == separator && !separatorSeen) {
            digits += '.';
            separatorSeen = true;
        }
    }
    long double result = std::strtold(digits.c_str(), nullptr);
    if (digits != "0" && source.startsWith(u'-')) result = -result;
    return result;
}

void TNumEdit::WriteValue(long double value) {
    setText(PlainText(value, FDecimals));
    if (hasFocus()) selectAll();
    update();
}

int TNumEdit::CaretPos() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

bool TNumEdit::WholeTextSelected() const {
    return selectedText().size() == text().size();
}

void TNumEdit::FilterKey(QChar& key) {
    const QChar separator = decimalSeparator();
    if (key == u',' || key == u'.') key = separator;
    const char16_t c = key.unicode();
    const bool accepted = c == kCtrlC || c == kBackspace || c == kCtrlV || c == kCtrlX ||
                          c == u',' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
    if (!accepted) {
        ui::beep();
        key = QChar();
        return;
    }
    if (Value() < 0 && CaretPos() == 0 && !hasSelectedText() && key != u'-') {
        ui::beep();
        key = QChar();
        return;
    }
    if (key == separator && FDecimals == 0) {
        ui::beep();
        key = QChar();
    }
}

void TNumEdit::ToggleSign(QChar& key) {
    if (key != u'-' || WholeTextSelected()) return;
    const int caret = CaretPos();
    const QString before = text();
    const long double value = Value();
    QString after = before;
    if (value > 0) {
        after.prepend(u'-');
    } else if (value < 0) {
        after.remove(0, 1);
    }
    if (after != before) setText(after);
    setCursorPosition(caret + int(after.size() - before.size()));
    key = QChar();
}

void TNumEdit::PlaceDecimalSeparator(QChar& key) {
    const QChar separator = decimalSeparator();
    if (key != separator) return;
    const QString current = text();
    const bool whole = WholeTextSelected();
    const qsizetype existing = current.indexOf(separator);
    if (existing >= 0 && !whole) {
        setCursorPosition(int(existing + 1));
        key = QChar();
        return;
    }
    const int caret = CaretPos();
    if (!whole && caret + FDecimals < current.size()) {
        setText(current.left(caret + FDecimals));
        setCursorPosition(caret);
    }
}

void TNumEdit::KeepDecimalPlaces(QChar& key) {
    const QString current = text();
    const qsizetype p = current.indexOf(decimalSeparator()) + 1;  // 1-based, 0 when absent
    const int caret = CaretPos();
    if (p == 0 || caret < p || current.size() - p < FDecimals || hasSelectedText()) return;
    if (caret < current.size()) {
        setText(current.left(current.size() - 1));
        setCursorPosition(caret);
    } else if (key != QChar(kBackspace)) {
        ui::beep();
        key = QChar();
    }
}

void TNumEdit::HandleChar(QChar key) {
    if (OnKeyPress) OnKeyPress(this, key);
    if (key.isNull()) return;
    FilterKey(key);
    if (key.isNull()) return;
    ToggleSign(key);
    if (key.isNull()) return;
    PlaceDecimalSeparator(key);
    if (key.isNull()) return;
    KeepDecimalPlaces(key);
    if (key.isNull()) return;

    switch (key.unicode()) {
        case kCtrlC:
            copy();
            return;
        case kCtrlV:
            if (!isReadOnly()) paste();
            return;
        case kCtrlX:
            if (!isReadOnly()) cut();
            return;
        case kBackspace:
            if (!isReadOnly()) backspace();
            return;
        default:
            if (!isReadOnly()) insert(QString(key));
            return;
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown) {
        OnKeyDown(this, key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
    }
    const QChar typed = typedChar(event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    HandleChar(typed);
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    if (restoringFocus_) {
        // Back after a failed range check: the text stays as typed.
        entered_ = true;
        QLineEdit::focusInEvent(event);
        selectAll();
        return;
    }
    const bool returning =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (returning && entered_) {
        // The window came back to the front or a popup closed: not an entry.
        // The focus a window gives its first control as it opens is one.
        QLineEdit::focusInEvent(event);
        return;
    }
    entered_ = true;
    setText(PlainText(Value(), FDecimals));
    QLineEdit::focusInEvent(event);
    if (OnEnter) OnEnter(this);
    selectAll();
    selectAfterMouse_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (!entered_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        // Not a move to another control, or one that follows a failed exit of
        // another edit taking its focus back.
        QLineEdit::focusOutEvent(event);
        update();
        return;
    }
    if (ValidateRange()) {
        entered_ = false;
        update();
        QLineEdit::focusOutEvent(event);
        if (OnExit) OnExit(this);
        return;
    }
    if (OnOutOfRange) {
        OnOutOfRange(this);
    } else {
        ui::beep();
    }
    selectAll();
    restoringFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    const bool select = selectAfterMouse_ && event->button() == Qt::LeftButton;
    selectAfterMouse_ = false;
    QLineEdit::mousePressEvent(event);
    if (select) selectAll();
}

bool TNumEdit::ValidateRange() const {
    if (FMinValue == 0 && FMaxValue == 0) return true;
    const long double value = Value();
    return FMinValue <= value && value <= FMaxValue;
}

TNumEdit::Margins TNumEdit::ComputeMargins() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics(font());
    Margins margins;
    margins.left = contents.left() + kLineEditHorizontalMargin;
    margins.top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return margins;
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const QString shown =
        FShowSeparator ? GroupedText(Value(), FDecimals) : PlainText(Value(), FDecimals);

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The frame and the background in the control's colours, as the edit
    // itself draws them.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);

    painter.setFont(font());
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Text));

    const QFontMetrics metrics(font());
    const Margins margins = ComputeMargins();
    const int width = metrics.horizontalAdvance(shown);
    const QRect r = rect();
    const int right = r.left() + r.width();  // one past the last column
    // The edit keeps a column for the caret after the last character; leaving
    // it out here too keeps the text where the focused edit shows it.
    const int caret = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    int x = margins.left;
    if (FAlignment == TAlignment::taRightJustify) x = right - width - margins.left - 1 - caret;
    if (FAlignment == TAlignment::taCenter) x = (r.left() + right - width - caret) / 2;

    painter.setClipRect(area);
    painter.drawText(x, margins.top + metrics.ascent(), shown);
}
