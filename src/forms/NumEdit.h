#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// Horizontal placement of the number in a TNumEdit.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A single-line edit holding one number. While focused the user edits a plain
// fixed-point text ("1234,50"); while unfocused the control paints the value
// itself, grouped or plain, at the chosen alignment. Typed characters are
// filtered so that the text stays a number with at most Decimals digits after
// the locale's decimal separator and an optional leading minus sign; text
// committed by an input method, pasted or dropped goes through the same filter
// character by character. The number is never stored: Value() always reads the
// text back.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TNumEdit* sender)>;
    // Key is the Qt key code; setting it to 0 drops the key.
    using TKeyEvent = std::function<void(TNumEdit* sender, int& key, Qt::KeyboardModifiers shift)>;
    // Key is the typed character; setting it to a null QChar drops it.
    using TKeyPressEvent = std::function<void(TNumEdit* sender, QChar& key)>;

    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    std::uint8_t Decimals() const { return FDecimals; }
    void SetDecimals(std::uint8_t value);
    long double MaxValue() const { return FMaxValue; }
    void SetMaxValue(long double value) { FMaxValue = value; }
    long double MinValue() const { return FMinValue; }
    void SetMinValue(long double value) { FMinValue = value; }
    bool ShowSeparator() const { return FShowSeparator; }
    void SetShowSeparator(bool value);
    long double Value() const;
    void SetValue(long double value);

    // The text forms of a value under the current locale: without grouping
    // ("1234,50") and with the integer digits grouped in threes ("1.234,50");
    // rounded half away from zero.
    static QString PlainText(long double value, int decimals);
    static QString GroupedText(long double value, int decimals);

    // The width this control needs to show `text` whole, its frame, margins
    // and the caret's column included.
    int WidthForText(const QString& text) const;

    // Called with this control when leaving it fails the range check; when
    // unassigned the system beep sounds instead.
    TNotifyEvent OnOutOfRange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What one step of the typed-character handling did with the character.
    enum class KeyStep { Pass, Consumed, Refused };

    struct Margins {
        int left = 0;
        int top = 0;
    };

    long double ReadTextValue() const;
    void WriteValue(long double value);
    KeyStep FilterKey(QChar& key);
    KeyStep ToggleSign(QChar key);
    KeyStep PlaceDecimalSeparator(QChar key);
    KeyStep KeepDecimalPlaces(QChar key);
    bool ValidateRange() const;
    Margins ComputeMargins() const;
    void TypeChar(QChar key);
    bool ApplyRule(QChar key);
    void Perform(QChar key);
    void InsertText(const QString& text);
    void PasteFrom(QClipboard::Mode mode);
    int CaretPos() const;
    bool WholeTextSelected() const;

    TAlignment FAlignment = TAlignment::taRightJustify;
    std::uint8_t FDecimals = 2;
    long double FMaxValue = 0;
    long double FMinValue = 0;
    bool FShowSeparator = true;

    bool entered_ = false;           // focus entry seen, focus exit not yet
    bool restoringFocus_ = false;    // taking the focus back after a failed exit
    bool selectAfterMouse_ = false;  // focus came with the mouse press under way
};
