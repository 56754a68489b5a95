/*
 * Turns a text file of golden cases into a list, reading it line by line with a section state that
 * says what the current line belongs to. A "=== " line starts a case and its statement, and a "---
 * " line ends the section before it and picks the next one. Cases keep their file order.
 */
#include "GoldenCases.h"

#include <QFile>
#include <QTextStream>

// A file that cannot be opened gives an empty list, so callers must check for that.
std::vector<GoldenCase> readGoldenCases(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<GoldenCase> cases;
    enum class Section { None, Sql, Params, Expected } section = Section::None;
    QTextStream in(&file);
    int lineNumber = 0;
    QStringList sql;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.startsWith(QLatin1String("=== "))) {
            cases.push_back({});
            cases.back().name = line.mid(4).trimmed();
            cases.back().line = lineNumber;
            sql.clear();
            section = Section::Sql;
            continue;
        }
        // Text before the first case is skipped, which leaves room for notes.
        if (cases.empty()) continue;
        GoldenCase& c = cases.back();
        if (line.startsWith(QLatin1String("--- "))) {
            // The statement is stored only when its first tag arrives, so each case needs one.
            if (section == Section::Sql) c.sql = sql.join(u'\n');
            const QString tag = line.mid(4).trimmed();
            section = Section::Expected;
            if (tag == u"params")
                section = Section::Params;
            else if (tag == u"rows")
                c.expect = GoldenCase::Expect::Rows;
            else if (tag == u"rows (any order)")
                c.expect = GoldenCase::Expect::RowsAnyOrder;
            else if (tag == u"columns")
                c.expect = GoldenCase::Expect::Columns;
            else if (tag == u"affected")
                c.expect = GoldenCase::Expect::Affected;
            else if (tag == u"error")
                c.expect = GoldenCase::Expect::Error;
            else if (tag == u"end")
                section = Section::None;
            continue;
        }
        switch (section) {
            case Section::Sql:
                sql << line;
                break;
            case Section::Params:
                if (!line.trimmed().isEmpty()) c.params << line.trimmed();
                break;
            case Section::Expected:
                // Blank lines are dropped, so they may separate cases.
                if (!line.isEmpty()) c.lines << line;
                break;
            case Section::None:
                break;
        }
    }
    return cases;
}
