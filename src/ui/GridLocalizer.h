#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// The grid's translated texts, read from an INI-style file whose sections are
// languages in the file's order, each holding key=value texts:
//
//     ; comment (also #)
//     [Portuguese]
//     GroupByBox=Arraste um cabeçalho aqui
//
// Keys and values are trimmed; a value may hold '='. A section named twice
// adds to its first appearance. The grid asks for texts by key and gets the
// fallback while the localizer is inactive, the language index is out of
// range, or the language has no (or an empty) text for the key.
class GridLocalizer {
public:
    // Reads the file, replacing what was loaded before. Throws
    // std::runtime_error naming the file when it cannot be read or is
    // malformed (no section, or a line that is not a section, key=value,
    // comment or blank); what was loaded before is then kept.
    void loadFromFile(const QString& path);

    QStringList languageNames() const;
    int languageIndex() const { return languageIndex_; }
    // Picks a language by its 0-based place in the file.
    void setLanguageIndex(int index) { languageIndex_ = index; }
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    QString text(const QString& key, const QString& fallback) const;

private:
    struct Section {
        QString name;
        QHash<QString, QString> texts;
    };

    QList<Section> sections_;
    int languageIndex_ = 0;
    bool active_ = false;
};

// The localizer whose texts the library's grids show (the data module's),
// or null; the grids ask for each text when they show it.
const GridLocalizer* gridLocalizer();
void setGridLocalizer(const GridLocalizer* localizer);

}  // namespace ui
