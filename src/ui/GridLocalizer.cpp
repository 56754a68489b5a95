/*
 * Parses a UTF-8 translation file into named sections and looks texts up in the section that the
 * language index picks. Loading fills a local list and hands it to the object only after the whole
 * file has passed. A pointer shared by the whole process tells which localizer is in force; it
 * does not own the object.
 */
#include "GridLocalizer.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

namespace ui {
namespace {

// Whoever sets this must replace or clear it before that localizer is destroyed.
const GridLocalizer* current = nullptr;

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toUtf8().toStdString());
}

[[noreturn]] void failAt(const QString& path, int line, const QString& problem) {
    fail(QStringLiteral("Grid translation file \"%1\", line %2: %3")
             .arg(path)
             .arg(line)
             .arg(problem));
}

bool isIgnored(const QString& line) {
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

}  // namespace

void GridLocalizer::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("Cannot read the grid translation file \"%1\": %2")
                 .arg(path, file.errorString()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QList<Section> sections;
    Section* section = nullptr;
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (isIgnored(line)) continue;
        if (line.startsWith(u'[')) {
            // "[Spanish" lacks its closing bracket and gets an empty name, so it fails in the same
            // way as "[]".
            const QString name =
                line.endsWith(u']') ? line.mid(1, line.size() - 2).trimmed() : QString();
            if (name.isEmpty())
                failAt(path, number, QStringLiteral("a section needs a name in brackets"));
            const auto found = std::find_if(sections.begin(), sections.end(),
                                            [&](const Section& s) { return s.name == name; });
            // Adding a section may move the others in memory; the pointer is set anew at that
            // moment, so no old one is used.
            section = found != sections.end() ? &*found : &sections.emplaceBack(Section{name, {}});
            continue;
        }
        if (!section) failAt(path, number, QStringLiteral("text outside any [language] section"));
        const qsizetype equals = line.indexOf(u'=');
        // 0 means the key is missing, -1 that there is no '=' at all.
        if (equals <= 0) failAt(path, number, QStringLiteral("expected key=value"));
        section->texts.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    // A failed read also ends the loop; without this check a partly read file would pass as
    // complete.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read the grid translation file \"%1\": %2")
                 .arg(path, file.errorString()));
    if (sections.isEmpty())
        fail(QStringLiteral("Grid translation file \"%1\" has no [language] section").arg(path));
    sections_ = std::move(sections);
}

QStringList GridLocalizer::languageNames() const {
    QStringList names;
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}

QString GridLocalizer::text(const QString& key, const QString& fallback) const {
    // Checked at each lookup because a reload can leave a stored index beyond the new list.
    if (!active_ || languageIndex_ < 0 || languageIndex_ >= sections_.size()) return fallback;
    const QString found = sections_[languageIndex_].texts.value(key);
    return found.isEmpty() ? fallback : found;
}

const GridLocalizer* gridLocalizer() {
    return current;
}

void setGridLocalizer(const GridLocalizer* localizer) {
    current = localizer;
}

}  // namespace ui
