#pragma once

// The language catalogs' sources as the repository holds them, and the texts
// of one language as patterns that a shown text must match.
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <stdexcept>

struct CatalogMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete"; empty when done
};

// The catalog names and the language codes, in the dispatcher's order.
inline const QStringList catalogNames{QStringLiteral("conferencia_nota_entrada"),
                                      QStringLiteral("erp_host")};
inline const QStringList languageCodes{QStringLiteral("pt_BR"), QStringLiteral("es"),
                                       QStringLiteral("en")};

inline QString tsPath(const QString& catalog, const QString& code) {
    return QStringLiteral(TS_DIR "/%1_%2.ts").arg(catalog, code);
}

inline QList<CatalogMessage> readCatalog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    QList<CatalogMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.append({context, {}, {}, {}, {}});
        } else if (name == u"source") {
            messages.last().source = xml.readElementText();
        } else if (name == u"comment") {
            messages.last().comment = xml.readElementText();
        } else if (name == u"translation") {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
    return messages;
}

// Each translation of the plug-in's catalog in `code` as a whole-text
// pattern, its %1 and %L1 standing for any text.
inline QList<QRegularExpression> shownTextPatterns(const QString& code) {
    QList<QRegularExpression> patterns;
    static const QRegularExpression argument(QStringLiteral("%L?\\d"));
    for (const CatalogMessage& m : readCatalog(tsPath(catalogNames[0], code))) {
        QStringList pieces = m.translation.split(argument);
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(QStringLiteral(".*"));
        patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                           QRegularExpression::DotMatchesEverythingOption));
    }
    return patterns;
}
