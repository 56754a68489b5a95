/*
 * Exchanges the application's translator when the active language changes. A switch removes the
 * old catalog, installs the new one if it can be loaded, delivers the language change events and
 * only then emits its signal. The active language's code is also kept in a file-level variable,
 * which activeLanguageLocale() reads without a dispatcher; with several dispatchers, the last to
 * run installCatalog() decides it.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {
namespace {

const QString codeLanguage = QStringLiteral("pt_BR");
QString activeCode = codeLanguage;

}  // namespace

QLocale activeLanguageLocale() {
    return QLocale(activeCode);
}

LanguageDispatcher::LanguageDispatcher(QList<Language> languages, QString catalogDirectory,
                                       QString baseName, QObject* parent)
    : QObject(parent),
      languages_(std::move(languages)),
      catalogDirectory_(std::move(catalogDirectory)),
      baseName_(std::move(baseName)) {
    installCatalog();
}

QList<LanguageDispatcher::Language> LanguageDispatcher::standardLanguages() {
    return {{QStringLiteral("Portuguese"), QStringLiteral("pt_BR")},
            {QStringLiteral("Spanish"), QStringLiteral("es")},
            {QStringLiteral("English"), QStringLiteral("en")}};
}

LanguageDispatcher::~LanguageDispatcher() {
    removeCatalog();
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language == active_) return;
    active_ = language;
    removeCatalog();
    installCatalog();
    // The application posts the change to its windows; delivered now, so that
    // an open window shows the new texts when this returns.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    // A null receiver stands for every object, so this reaches the windows that the application
    // has just posted to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit activeLanguageChanged(active_);
}

QString LanguageDispatcher::languageName() const {
    if (active_ < 1 || active_ > languageCount()) return {};
    // Numbers start at 1 and the list at 0: of three languages, 3 reads element 2, while 0 and 4
    // have no name.
    return languages_[active_ - 1].name;
}

void LanguageDispatcher::installCatalog() {
    const bool known = active_ >= 1 && active_ <= languageCount();
    // Set before the checks below, so the locale follows the language even without a catalog file.
    activeCode = known ? languages_[active_ - 1].code : codeLanguage;
    if (!known) return;
    const QString path = QDir(catalogDirectory_)
                             .filePath(baseName_ + QLatin1Char('_') + languages_[active_ - 1].code +
                                       QStringLiteral(".qm"));
    // Checked first: QTranslator::load would fall back to shorter names (pt for pt_BR).
    if (!QFileInfo(path).isFile()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        qWarning().noquote() << "Unreadable language catalog:" << path;
        return;
    }
    // The application keeps a plain pointer; translator_ has to own the object until
    // removeCatalog() has taken it out again.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    activeCatalog_ = path;
}

void LanguageDispatcher::removeCatalog() {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    activeCatalog_.clear();
}

}  // namespace ui
