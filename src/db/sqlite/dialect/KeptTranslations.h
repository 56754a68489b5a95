#pragma once

#include <QHash>
#include <QString>

namespace db::sqlite::dialect {

// The translations of a connection's statement texts, each made once and
// kept for the next use of its text, unless it carries a secret. Kept
// without bound a program writing ever new texts would grow: past a limit
// the set starts again.
template <class Translation>
class KeptTranslations {
public:
    template <class Make>
    Translation get(const QString& sql, Make make) {
        const auto kept = kept_.constFind(sql);
        if (kept != kept_.constEnd()) return kept.value();
        Translation translation = make();
        if (!translation.secrets.isEmpty()) return translation;
        if (kept_.size() >= limit) kept_.clear();
        kept_.insert(sql, translation);
        return translation;
    }
    bool contains(const QString& sql) const { return kept_.contains(sql); }

private:
    static constexpr qsizetype limit = 1024;
    QHash<QString, Translation> kept_;
};

}  // namespace db::sqlite::dialect
