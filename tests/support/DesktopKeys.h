#pragma once

#include <QChar>
#include <QString>
#include <QTest>
#include <QWidget>

// Keys as an X11 or Wayland desktop delivers them, with the text the platform
// puts in the key event where QTest leaves it out or differs: Delete comes
// with "\x7f" and Ctrl+letter with its control code (Ctrl+V: "\x16").
namespace desktop {

inline QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(char16_t(key - Qt::Key_A + 1));
        return {};
    }
    if (key == Qt::Key_Delete) return QStringLiteral("\x7f");
    const char ascii = QTest::keyToAscii(key);
    return ascii ? QString(QChar::fromLatin1(ascii)) : QString();
}

inline void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::sendKeyEvent(QTest::Click, widget, key, keyText(key, modifiers), modifiers);
}

// A printable character, as typed.
inline void keyClick(QWidget* widget, QChar c) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}

}  // namespace desktop
