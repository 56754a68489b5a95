#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace db {

// A database error. The message reads like the host server's
// ("ORA-00942: table or view does not exist"), so that code which translates
// or recognises server errors works on the real text.
class Error : public std::exception {
public:
    explicit Error(QString message);
    // An error about one object (the table a statement names, as it names
    // it), which the host's message leaves out: a console may show it.
    Error(QString message, QString object);

    const QString& message() const noexcept { return message_; }
    const QString& object() const noexcept { return object_; }
    // The host error number in the message ("ORA-00942" gives 942), or 0.
    int serverCode() const noexcept;
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString object_;
    QByteArray utf8_;
};

}  // namespace db
