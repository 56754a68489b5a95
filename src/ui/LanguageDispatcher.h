#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QLocale;
class QTranslator;

namespace ui {

// The library's language switch. Languages are numbered from 1 in the order
// given; 1 is active at start. The active language's catalog, when it has one,
// is installed on the application: `<catalogDirectory>/<baseName>_<code>.qm`,
// `code` being the language's Qt locale code (pt_BR, es, en).
//
// A language without a catalog shows the texts as written in the code: the
// previous catalog is removed all the same. A number out of range is kept as
// the active language (the library stores whatever the host sent) but has no
// name and no catalog.
class LanguageDispatcher : public QObject {
    Q_OBJECT

public:
    struct Language {
        QString name;  // "Portuguese"
        QString code;  // "pt_BR"
    };

    // Portuguese, Spanish and English, numbered 1 to 3: the languages of the
    // library and of its host.
    static QList<Language> standardLanguages();

    LanguageDispatcher(QList<Language> languages, QString catalogDirectory, QString baseName,
                       QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int languageCount() const { return int(languages_.size()); }
    int activeLanguage() const { return active_; }
    void setActiveLanguage(int language);
    // The active language's name; empty when it is out of range.
    QString languageName() const;
    // The catalog file installed for the active language; empty when none is.
    const QString& activeCatalog() const { return activeCatalog_; }

signals:
    void activeLanguageChanged(int language);

private:
    void installCatalog();
    void removeCatalog();

    QList<Language> languages_;
    QString catalogDirectory_;
    QString baseName_;
    int active_ = 1;
    std::unique_ptr<QTranslator> translator_;
    QString activeCatalog_;
};

// The locale of the language a dispatcher made active last, for what the
// language names in its own way (a calendar's month and day names);
// Portuguese (Brazil), the language of the code, before any and for a
// language out of range. Numbers keep the desktop's locale.
QLocale activeLanguageLocale();

}  // namespace ui
