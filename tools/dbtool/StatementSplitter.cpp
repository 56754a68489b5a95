/*
 * Cuts a script into statements in one pass, line by line, while remembering across lines whether
 * the reader stands in code, a comment or quotes. ScriptReader marks where a statement opens, and
 * finish cuts the text there when a ';' at the end of a line, a '/' line or the end of the file
 * closes it. statementHead finds the first word, which tells blocks from plain statements and
 * drops pieces that have none.
 */
#include "StatementSplitter.h"

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Compares with capitals only, which holds because statementHead returns the word in upper case.
bool isBlockHead(const QString& word) {
    return word == u"BEGIN" || word == u"DECLARE";
}

// What the reader is inside of, where ';' and '/' end nothing.
enum class Within { Code, BlockComment, String, QuotedName };

// Serves for one text: run moves the collected statements out, and the text is held by reference,
// so it must outlive the reader.
class ScriptReader {
public:
    explicit ScriptReader(const QString& text) : text_(text) {}

    std::vector<ScriptStatement> run() {
        int number = 1;
        for (qsizetype start = 0; start <= text_.size(); ++number) {
            qsizetype end = text_.indexOf(u'\n', start);
            if (end < 0) end = text_.size();
            readLine(start, end, number);
            start = end + 1;
        }
        // The last statement needs no ';' or '/': what is still open at the end of the text
        // becomes a statement too.
        finish(text_.size());
        return std::move(statements_);
    }

private:
    void readLine(qsizetype start, qsizetype end, int number) {
        if (within_ == Within::Code &&
            QStringView(text_).mid(start, end - start).trimmed() == u"/") {
            finish(start);
            return;
        }
        qsizetype lastCode = -1;  // the line's last character outside comments
        for (qsizetype i = start; i < end; ++i) {
            const QChar c = text_[i];
            // A carriage return counts as a blank here and in the '/' test, so files with CRLF
            // line ends split the same way.
            if (c.isSpace()) continue;
            if (begin_ < 0) open(start, i, number);
            const QChar next = i + 1 < end ? text_[i + 1] : QChar();
            switch (within_) {
                case Within::BlockComment:
                    if (c == u'*' && next == u'/') {
                        within_ = Within::Code;
                        ++i;
                    }
                    continue;
                case Within::String:
                case Within::QuotedName:
                    // A doubled quote closes and opens again.
                    if (c == (within_ == Within::String ? u'\'' : u'"')) within_ = Within::Code;
                    lastCode = i;
                    continue;
                case Within::Code:
                    break;
            }
            if (c == u'-' && next == u'-') break;
            if (c == u'/' && next == u'*') {
                within_ = Within::BlockComment;
                commentStart_ = i;
                ++i;
                continue;
            }
            if (c == u'\'') within_ = Within::String;
            if (c == u'"') within_ = Within::QuotedName;
            lastCode = i;
        }
        const bool quoted = within_ == Within::String || within_ == Within::QuotedName;
        // Only the line's last character outside comments can end a statement: "SELECT 1; -- note"
        // ends at its ';', while "a; b;" stays one piece. In a block the ';' ends just an inner
        // statement, so the reader waits for the '/' line.
        if (lastCode < 0 || quoted || text_[lastCode] != u';' || inBlock(lastCode)) return;
        finish(lastCode);
        // A comment opened after the ';' goes on into the next statement.
        if (within_ == Within::BlockComment) {
            begin_ = commentStart_;
            beginLine_ = number;
        }
    }

    // A statement starts at its first character; at the start of its line
    // when only blanks stand before it there, so that columns stay the file's.
    void open(qsizetype lineStart, qsizetype at, int number) {
        const bool blanksBefore =
            QStringView(text_).mid(lineStart, at - lineStart).trimmed().isEmpty();
        begin_ = blanksBefore ? lineStart : at;
        beginLine_ = number;
    }

    bool inBlock(qsizetype end) const {
        return isBlockHead(statementHead(QStringView(text_).mid(begin_, end - begin_)).word);
    }

    void finish(qsizetype end) {
        if (begin_ < 0) return;
        QString text = text_.mid(begin_, end - begin_);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        const StatementHead head = statementHead(text);
        if (!head.word.isEmpty())
            statements_.push_back(
                {text, beginLine_ + int(QStringView(text).left(head.offset).count(u'\n')),
                 beginLine_});
        begin_ = -1;
    }

    const QString& text_;
    Within within_ = Within::Code;
    qsizetype begin_ = -1;        // where the statement being read starts
    qsizetype commentStart_ = 0;  // of the /* */ comment being read
    int beginLine_ = 0;
    std::vector<ScriptStatement> statements_;
};

}  // namespace

std::vector<ScriptStatement> splitStatements(const QString& text) {
    return ScriptReader(text).run();
}

// Skips blanks and comments until something else comes. A comment that runs to the end of the text
// leaves no word, so the result is empty.
StatementHead statementHead(QStringView statement) {
    qsizetype i = 0;
    while (i < statement.size()) {
        const QChar c = statement[i];
        const QChar next = i + 1 < statement.size() ? statement[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && next == u'-') {
            i = statement.indexOf(u'\n', i);
            if (i < 0) return {};
        } else if (c == u'/' && next == u'*') {
            i = statement.indexOf(u"*/", i + 2);
            if (i < 0) return {};
            i += 2;
        } else if (!isWordCharacter(c)) {
            return {QString(c), i};
        } else {
            qsizetype end = i;
            while (end < statement.size() && isWordCharacter(statement[end]))
                ++end;
            return {statement.mid(i, end - i).toString().toUpper(), i};
        }
    }
    return {};
}
