#include "InstallationSettings.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace {

// Far more than any settings file needs: a bigger one is a wrong file, and
// QSettings would hold all of it in memory several times over.
constexpr qint64 maximumFileSize = 1024 * 1024;

[[noreturn]] void refuse(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The file holds passwords: only its owner, who must be the one running the
// program, may read it or change it.
void checkAccess(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        refuse(QStringLiteral("O arquivo de configuração %1 não é um arquivo comum; ele não foi "
                              "usado.")
                   .arg(path));
    if (info.ownerId() != ::geteuid())
        refuse(QStringLiteral("O arquivo de configuração %1 contém senhas e pertence a outro "
                              "usuário; ele não foi usado.")
                   .arg(path));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (info.permissions() & others)
        refuse(QStringLiteral("O arquivo de configuração %1 contém senhas e pode ser lido ou "
                              "alterado por outros usuários; ele não foi usado. Restrinja o "
                              "acesso (chmod 600) e abra o programa de novo.")
                   .arg(path));
    if (info.size() > maximumFileSize)
        refuse(QStringLiteral("O arquivo de configuração %1 tem mais de %2 KiB e não pode ser um "
                              "arquivo de configuração; ele não foi usado.")
                   .arg(path)
                   .arg(maximumFileSize / 1024));
}

// A line break would end the line of the connection's parameter list and
// start a key of its own; no setting needs a control character.
bool holdsControlCharacter(const QString& value) {
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

QString textValue(const QSettings& file, const QString& path, const QString& key) {
    if (!file.contains(key)) return {};
    // QSettings reads "@Invalid()" and a typed value it cannot decode as no
    // value at all: they are refused like any other typed value.
    const QVariant value = file.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        refuse(QStringLiteral("O valor de %2 no arquivo de configuração %1 não é um texto simples; "
                              "veja no README como escrever um valor com ';', ',', '\"' ou '@'.")
                   .arg(path, key));
    const QString text = value.toString();
    if (holdsControlCharacter(text))
        refuse(QStringLiteral("O valor de %2 no arquivo de configuração %1 contém uma quebra de "
                              "linha ou outro caractere de controle; ele não foi usado.")
                   .arg(path, key));
    return text;
}

}  // namespace

QString InstallationSettings::defaultPath() {
    const QByteArray fromEnvironment = qgetenv("CONFERENCIA_NOTA_ENTRADA_SETTINGS");
    if (!fromEnvironment.isEmpty()) return QString::fromLocal8Bit(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/conferencia-nota-entrada.ini");
}

InstallationSettings InstallationSettings::load(const QString& path) {
    if (!QFileInfo(path).exists()) return {};
    checkAccess(path);
    QSettings file(path, QSettings::IniFormat);
    file.allKeys();  // the file is read on first use; only then does status() tell
    if (file.status() == QSettings::AccessError)
        refuse(QStringLiteral("O arquivo de configuração %1 não pôde ser lido.").arg(path));
    if (file.status() == QSettings::FormatError)
        refuse(QStringLiteral("O arquivo %1 não é um arquivo de configuração: cada linha deve ser "
                              "[seção], chave=valor ou um comentário iniciado por ';'.")
                   .arg(path));
    InstallationSettings s;
    s.serviceName = textValue(file, path, QStringLiteral("database/service_name"));
    s.userName = textValue(file, path, QStringLiteral("database/user_name"));
    s.password = textValue(file, path, QStringLiteral("database/password"));
    s.rolePassword = textValue(file, path, QStringLiteral("role/password"));
    return s;
}
