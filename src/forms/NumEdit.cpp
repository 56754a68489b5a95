#include "NumEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>

#include "NumberText.h"
#include "ui/Beep.h"

namespace {

using numbertext::decimalSeparator;

constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
constexpr char16_t kEscape = 27;

// QLineEdit keeps this many pixels between its contents rectangle and the text.
constexpr int kLineEditHorizontalMargin = 2;

// The control codes the filter lets through: keys that edit, not characters
// that go into the text.
bool isEditingKey(QChar c) {
    return c == kCtrlC || c == kBackspace || c == kCtrlV || c == kCtrlX;
}

// The characters a key press types, as the platform's character event gives
// them, or none for keys that type nothing (navigation, Alt combinations, and
// Delete, which X11 and Wayland send with the text "\x7f").
QString typedText(const QKeyEvent* event) {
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
    if (text.isEmpty() || text.front().category() == QChar::Other_Control) return {};
    return text;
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
    return numbertext::fixed(value, decimals, false);
}

QString TNumEdit::GroupedText(long double value, int decimals) {
    return numbertext::fixed(value, decimals, true);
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
    long double result = numbertext::digitsValue(digits);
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

TNumEdit::KeyStep TNumEdit::FilterKey(QChar& key) {
    const QChar separator = decimalSeparator();
    if (key == u',' || key == u'.') key = separator;
    const char16_t c = key.unicode();
    const bool accepted =
        isEditingKey(key) || c == u',' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
    if (!accepted) return KeyStep::Refused;
    if (Value() < 0 && CaretPos() == 0 && !hasSelectedText() && key != u'-')
        return KeyStep::Refused;
    if (key == separator && FDecimals == 0) return KeyStep::Refused;
    return KeyStep::Pass;
}

TNumEdit::KeyStep TNumEdit::ToggleSign(QChar key) {
    if (key != u'-' || WholeTextSelected()) return KeyStep::Pass;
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
    return KeyStep::Consumed;
}

TNumEdit::KeyStep TNumEdit::PlaceDecimalSeparator(QChar key) {
    const QChar separator = decimalSeparator();
    if (key != separator) return KeyStep::Pass;
    const QString current = text();
    const bool whole = WholeTextSelected();
    const qsizetype existing = current.indexOf(separator);
    if (existing >= 0 && !whole) {
        setCursorPosition(int(existing + 1));
        return KeyStep::Consumed;
    }
    const int caret = CaretPos();
    if (!whole && caret + FDecimals < current.size()) {
        setText(current.left(caret + FDecimals));
        setCursorPosition(caret);
    }
    return KeyStep::Pass;
}

// A full decimal part takes no more characters. With the caret inside it, a
// character that goes into the text pushes the last decimal out; copying,
// cutting, pasting (whose characters then come through here one by one) and
// Backspace leave the digits alone. With the caret at its end, everything
// but Backspace is refused: pasting there would only toggle the sign.
TNumEdit::KeyStep TNumEdit::KeepDecimalPlaces(QChar key) {
    const QString current = text();
    const qsizetype p = current.indexOf(decimalSeparator()) + 1;  // 1-based, 0 when absent
    const int caret = CaretPos();
    if (p == 0 || caret < p || current.size() - p < FDecimals || hasSelectedText())
        return KeyStep::Pass;
    if (caret == current.size()) return key == kBackspace ? KeyStep::Pass : KeyStep::Refused;
    if (isEditingKey(key)) return KeyStep::Pass;
    setText(current.left(current.size() - 1));
    setCursorPosition(caret);
    return KeyStep::Pass;
}

// A character the user types: the key-press handler may change or drop it,
// then it goes through the rule.
void TNumEdit::TypeChar(QChar key) {
    if (OnKeyPress) OnKeyPress(this, key);
    if (!key.isNull()) ApplyRule(key);
}

// The four steps every character entering the text goes through, and what is
// left of it carried out; false (after the beep) when the character is refused.
bool TNumEdit::ApplyRule(QChar key) {
    KeyStep step = FilterKey(key);
    if (step == KeyStep::Pass) step = ToggleSign(key);
    if (step == KeyStep::Pass) step = PlaceDecimalSeparator(key);
    if (step == KeyStep::Pass) step = KeepDecimalPlaces(key);
    if (step == KeyStep::Refused) {
        ui::beep();
        return false;
    }
    if (step == KeyStep::Pass) Perform(key);
    return true;
}

void TNumEdit::Perform(QChar key) {
    if (key == kCtrlC) return copy();
    if (isReadOnly()) return;
    switch (key.unicode()) {
        case kCtrlV:
            return PasteFrom(QClipboard::Clipboard);
        case kCtrlX:
            return cut();
        case kBackspace:
            return backspace();
        default:
            return insert(key);
    }
}

// Pasted or dropped text goes in as if typed at the caret, surrounding blanks
// and line ends left out. All or nothing: a character the rule refuses leaves
// the field as it was (one beep), so that a pasted "2,5" never becomes 25.
void TNumEdit::InsertText(const QString& text) {
    const QString before = this->text();
    const int cursor = cursorPosition();
    const int anchor = !hasSelectedText()           ? cursor
                       : cursor == selectionStart() ? selectionEnd()
                                                    : selectionStart();
    for (const QChar c : text.trimmed()) {
        if (c.category() == QChar::Other_Control) {
            ui::beep();  // the editing codes the filter lets through are keys, not text
        } else if (ApplyRule(c)) {
            continue;
        }
        setText(before);
        setSelection(anchor, cursor - anchor);
        return;
    }
}

void TNumEdit::PasteFrom(QClipboard::Mode mode) {
    if (!isReadOnly()) InsertText(QApplication::clipboard()->text(mode));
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
    const QString typed = typedText(event);
    if (!typed.isEmpty()) {
        event->accept();
        for (const QChar c : typed)
            TypeChar(c);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {  // Shift+Insert, as Ctrl+V
        event->accept();
        ApplyRule(QChar(kCtrlV));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// What an input method commits (a dead key's "ã", a composed word) is typed;
// the text it is still composing is its own to show.
void TNumEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (event->replacementLength() > 0)
        setSelection(cursorPosition() + event->replacementStart(), event->replacementLength());
    for (const QChar c : event->commitString())
        TypeChar(c);
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

// The standard menu, whose Paste goes through the rule as Ctrl+V does.
void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* item : menu->actions()) {
        if (!disconnect(item, SIGNAL(triggered()), this, SLOT(paste()))) continue;
        connect(item, &QAction::triggered, this, [this] { ApplyRule(QChar(kCtrlV)); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TNumEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    InsertText(dropped);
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

// The X11 selection pasted with the middle button goes through the rule too.
void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || isReadOnly() ||
        !QApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    PasteFrom(QClipboard::Selection);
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

int TNumEdit::WidthForText(const QString& text) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int frame = width() - area.width();
    const int caret = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    return QFontMetrics(font()).horizontalAdvance(text) + frame + 2 * kLineEditHorizontalMargin +
           caret;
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
