/*
 * Sets up the library's connection, translations and grid texts, and prepares each session after
 * login. The constructor fills in Database1's parameters and hooks Database1AfterConnect to it,
 * but opens nothing. When the connection later logs in, that handler enables the role, applies the
 * language settings and selects the company, in that order. SetEmpresa can change the company
 * afterwards through the same helper.
 */
#include "U_Datamodule_Library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cstdint>

#include "db/Query.h"
#include "db/RoleStatement.h"
#include "ui/Application.h"
#include "ui/LanguageDispatcher.h"

namespace {

// The owner becomes the QObject parent and deletes the object, so the module's destructor need
// not.
QObject* component(QObject* owner, const char* name) {
    auto* object = new QObject(owner);
    object->setObjectName(QLatin1String(name));
    return object;
}

// "DEFAULT COMPANY" as the host writes it, a plain integer ("3", "-2"); 1
// when it is missing or anything else ("1.000", "1,5", " 3", "3x"), so that
// no locale's separators can turn it into another company.
// The folder of the binary this code is linked into (the plug-in, or a test
// program): its catalogs are installed beside it, whichever host loaded it.
QString libraryFolder() {
    // Only its address matters: it lies inside this binary's image, so dladdr reports the file of
    // the plug-in and not that of the host executable.
    static const char anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

double defaultCompany(const db::Database& database) {
    const QByteArray text = database.paramValue(QStringLiteral("DEFAULT COMPANY")).toLatin1();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), value);
    // Both tests are needed. For "3x" from_chars succeeds with 3 but stops at the x, so the end
    // test rejects it; a number beyond 64 bits sets the error instead.
    return error == std::errc() && end == text.cend() ? double(value) : 1.0;
}

// The company is kept in the server's package, where GetEmpresaAtual and GetLogotipoEmpresa read
// it back, so it has to be set again for every new session.
void setCompany(double codigoEmpresa) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    q.paramByName(QStringLiteral("empresa")).setFloat(codigoEmpresa);
    q.execute();
}

}  // namespace

// The three values go in with a single arg call, so a password that itself contains "%1" is not
// expanded again. Each entry must stay on one line, which InstallationSettings::load ensures by
// refusing control characters.
QString designTimeParameters(const InstallationSettings& s) {
    return QStringLiteral(
               "SERVER NAME=%1\nNET PROTOCOL=TNS\nOPEN MODE=READ/WRITE\nSCHEMA CACHE SIZE=8\n"
               "LANGDRIVER=BLLT1PT0\nSQLQRYMODE=SERVER\nSQLPASSTHRU MODE=SHARED AUTOCOMMIT\n"
               "SCHEMA CACHE TIME=-1\nMAX ROWS=-1\nBATCH COUNT=200\nENABLE SCHEMA CACHE=FALSE\n"
               "SCHEMA CACHE DIR=\nENABLE BCD=FALSE\nENABLE INTEGERS=FALSE\nLIST SYNONYMS=NONE\n"
               "ROWSET SIZE=20\nBLOBS TO CACHE=6144\nBLOB SIZE=8192\nUSER NAME=%2\nPASSWORD=%3\n"
               "DEFAULT COMPANY=1\n")
        .arg(s.serviceName, s.userName, s.password);
}

TDataModule_Library::TDataModule_Library(InstallationSettings settings, QString hostFolder)
    : siLangDispatcher_Main(
          new ui::LanguageDispatcher(ui::LanguageDispatcher::standardLanguages(),
                                     libraryFolder() + QStringLiteral("/translations"),
                                     QStringLiteral("conferencia_nota_entrada"), this)),
      Main_StyleRepository(component(this, "Main_StyleRepository")),
      imageListVeiculos(component(this, "imageListVeiculos")),
      ImageListCheckListVeiculos(component(this, "ImageListCheckListVeiculos")),
      ImageListPneus(component(this, "ImageListPneus")),
      rolePassword_(settings.rolePassword),
      hostFolder_(std::move(hostFolder)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1.setDatabaseName(QStringLiteral("Data_Base"));
    Database1.setDriverName(QStringLiteral("ORACLE"));
    Database1.setParamsText(designTimeParameters(settings));
    // The handler uses rolePassword_, which is kept as a member because the login happens long
    // after `settings` is gone.
    Database1.setAfterConnect([this](db::Database& sender) { Database1AfterConnect(sender); });
    ui::setGridLocalizer(&cxLocalizer);  // the library's grids show its texts
    // A failure of the creation handler is reported and start-up goes on.
    ui::Application* app = ui::Application::instance();
    // Without an Application the handler runs directly, and an exception from it leaves the
    // constructor.
    if (app)
        app->dispatch(this, [this] { DataModuleCreate(this); });
    else
        DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() {
    // The toolkit holds a plain pointer to this member, so it must be cleared before the member
    // dies. The comparison leaves alone a localizer that someone else has installed since.
    if (ui::gridLocalizer() == &cxLocalizer) ui::setGridLocalizer(nullptr);
}

void TDataModule_Library::DataModuleCreate(QObject*) {
    // The host program's folder, never the library's.
    const QString file = hostFolder_ + QStringLiteral("/traducaodevexpress.ini");
    // The translation file is optional: without it the localizer stays as it was constructed.
    if (!QFile::exists(file)) return;
    cxLocalizer.loadFromFile(file);
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
    db::Query q(QStringLiteral("Data_Base"));
    // Enabled first so that the role is already in force for the two blocks that follow. An
    // exception here skips both of them.
    db::enableRole(q, QStringLiteral("KORVA_USER"), rolePassword_);
    q.setSqlText(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
    q.execute();
    setCompany(defaultCompany(sender));
}

// Passes the code on unchecked. It lasts for the session only: the next login goes back to
// "DEFAULT COMPANY".
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    setCompany(codigo_empresa);
}
