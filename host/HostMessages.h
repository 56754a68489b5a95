#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace host {

// Where the host tells the user about its own errors and notices: a message
// box, or stderr when nobody could press OK (asked for with
// --errors-to-stderr, or a platform without a screen such as "offscreen").
class HostMessages {
public:
    explicit HostMessages(bool toStderr);

    bool showsBoxes() const { return !toStderr_; }
    // The window message boxes belong to, once there is one.
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const QString& text) const;
    // A notice that holds a secret (a generated password): shown in a box,
    // never written to a stream. Returns false when no box can be shown.
    bool secretNotice(const QString& title, const QString& text) const;

private:
    bool toStderr_;
    QPointer<QWidget> parent_;
};

}  // namespace host
