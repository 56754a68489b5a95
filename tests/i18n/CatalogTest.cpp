// The catalogs are complete: every text of the code has a finished
// translation in each language, Portuguese repeats the code's text, and the
// built .qm files answer with the translations of their sources.
#include <gtest/gtest.h>

#include <QTranslator>

#include "Catalogs.h"

namespace {

// Reads the .ts sources alone. A file that cannot be read or parsed makes readCatalog throw, which
// fails the test.
TEST(CatalogTest, EveryTextHasAFinishedTranslationInEachLanguage) {
    for (const QString& catalog : catalogNames)
        for (const QString& code : languageCodes) {
            const QList<CatalogMessage> messages = readCatalog(tsPath(catalog, code));
            // An empty catalog would otherwise pass, as the loop below would check nothing.
            EXPECT_FALSE(messages.isEmpty()) << catalog.toStdString();
            for (const CatalogMessage& m : messages) {
                // Names catalog, language, context and source text, so a failure points to one
                // entry.
                const std::string where =
                    QStringList{catalog, code, m.context, m.source}.join(u' ').toStdString();
                EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
                EXPECT_FALSE(m.translation.isEmpty()) << where;
                // The code's own texts are Portuguese, so here a translation may not differ from
                // its source.
                if (code == u"pt_BR") {
                    EXPECT_EQ(m.translation, m.source) << where;
                }
                // The placeholders survive translation.
                for (const char* arg : {"%1", "%2", "%3", "%4", "%L1"})
                    EXPECT_EQ(m.translation.count(QLatin1String(arg)),
                              m.source.count(QLatin1String(arg)))
                        << where;
            }
        }
}

// Loads each .qm file and asks it for every message of its .ts source, so a built file that lags
// behind its source fails.
TEST(CatalogTest, BuiltCatalogsAnswerWithTheirTranslations) {
    for (const QString& catalog : catalogNames)
        for (const QString& code : languageCodes) {
            QTranslator translator;
            const QString qm = QStringLiteral(CATALOG_DIR "/%1_%2.qm").arg(catalog, code);
            // Stops the whole test, since a translator without a catalog would fail on every
            // message.
            ASSERT_TRUE(translator.load(qm)) << qm.toStdString();
            for (const CatalogMessage& m : readCatalog(tsPath(catalog, code))) {
                // Context, source and comment together form the lookup key; a message without a
                // comment is asked for with null. An unknown key gives an empty answer, which
                // differs from any finished translation.
                const QString answer = translator.translate(
                    m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                    m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
                EXPECT_EQ(answer, m.translation)
                    << qm.toStdString() << ' ' << m.source.toStdString();
            }
        }
}

}  // namespace
