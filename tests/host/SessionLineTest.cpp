// The main window's line on the session names the language in the host's
// language.
#include <gtest/gtest.h>

#include "SessionLine.h"
#include "ui/LanguageDispatcher.h"

namespace {

TEST(SessionLineTest, NamesTheSessionsLanguageInTheHostsLanguage) {
    ui::LanguageDispatcher dispatcher(ui::LanguageDispatcher::standardLanguages(),
                                      QStringLiteral(CATALOG_DIR), QStringLiteral("erp_host"));
    const struct {
        int hostLanguage;
        int sessionLanguage;
        const char* line;
    } cases[] = {
        {1, 1, "demo.db\nUsuário DEMO · empresa 2 · idioma Português"},
        {1, 3, "demo.db\nUsuário DEMO · empresa 2 · idioma Inglês"},
        {2, 2, "demo.db\nUsuario DEMO · empresa 2 · idioma Español"},
        {3, 3, "demo.db\nUser DEMO · company 2 · language English"},
        {3, 1, "demo.db\nUser DEMO · company 2 · language Portuguese"},
        // A number the host has no name for is shown as it came.
        {1, 7, "demo.db\nUsuário DEMO · empresa 2 · idioma 7"},
    };
    for (const auto& c : cases) {
        dispatcher.setActiveLanguage(c.hostLanguage);
        EXPECT_EQ(host::sessionLine(QStringLiteral("demo.db"), QStringLiteral("DEMO"), 2,
                                    c.sessionLanguage),
                  QString::fromUtf8(c.line));
    }
}

}  // namespace
