#pragma once

#include <QObject>
#include <QPointer>
#include <stdexcept>
#include <type_traits>

#include "Application.h"

namespace ui {

// Binds a window's event handler to a control's signal in one line:
//
//     ui::bind(B_Sair, &QAbstractButton::clicked, this, &F_Relatorio::B_SairClick);
//
// The handler is a member function `void Handler(QObject* sender)`, called
// with the control as `sender` through the dispatcher of the live
// ui::Application, so that what it throws is reported there. A handler may
// also take some of the signal's arguments after the sender, in order:
//
//     void E_CodigoChange(QObject* sender, const QString& text);
//     ui::bind(E_Codigo, &QLineEdit::textChanged, this, &F_Relatorio::E_CodigoChange);
//
// A virtual handler is called virtually. The connection ends with the control
// or the receiver; once the application object is gone the handler no longer
// runs. Throws std::logic_error when there is no ui::Application.
template <class Sender, class Signal, class Receiver, class Owner, class... Args>
QMetaObject::Connection bind(Sender* sender, Signal signal, Receiver* receiver,
                             void (Owner::*handler)(QObject*, Args...)) {
    static_assert(std::is_base_of_v<Owner, Receiver>, "the handler must be the receiver's");
    Application* application = Application::instance();
    if (!application) throw std::logic_error("ui::bind needs the library's ui::Application");
    QObject* source = sender;
    return QObject::connect(
        sender, signal, receiver,
        [app = QPointer<Application>(application), source, receiver, handler](Args... args) {
            if (!app) return;
            app->dispatch(source, [&] { (receiver->*handler)(source, args...); });
        });
}

}  // namespace ui
