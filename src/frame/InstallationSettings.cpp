#include "InstallationSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace {

bool othersMayRead(const QString& path) {
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    return p & (QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

}  // namespace

QString InstallationSettings::defaultPath() {
    const QByteArray fromEnvironment = qgetenv("CONFERENCIA_NOTA_ENTRADA_SETTINGS");
    if (!fromEnvironment.isEmpty()) return QString::fromLocal8Bit(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/conferencia-nota-entrada.ini");
}

InstallationSettings InstallationSettings::load(const QString& path) {
    if (!QFile::exists(path)) return {};
    if (othersMayRead(path))
        throw std::runtime_error(
            QStringLiteral("O arquivo de configuração %1 contém senhas e pode ser lido por outros "
                           "usuários; ele não foi usado. Restrinja o acesso (chmod 600) e abra o "
                           "programa de novo.")
                .arg(path)
                .toStdString());
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("O arquivo de configuração %1 não pôde ser lido.")
                                     .arg(path)
                                     .toStdString());
    InstallationSettings s;
    s.serviceName = file.value(QStringLiteral("database/service_name")).toString();
    s.userName = file.value(QStringLiteral("database/user_name")).toString();
    s.password = file.value(QStringLiteral("database/password")).toString();
    s.rolePassword = file.value(QStringLiteral("role/password")).toString();
    return s;
}
