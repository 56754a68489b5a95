// Hundreds of random banded reports (and one of 10,000 rows) laid out on a
// 100 x 100 mm page with 5 mm margins, a 10 mm page header and a 10 mm page
// footer, each page checked for what must hold whatever the report: every
// data text printed once and in order, no texts on top of each other,
// nothing outside the margins or the body, running sums and page numbers
// that match the page, group headers where their options put them, static
// bands that keep their height and bands that fit a page kept whole.
//
// Every data text is unique ("R00042" a row, "R00042.M03" a memo line,
// "S00042.2" a sub-report row, "H<key>" and "F<key>" group bands), and the
// boxes and lines of a detail band are drawn in a colour made of the row's
// id, so that the checker can tell from the draw operations what printed
// where.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <climits>

#include "GeneratedReport.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/OracleDriver.h"
#include "reporting/Band.h"
#include "reporting/Document.h"
#include "reporting/GraphicElements.h"
#include "reporting/Group.h"
#include "reporting/PageDump.h"
#include "reporting/Pipeline.h"
#include "reporting/Region.h"
#include "reporting/Report.h"
#include "reporting/SubReport.h"
#include "reporting/TextElements.h"
#include "reporting/TextMeasure.h"

namespace generated_report {
namespace {

using namespace reporting;

constexpr Micro pageSize = mm(100);
constexpr Micro margin = mm(5);
constexpr Micro bodyTop = mm(15);
constexpr Micro bodyBottom = mm(85);
constexpr Micro freshRoom = bodyBottom - bodyTop;

// Text colours that mark what the checker cannot tell by its text.
constexpr QRgb bodyPageColour = 0xff0000c0;
constexpr QRgb footerPageColour = 0xff00c000;
// The rules of the page header and footer.
constexpr QRgb frameColour = 0xffc00000;

QRgb rowColour(int id) {
    return 0xff000000 | QRgb(id);
}

// ---------------------------------------------------------------------------
// Where the detail band's pieces are designed for one row (its handler moves
// them), and how tall the band should print.

struct Placed {
    Piece piece;
    Micro top = 0, height = 0;
};

struct RowDesign {
    Micro topHeight = 0;  // the memos' region or the sub-report in the top row
    std::vector<Placed> chain;
    Micro bandHeight = 0;
};

constexpr Micro regionHeight = mm(6);
constexpr Micro subHeight = mm(5);
constexpr Micro memoHeight = mm(4);

Micro designHeight(Piece piece, const Row& row) {
    switch (piece) {
        case Piece::Shape:
            return row.pieceHeight[0];
        case Piece::Line:
            return row.pieceHeight[1];
        case Piece::Image:
            return row.pieceHeight[2];
        case Piece::Region:
            return regionHeight;
        case Piece::Sub:
            return subHeight;
    }
    return 0;
}

RowDesign designOf(const Design& d, const Row& row) {
    RowDesign r;
    r.topHeight = d.subAtTop ? subHeight : memoHeight;
    // Under a sub-report, a gap as tall as the row's texts: an empty one
    // takes no room and moves the pieces up beside those texts.
    Micro next = r.topHeight + (d.subAtTop ? mm(4) : mm(1));
    for (Piece p : d.chain) {
        const Micro h = designHeight(p, row);
        r.chain.push_back({p, next, h});
        next += h + mm(1);
    }
    const Micro lowest = r.chain.empty() ? r.topHeight : r.chain.back().top + r.chain.back().height;
    r.bandHeight = d.dynamic ? std::max(lowest, memoHeight) + row.extra : row.staticHeight;
    return r;
}

TextStyle memoFont(const Design& d, int memo) {
    return {QStringLiteral("Arial"), d.memoPoints[std::size_t(memo)]};
}

// What the layout should make of the designed band: memos grown by their
// lines, regions by their memo, sub-reports by their bands, the pieces below
// pushed down by as much.
class HeightEstimate {
public:
    HeightEstimate(const Design& d, TextMeasure& measure) : d_(d) {
        for (int m = 0; m < 3; ++m)
            lineHeight_[std::size_t(m)] = measure.lineHeight(memoFont(d, m));
    }

    Micro lineHeight(int memo) const { return lineHeight_[std::size_t(memo)]; }

    Micro memo(const Row& row, int m) const {
        return std::max(memoHeight, row.memoLines[std::size_t(m)] * lineHeight(m));
    }

    Micro sub(const Row& row) const {
        return row.subRows == 0 ? 0 : d_.subTitleHeight + row.subRows * d_.subRowHeight;
    }

    Micro piece(const Placed& p, const Row& row) const {
        if (p.piece == Piece::Region)
            return regionHeight + std::max<Micro>(0, memo(row, 2) - memoHeight);
        if (p.piece == Piece::Sub) return sub(row);
        return p.height;
    }

    Micro band(const Row& row) const {
        const RowDesign design = designOf(d_, row);
        if (!d_.dynamic) return design.bandHeight;
        const Micro top = d_.subAtTop ? sub(row) : std::max(memo(row, 0), memo(row, 1));
        Micro shift = top - design.topHeight;
        Micro lowest = std::max(memoHeight, top);
        Micro lowestDesign = std::max(memoHeight, design.topHeight);
        for (const Placed& p : design.chain) {
            const Micro actual = piece(p, row);
            lowest = std::max(lowest, p.top + shift + actual);
            lowestDesign = std::max(lowestDesign, p.top + p.height);
            shift += actual - p.height;
        }
        return std::max<Micro>(design.bandHeight + lowest - lowestDesign, 0);
    }

private:
    const Design& d_;
    std::array<Micro, 3> lineHeight_{};
};

// ---------------------------------------------------------------------------
// The scratch tables, refilled for every run.

const QString schema = QStringLiteral(
    "CREATE TABLE LINHA (ID NUMBER(10), CHAVE1 VARCHAR2(20), CHAVE2 VARCHAR2(20),"
    " CAB1 VARCHAR2(30), CAB2 VARCHAR2(30), RTXT VARCHAR2(20), VALOR NUMBER(10),"
    " VTXT VARCHAR2(20), MEMO1 VARCHAR2(2000), MEMO2 VARCHAR2(2000), MEMO3 VARCHAR2(2000));"
    "CREATE TABLE FILHA (PAI NUMBER(10), SEQ NUMBER(10), TXT VARCHAR2(20), TTL VARCHAR2(20));"
    "CREATE INDEX FILHA_PAI ON FILHA (PAI, SEQ);");

QString literal(const QString& text) {
    return text.isNull() ? QStringLiteral("NULL") : u'\'' + text + u'\'';
}

QString memoText(const Row& row, int memo) {
    QStringList lines;
    for (int i = 0; i < row.memoLines[std::size_t(memo)]; ++i)
        lines << memoLine(row.id, memo, i);
    return lines.isEmpty() ? QString() : lines.join(u'\n');
}

// The header text of the row's group on `level`, null without one.
QString headerText(const Generated& g, const Row& row, std::size_t level) {
    return row.group[level] < 0 ? QString() : g.runs[std::size_t(row.group[level])].header();
}

QString rowValues(const Generated& g, const Row& row) {
    const QString value = row.value ? QString::number(*row.value) : QStringLiteral("NULL");
    const QString vtxt = row.value ? valueText(row.id, *row.value) : QString();
    const QStringList values{QString::number(row.id),
                             literal(row.key[0]),
                             literal(row.key[1]),
                             literal(headerText(g, row, 0)),
                             literal(headerText(g, row, 1)),
                             literal(rowText(row.id)),
                             value,
                             literal(vtxt),
                             literal(memoText(row, 0)),
                             literal(memoText(row, 1)),
                             literal(memoText(row, 2))};
    return u'(' + values.join(u',') + u')';
}

// INSERT statements of up to 500 rows each.
QString inserts(const QString& table, const QStringList& rows) {
    QString sql;
    for (qsizetype i = 0; i < rows.size(); i += 500)
        sql += QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ") +
               rows.mid(i, 500).join(u',') + u';';
    return sql;
}

QString fillSql(const Generated& g) {
    QStringList rows, children;
    for (const Row& row : g.rows) {
        rows << rowValues(g, row);
        for (int s = 0; s < row.subRows; ++s)
            children << QStringLiteral("(%1,%2,'%3','%4')")
                            .arg(row.id)
                            .arg(s)
                            .arg(subRow(row.id, s), subTitle(row.id));
    }
    return QStringLiteral("BEGIN; DELETE FROM LINHA; DELETE FROM FILHA;") +
           inserts(QStringLiteral("LINHA"), rows) + inserts(QStringLiteral("FILHA"), children) +
           QStringLiteral("COMMIT;");
}

// ---------------------------------------------------------------------------
// The report of a design. Its handlers do what a report's own code would:
// the detail band's places its pieces for the row and reopens the
// sub-report's query, the group footers' name the group they close, the page
// footer's hides it on some pages.

class GeneratedLayout {
public:
    GeneratedLayout(const Generated& g, Pipeline& rows, Pipeline& children)
        : g_(g), rows_(rows), children_(children) {
        report.paperWidth = report.paperHeight = 100;
        report.marginLeft = report.marginTop = report.marginRight = report.marginBottom = 5;
        report.setDeviceType(PdfDevice);
        report.pipeline = &rows_;
        picture_ = QImage(16, 16, QImage::Format_RGB32);
        picture_.fill(Qt::darkCyan);
        addPageFrame();
        addTitleAndSummary();
        addGroups();
        addDetail();
    }

    Report report;
    std::array<int, 2> headerEvents{};

private:
    template <class T, class List>
    T* add(List* into, const QString& name, Micro left, Micro top, Micro width, Micro height) {
        T* e = into->template add<T>(name);
        e->setBounds(toMm(left), toMm(top), toMm(width), toMm(height));
        return e;
    }

    DBText* field(ElementList* into, const QString& name, Micro left, Micro top, Micro width,
                  double points = 10) {
        auto* t = add<DBText>(into, name, left, top, width, mm(4));
        t->dataField = name;
        t->font.points = points;
        return t;
    }

    DBCalc* sum(ElementList* into, const QString& prefix, Group* reset = nullptr) {
        auto* c = add<DBCalc>(into, prefix, mm(40), 0, mm(40), mm(4));
        c->dataField = QStringLiteral("VALOR");
        c->displayFormat = u'\'' + prefix + QStringLiteral("='0");
        c->resetGroup = reset;
        return c;
    }

    Label* label(ElementList* into, const QString& caption) {
        auto* l = add<Label>(into, caption, 0, 0, mm(30), mm(4));
        l->caption = caption;
        return l;
    }

    void addPageFrame() {
        Band* header = report.addBand(BandKind::PageHeader, QStringLiteral("ppHeader"), 10);
        sum(header, QStringLiteral("PH"))->top = 1;
        auto* rule = add<Line>(header, QStringLiteral("rule"), 0, 0, mm(90), mm(10));
        rule->position = Line::Position::Bottom;
        rule->color = frameColour;
        Band* footer = report.addBand(BandKind::PageFooter, QStringLiteral("ppFooter"), 10);
        sum(footer, QStringLiteral("PF"))->top = 1;
        auto* page = add<SystemVariable>(footer, QStringLiteral("page"), 0, mm(1), mm(15), mm(4));
        page->variable = SystemVariable::Variable::PageNumber;
        page->font.color = footerPageColour;
        auto* top = add<Line>(footer, QStringLiteral("rule"), 0, 0, mm(90), 0);
        top->color = frameColour;
        if (!g_.design.hideSomeFooters) return;
        QObject::connect(footer, &Band::beforePrint,
                         [this, footer] { footer->visible = ++footerCalls_ % 3 != 2; });
    }

    void addTitleAndSummary() {
        const Design& d = g_.design;
        if (d.title != Presence::None) {
            Band* title =
                report.addBand(BandKind::Title, QStringLiteral("ppTitle"), toMm(d.titleHeight));
            if (d.title == Presence::Text) label(title, QStringLiteral("TITLE"));
        }
        if (d.summary != Presence::None) {
            Band* summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummary"),
                                           toMm(d.summaryHeight));
            if (d.summary == Presence::Text) {
                label(summary, QStringLiteral("SUMMARY"));
                sum(summary, QStringLiteral("SUM"));
            }
        }
    }

    void addGroups() {
        for (std::size_t l = 0; l < g_.design.levels.size(); ++l) {
            const LevelDesign& level = g_.design.levels[l];
            const QString n = QString::number(l + 1);
            Group* group = report.addGroup(u'G' + n, QStringLiteral("CHAVE") + n);
            group->newPage = level.newPage;
            group->reprintHeader = level.reprintHeader;
            group->keepTogether = level.keepTogether;
            if (level.header != Presence::None) addHeader(*group, level, l);
            if (level.footer != Presence::None) addFooter(*group, level, l);
        }
    }

    void addHeader(Group& group, const LevelDesign& level, std::size_t l) {
        Band* header =
            group.addHeader(QStringLiteral("ppGroupHeader%1").arg(l), toMm(level.headerHeight));
        if (level.header == Presence::Text)
            field(header, QStringLiteral("CAB%1").arg(l + 1), 0, 0, mm(50));
        QObject::connect(header, &Band::beforePrint, [this, l] { ++headerEvents[l]; });
    }

    // The cursor stands on the next group's first row when a footer prints:
    // its name comes from the runs, counted.
    void addFooter(Group& group, const LevelDesign& level, std::size_t l) {
        Band* footer =
            group.addFooter(QStringLiteral("ppGroupFooter%1").arg(l), toMm(level.footerHeight));
        if (level.footer != Presence::Text) return;
        Label* name = label(footer, QString());
        sum(footer, QStringLiteral("GS"), &group);
        for (const GroupRun& run : g_.runs)
            if (run.level == int(l)) footerNames_[l] << run.footer();
        QObject::connect(footer, &Band::beforePrint, [this, name, l] {
            name->caption = footerNames_[l].value(footerPrints_[l]++);
        });
    }

    void addDetail() {
        const Design& d = g_.design;
        detail_ = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 4);
        detail_->printHeight = d.dynamic ? PrintHeight::Dynamic : PrintHeight::Static;
        field(detail_, QStringLiteral("RTXT"), 0, 0, mm(17), 8);
        field(detail_, QStringLiteral("VTXT"), mm(17), 0, mm(19), 8);
        if (d.pageNumber) {
            auto* page =
                add<SystemVariable>(detail_, QStringLiteral("page"), mm(82), 0, mm(8), mm(4));
            page->variable = SystemVariable::Variable::PageNumber;
            page->font = {QStringLiteral("Arial"), 8, false, false, bodyPageColour};
        }
        Element* above = d.subAtTop ? static_cast<Element*>(addSub(mm(36), mm(46))) : addMemos();
        for (Piece p : d.chain) {
            Element* e = addPiece(p);
            e->shiftRelativeTo = above;
            pieces_.push_back(e);
            above = e;
        }
        QObject::connect(detail_, &Band::beforePrint, [this] { applyRow(); });
    }

    DBMemo* memo(ElementList* into, int m, Micro left, Micro top, Micro width) {
        auto* e =
            add<DBMemo>(into, QStringLiteral("MEMO%1").arg(m + 1), left, top, width, memoHeight);
        e->dataField = e->name;
        e->stretch = true;
        e->font = memoFont(g_.design, m);
        return e;
    }

    Region* addMemos() {
        regionA_ = add<Region>(detail_, QStringLiteral("memos"), mm(36), 0, mm(45), memoHeight);
        if (g_.design.outlineMemos) regionA_->outlineWeight = 0.5;
        memo(regionA_, 0, mm(36), 0, mm(24));
        if (g_.design.memo2) memo(regionA_, 1, mm(61), 0, mm(20));
        return regionA_;
    }

    SubReport* addSub(Micro left, Micro width) {
        sub_ = add<SubReport>(detail_, QStringLiteral("sub"), left, 0, width, subHeight);
        sub_->pipeline = &children_;
        const Design& d = g_.design;
        if (d.subTitleHeight > 0)
            field(
                sub_->addBand(BandKind::Title, QStringLiteral("subTitle"), toMm(d.subTitleHeight)),
                QStringLiteral("TTL"), mm(2), 0, mm(40));
        field(sub_->addBand(BandKind::Detail, QStringLiteral("subDetail"), toMm(d.subRowHeight)),
              QStringLiteral("TXT"), mm(2), 0, mm(40));
        return sub_;
    }

    Element* addPiece(Piece p) {
        switch (p) {
            case Piece::Shape:
                return add<Shape>(detail_, QStringLiteral("shape"), 0, 0, mm(90), mm(5));
            case Piece::Line: {
                auto* line = add<Line>(detail_, QStringLiteral("line"), mm(45), 0, mm(1), mm(5));
                line->position = Line::Position::Left;
                return line;
            }
            case Piece::Image: {
                auto* image = add<Image>(detail_, QStringLiteral("image"), 0, 0, mm(20), mm(5));
                image->picture = picture_;
                return image;
            }
            case Piece::Region:
                regionB_ =
                    add<Region>(detail_, QStringLiteral("region"), 0, 0, mm(60), regionHeight);
                regionB_->outlineWeight = 0.5;
                lowerMemo_ = memo(regionB_, 2, mm(2), mm(1), mm(40));
                return regionB_;
            case Piece::Sub:
                return addSub(0, mm(90));
        }
        return nullptr;
    }

    // Places the pieces as designed for the row about to print, in its colour.
    void applyRow() {
        const Row& row = g_.rows[std::size_t(rows_.field(QStringLiteral("ID")).asInteger() - 1)];
        const RowDesign design = designOf(g_.design, row);
        detail_->height = toMm(design.bandHeight);
        const QRgb colour = rowColour(row.id);
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            pieces_[i]->top = toMm(design.chain[i].top);
            pieces_[i]->height = toMm(design.chain[i].height);
            if (auto* shape = dynamic_cast<Shape*>(pieces_[i]))
                shape->fillColor = shape->outlineColor = colour;
            if (auto* line = dynamic_cast<Line*>(pieces_[i])) line->color = colour;
        }
        if (regionA_) regionA_->outlineColor = colour;
        if (regionB_) {
            regionB_->outlineColor = colour;
            lowerMemo_->top = regionB_->top + 1;
        }
        if (!sub_) return;
        db::Query& query = *children_.query();
        query.close();
        query.paramByName(QStringLiteral("PAI")).setInteger(row.id);
        query.open();
    }

    const Generated& g_;
    Pipeline& rows_;
    Pipeline& children_;
    QImage picture_;
    Band* detail_ = nullptr;
    Region* regionA_ = nullptr;
    Region* regionB_ = nullptr;
    DBMemo* lowerMemo_ = nullptr;
    SubReport* sub_ = nullptr;
    std::vector<Element*> pieces_;
    std::array<QStringList, 2> footerNames_;
    std::array<int, 2> footerPrints_{};
    int footerCalls_ = 0;
};

// ---------------------------------------------------------------------------
// What the checker expects of each text.

struct Seen {
    int page = 0;  // index
    Micro y = 0, h = 0;
};

struct TextInfo {
    int row = -1;     // index of the row whose detail band prints it
    int header = -1;  // the group run whose header it is
    int footer = -1;  // the group run whose footer it is
    int minCount = 1, maxCount = 1;
    std::vector<Seen> seen;  // where it printed, page by page
};

qint64 keyOf(int page, Micro y) {
    return qint64(page) * 1'000'000'000 + y;
}
qint64 keyOf(const Seen& s) {
    return keyOf(s.page, s.y);
}

struct Box {
    Micro x0, y0, x1, y1;
};

Box boxOf(const DrawOp& op) {
    return {std::min(op.x, op.x + op.w), std::min(op.y, op.y + op.h), std::max(op.x, op.x + op.w),
            std::max(op.y, op.y + op.h)};
}

bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

QString mmText(Micro v) {
    return QString::number(toMm(v), 'f', 3);
}

// What a page's body draws: a text or, with no text, a drawing.
struct BodyOp {
    Box box;
    QString text;
};

// The texts of a row's detail band, by what prints them.
struct RowTexts {
    QString top;  // at the band's top
    std::array<QStringList, 3> memos;
    QStringList sub;  // the sub-report's bands, title first
    QStringList all;  // these and the value
};

// The texts and drawings of one run, page by page, against what the design
// and the rows say should be there.
class Checker {
public:
    Checker(const Generated& g, const Document& document, TextMeasure& measure,
            const GeneratedLayout& layout)
        : g_(g), d_(g.design), doc_(document), estimate_(g.design, measure), layout_(layout) {
        expectTexts();
    }

    QStringList check() {
        for (int p = 0; p < doc_.pageCount(); ++p)
            readPage(p);
        collectContent();
        checkCounts();
        checkOrder();
        checkPieces();
        checkSums();
        checkPageNumbers();
        for (std::size_t r = 0; r < g_.runs.size(); ++r)
            checkGroup(int(r));
        checkHeaderEvents();
        checkRows();
        return failures_;
    }

private:
    // The first two failures of each kind ("[sums] ..."), so that one fault
    // repeated on every page does not hide the others.
    static constexpr int failuresPerKind = 2;

    void fail(int page, const QString& what) {
        if (++kinds_[what.section(u']', 0, 0)] > failuresPerKind) return;
        failures_ << (page >= 0 ? QStringLiteral("page %1: ").arg(page + 1) : QString()) + what;
    }

    const LevelDesign& level(int l) const { return d_.levels[std::size_t(l)]; }
    const Row& row(int i) const { return g_.rows[std::size_t(i)]; }
    const GroupRun& run(int r) const { return g_.runs[std::size_t(r)]; }

    // -- what should print -------------------------------------------------

    void expect(const QString& text, TextInfo info) {
        expected_.insert(text, info);
        units_.back() << text;
    }

    void expectTexts() {
        if (d_.title == Presence::Text) {
            units_.emplace_back();
            expect(QStringLiteral("TITLE"), {});
        }
        const int levels = int(d_.levels.size());
        for (int i = 0; i < int(g_.rows.size()); ++i) {
            int broken = 0;
            if (i > 0) {
                while (broken < levels &&
                       row(i).group[std::size_t(broken)] == row(i - 1).group[std::size_t(broken)])
                    ++broken;
                expectFooters(i - 1, broken);
            }
            for (int l = broken; l < levels; ++l)
                expectHeader(row(i).group[std::size_t(l)]);
            expectRow(i);
        }
        if (!g_.rows.empty()) expectFooters(int(g_.rows.size()) - 1, 0);
        if (d_.summary == Presence::Text) {
            units_.emplace_back();
            expect(QStringLiteral("SUMMARY"), {});
        }
    }

    void expectFooters(int lastRow, int downTo) {
        for (int l = int(d_.levels.size()) - 1; l >= downTo; --l) {
            if (level(l).footer != Presence::Text) continue;
            const int r = row(lastRow).group[std::size_t(l)];
            units_.emplace_back();
            TextInfo info;
            info.footer = r;
            expect(run(r).footer(), info);
        }
    }

    void expectHeader(int r) {
        const LevelDesign& lv = level(run(r).level);
        if (lv.header != Presence::Text) return;
        units_.emplace_back();
        TextInfo info;
        info.header = r;
        if (lv.reprintHeader) info.maxCount = INT_MAX;
        expect(run(r).header(), info);
    }

    void expectRow(int i) {
        const Row& r = row(i);
        units_.emplace_back();
        RowTexts& texts = rowTexts_.emplace_back();
        TextInfo info;
        info.row = i;
        texts.top = rowText(r.id);
        expect(texts.top, info);
        if (r.value) expect(valueText(r.id, *r.value), info);
        for (int m = 0; m < 3; ++m)
            for (int line = 0; line < r.memoLines[std::size_t(m)]; ++line) {
                texts.memos[std::size_t(m)] << memoLine(r.id, m, line);
                expect(texts.memos[std::size_t(m)].back(), memoLineInfo(i, m, line));
            }
        if (r.subRows > 0 && d_.subTitleHeight > 0) texts.sub << subTitle(r.id);
        for (int s = 0; s < r.subRows; ++s)
            texts.sub << subRow(r.id, s);
        for (const QString& band : std::as_const(texts.sub))
            expect(band, info);
        texts.all = units_.back();
    }

    // A static band's memo does not grow: it shows the lines its box holds
    // (at least one), those above the band's bottom, may show the one
    // crossing it (cut there), and none below.
    TextInfo memoLineInfo(int i, int memo, int line) const {
        TextInfo info;
        info.row = i;
        if (d_.dynamic) return info;
        const Micro lh = estimate_.lineHeight(memo), bottom = row(i).staticHeight;
        if (line >= std::max<Micro>(1, memoHeight / lh)) {
            info.minCount = info.maxCount = 0;
            return info;
        }
        if ((line + 1) * lh <= bottom) return info;
        info.minCount = 0;
        info.maxCount = line * lh < bottom ? 1 : 0;
        return info;
    }

    // -- reading the pages -------------------------------------------------

    void readPage(int p) {
        const Page& page = *doc_.page(p);
        pages_.emplace_back();
        std::vector<Box> texts;
        for (const DrawOp& op : page.ops()) {
            const Box box = boxOf(op);
            if (box.x0 < margin || box.x1 > pageSize - margin || box.y0 < margin ||
                box.y1 > pageSize - margin)
                fail(p, QStringLiteral("[margins] %1 outside the margins").arg(describe(page, op)));
            if (op.kind == OpKind::Text) {
                for (const Box& other : texts)
                    if (overlap(box, other))
                        fail(p, QStringLiteral("[overlap] %1 overlaps another text")
                                    .arg(describe(page, op)));
                texts.push_back(box);
                // The page's own characters, not a copy: the document
                // outlives the checker.
                const QStringView text = page.textOf(op);
                readText(p, QString::fromRawData(text.data(), text.size()), op, box);
            } else {
                readDrawing(p, op, box, page);
            }
        }
        const PageInfo& info = pages_.back();
        if (info.headerSums != 1)
            fail(p, QStringLiteral("[sums] %1 page header sums").arg(info.headerSums));
        if (!d_.hideSomeFooters && (info.footerSums != 1 || info.footerPages != 1))
            fail(p, QStringLiteral("[sums] the page footer printed %1 times").arg(info.footerSums));
    }

    QString describe(const Page& page, const DrawOp& op) const {
        static const char* kinds[] = {"text", "line", "box", "image"};
        QString what = QLatin1String(kinds[int(op.kind)]);
        if (op.kind == OpKind::Text) what += QStringLiteral(" \"%1\"").arg(page.textOf(op));
        const Box b = boxOf(op);
        return what + QStringLiteral(" (%1, %2)-(%3, %4)")
                          .arg(mmText(b.x0), mmText(b.y0), mmText(b.x1), mmText(b.y1));
    }

    void inStrip(int p, const QString& text, const Box& b, Micro top, Micro bottom) {
        if (b.y0 < top || b.y1 > bottom)
            fail(p, QStringLiteral("[body] \"%1\" outside its page band's strip").arg(text));
    }

    void inBody(int p, const QString& what, const Box& b) {
        if (b.y0 < bodyTop || b.y1 > bodyBottom)
            fail(p, QStringLiteral("[body] %1 at %2-%3 outside the body")
                        .arg(what, mmText(b.y0), mmText(b.y1)));
    }

    static int numberAfter(const QString& text, const QString& prefix) {
        return text.mid(prefix.size()).toInt();
    }

    void readText(int p, const QString& text, const DrawOp& op, const Box& box) {
        PageInfo& info = pages_.back();
        const QRgb colour = doc_.style(op.style).color;
        if (colour == footerPageColour) {
            inStrip(p, text, box, bodyBottom, pageSize - margin);
            ++info.footerPages;
            if (text != QString::number(p + 1))
                fail(p, QStringLiteral("[page number] the footer shows page %1").arg(text));
            return;
        }
        if (text.startsWith(QLatin1String("PH="))) {
            inStrip(p, text, box, margin, bodyTop);
            ++info.headerSums;
            info.headerSum = numberAfter(text, QStringLiteral("PH="));
            return;
        }
        if (text.startsWith(QLatin1String("PF="))) {
            inStrip(p, text, box, bodyBottom, pageSize - margin);
            ++info.footerSums;
            info.footerSum = numberAfter(text, QStringLiteral("PF="));
            return;
        }
        inBody(p, QStringLiteral("text \"%1\"").arg(text), box);
        info.body.push_back({box, text});
        const Seen seen{p, op.y, op.h};
        if (colour == bodyPageColour) {
            bodyPages_[keyOf(seen)] += 1;
            if (text != QString::number(p + 1))
                fail(p, QStringLiteral("[page number] a band on page %1 shows page %2")
                            .arg(p + 1)
                            .arg(text));
        } else if (text.startsWith(QLatin1String("GS="))) {
            groupSums_.insert(keyOf(seen), numberAfter(text, QStringLiteral("GS=")));
        } else if (text.startsWith(QLatin1String("SUM="))) {
            summarySums_.push_back(numberAfter(text, QStringLiteral("SUM=")));
        } else if (const auto expected = expected_.find(text); expected != expected_.end()) {
            expected->seen.push_back(seen);
        } else {
            fail(p, QStringLiteral("[texts] unexpected text \"%1\"").arg(text));
        }
    }

    void readDrawing(int p, const DrawOp& op, const Box& box, const Page& page) {
        if (op.kind == OpKind::Line && op.stroke == frameColour) {
            const bool footer = box.y0 >= bodyBottom;
            inStrip(p, QStringLiteral("rule"), box, footer ? bodyBottom : margin,
                    footer ? pageSize - margin : bodyTop);
            return;
        }
        inBody(p, describe(page, op), box);
        int id = 0;
        if (op.kind == OpKind::Line) id = int(op.stroke & 0xffffff);
        if (op.kind == OpKind::Rect) id = int((qAlpha(op.fill) ? op.fill : op.stroke) & 0xffffff);
        pages_.back().body.push_back({box, QString()});
        if (id == 0) return;
        const bool shape = op.kind == OpKind::Rect && qAlpha(op.fill);
        drawn_[id].push_back({p, box,
                              op.kind == OpKind::Line ? DrawnKind::Line
                              : shape                 ? DrawnKind::Shape
                                                      : DrawnKind::Outline});
    }

    // -- invariants over the run -------------------------------------------

    // The group run whose header `text` is, or -1.
    int headerOf(const QString& text) const {
        const auto found = expected_.constFind(text);
        return found == expected_.constEnd() ? -1 : found->header;
    }

    const std::vector<Seen>& seenOf(const QString& text) const {
        static const std::vector<Seen> none;
        const auto found = expected_.constFind(text);
        return found == expected_.constEnd() ? none : found->seen;
    }

    const Seen* first(const QString& text) const {
        const std::vector<Seen>& seen = seenOf(text);
        if (seen.empty()) return nullptr;
        return &*std::min_element(seen.begin(), seen.end(),
                                  [](const Seen& a, const Seen& b) { return keyOf(a) < keyOf(b); });
    }

    // Where a text printed as its band: for a group header, the last print
    // above the group's first row (copies printed before it are wrong, and
    // told as such), for any other text its first print.
    const Seen* printOf(const QString& text) const {
        const Seen* earliest = first(text);
        const int header = headerOf(text);
        const Seen* row = earliest && header >= 0 ? topOf(run(header).firstRow) : nullptr;
        if (!row) return earliest;
        const Seen* print = earliest;
        for (const Seen& s : seenOf(text))
            if (keyOf(s) < keyOf(*row) && keyOf(s) > keyOf(*print)) print = &s;
        return print;
    }

    void checkCounts() {
        for (auto it = expected_.constBegin(); it != expected_.constEnd(); ++it) {
            const std::vector<Seen>& seen = it->seen;
            const int n = int(seen.size());
            if (n >= it->minCount && n <= it->maxCount) continue;
            const int page = seen.empty() ? -1 : seen.back().page;
            if (it->maxCount == 0)
                fail(page,
                     QStringLiteral("[static band] \"%1\" printed below its band").arg(it.key()));
            else
                fail(page, QStringLiteral("[texts] \"%1\" printed %2 times").arg(it.key()).arg(n));
        }
    }

    // Bands print one after the other; a band's own texts (memo lines, a
    // sub-report's rows) print top to bottom.
    void checkOrder() {
        qint64 lastEnd = LLONG_MIN;
        QString lastText;
        for (const QStringList& unit : units_) {
            qint64 low = LLONG_MAX, high = LLONG_MIN;
            for (const QString& text : unit)
                if (const Seen* s = printOf(text)) {
                    low = std::min(low, keyOf(*s));
                    high = std::max(high, keyOf(*s));
                }
            if (low == LLONG_MAX) continue;
            if (low <= lastEnd)
                fail(int(low / 1'000'000'000),
                     QStringLiteral("[order] \"%1\" printed before the end of \"%2\"")
                         .arg(unit.front(), lastText));
            lastEnd = high;
            lastText = unit.front();
        }
        for (int i = 0; i < int(g_.rows.size()); ++i)
            checkRowOrder(i);
    }

    void checkRowOrder(int i) {
        const Seen* top = topOf(i);
        if (!top) return;
        const RowTexts& texts = rowTexts_[std::size_t(i)];
        for (const QStringList* stream :
             {&texts.memos[0], &texts.memos[1], &texts.memos[2], &texts.sub}) {
            qint64 last = keyOf(*top) - 1;
            for (const QString& text : *stream) {
                const Seen* s = first(text);
                if (!s) continue;
                if (keyOf(*s) <= last)
                    fail(s->page,
                         QStringLiteral("[order] \"%1\" printed above what comes before it")
                             .arg(text));
                last = keyOf(*s);
            }
        }
    }

    // Boxes and rules continue on the next page when they are cut, whole when
    // they fit a page.
    void checkPieces() {
        if (!d_.dynamic) return;
        const Micro room = freshRoom - allHeadersHeight(int(d_.levels.size())) - mm(1);
        for (const Row& r : g_.rows) {
            const auto found = drawn_.constFind(r.id);
            for (const auto& [piece, kind, index] : {std::tuple{Piece::Shape, DrawnKind::Shape, 0},
                                                     std::tuple{Piece::Line, DrawnKind::Line, 1}}) {
                if (!d_.has(piece)) continue;
                Micro total = 0;
                int parts = 0;
                if (found != drawn_.constEnd())
                    for (const Drawn& dr : *found)
                        if (dr.kind == kind) {
                            total += dr.box.y1 - dr.box.y0;
                            ++parts;
                        }
                const Micro height = r.pieceHeight[std::size_t(index)];
                const QString name =
                    piece == Piece::Shape ? QStringLiteral("box") : QStringLiteral("rule");
                if (total != height)
                    fail(-1, QStringLiteral("[drawings] the %1 of %2 printed %3 of its %4 mm")
                                 .arg(name, rowText(r.id), mmText(total), mmText(height)));
                else if (height <= room && parts > 1)
                    fail(-1, QStringLiteral("[kept whole] the %1 of %2 fits a page but was cut")
                                 .arg(name, rowText(r.id)));
            }
        }
    }

    // The height of the headers of the groups above `belowLevel`: what a
    // page may hold above a band besides the page header.
    Micro allHeadersHeight(int belowLevel) const {
        Micro h = 0;
        for (int l = 0; l < belowLevel; ++l)
            if (level(l).header != Presence::None) h += level(l).headerHeight;
        return h;
    }

    int valueOf(int i) const { return row(i).value.value_or(0); }

    void checkSums() {
        std::vector<qint64> started(pages_.size(), 0);
        for (int i = 0; i < int(g_.rows.size()); ++i)
            if (const Seen* s = topOf(i)) started[std::size_t(s->page)] += valueOf(i);
        qint64 total = 0;
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            const PageInfo& info = pages_[p];
            if (info.headerSums == 1 && info.headerSum != total)
                fail(int(p),
                     QStringLiteral("[sums] the page header shows %1, the rows before it %2")
                         .arg(info.headerSum)
                         .arg(total));
            total += started[p];
            if (info.footerSums == 1 && info.footerSum != total)
                fail(int(p), QStringLiteral("[sums] the page footer shows %1, the rows up to it %2")
                                 .arg(info.footerSum)
                                 .arg(total));
        }
        checkGroupSums();
        if (d_.summary != Presence::Text) return;
        if (summarySums_.size() != 1 || summarySums_.front() != total)
            fail(-1, QStringLiteral("[sums] the summary shows %1, the rows %2")
                         .arg(summarySums_.empty() ? -1 : summarySums_.front())
                         .arg(total));
    }

    void checkGroupSums() {
        int matched = 0;
        for (std::size_t r = 0; r < g_.runs.size(); ++r) {
            const GroupRun& gr = g_.runs[r];
            if (level(gr.level).footer != Presence::Text) continue;
            const Seen* f = first(gr.footer());
            if (!f) continue;
            const auto sum = groupSums_.constFind(keyOf(*f));
            qint64 expected = 0;
            for (int i = gr.firstRow; i <= gr.lastRow; ++i)
                expected += valueOf(i);
            if (sum == groupSums_.constEnd()) {
                fail(f->page, QStringLiteral("[sums] no sum beside \"%1\"").arg(gr.footer()));
                continue;
            }
            ++matched;
            if (*sum != expected)
                fail(f->page, QStringLiteral("[sums] \"%1\" shows %2, its rows %3")
                                  .arg(gr.footer())
                                  .arg(*sum)
                                  .arg(expected));
        }
        if (matched != groupSums_.size())
            fail(-1, QStringLiteral("[sums] %1 group sums beside no footer")
                         .arg(groupSums_.size() - matched));
    }

    void checkPageNumbers() {
        if (!d_.pageNumber) return;
        int total = 0;
        for (const int n : bodyPages_)
            total += n;
        for (int i = 0; i < int(g_.rows.size()); ++i) {
            const Seen* s = topOf(i);
            if (s && bodyPages_.value(keyOf(*s)) != 1)
                fail(s->page, QStringLiteral("[page number] %1 printed beside %2")
                                  .arg(bodyPages_.value(keyOf(*s)))
                                  .arg(rowTexts_[std::size_t(i)].top));
        }
        if (total != int(g_.rows.size()))
            fail(-1, QStringLiteral("[page number] %1 page numbers for %2 rows")
                         .arg(total)
                         .arg(g_.rows.size()));
    }

    // -- groups ------------------------------------------------------------

    bool contains(int r, int i) const { return i >= run(r).firstRow && i <= run(r).lastRow; }

    // The groups a text is part of: a row's, an inner group's header's, a
    // footer's own and its outer ones.
    std::vector<int> runsOf(const TextInfo& info) const {
        std::vector<int> runs;
        int first = info.row, levels = int(d_.levels.size());
        if (info.footer >= 0) {
            first = run(info.footer).firstRow;
            levels = run(info.footer).level + 1;
        } else if (info.header >= 0) {
            first = run(info.header).firstRow;
            levels = run(info.header).level;
        }
        if (first < 0) return runs;
        for (int l = 0; l < levels; ++l)
            runs.push_back(row(first).group[std::size_t(l)]);
        return runs;
    }

    // The topmost text of each group on each page it prints on: its rows,
    // its inner groups' headers and footers, its own footer; and the boxes
    // and rules of its rows, which may run on over pages without a text.
    void collectContent() {
        contentTops_.assign(g_.runs.size(), {});
        const auto note = [this](int r, int page, Micro y) {
            QHash<int, Micro>& tops = contentTops_[std::size_t(r)];
            const auto t = tops.find(page);
            if (t == tops.end() || *t > y) tops[page] = y;
        };
        for (const TextInfo& info : std::as_const(expected_))
            for (int r : runsOf(info))
                for (const Seen& s : info.seen)
                    note(r, s.page, s.y);
        for (int i = 0; i < int(g_.rows.size()); ++i) {
            const auto drawn = drawn_.constFind(row(i).id);
            if (drawn == drawn_.constEnd()) continue;
            for (const Drawn& d : *drawn)
                for (int r : row(i).group)
                    if (r >= 0) note(r, d.page, d.box.y0);
        }
    }

    void checkGroup(int r) {
        const GroupRun& gr = run(r);
        const LevelDesign& lv = level(gr.level);
        const QHash<int, Micro>& tops = contentTops_[std::size_t(r)];
        const Seen* firstRow = topOf(gr.firstRow);
        if (!firstRow) return;
        if (lv.newPage && gr.firstRow > 0) checkFreshPage(r, *firstRow);
        if (lv.keepTogether) checkKeptTogether(r, tops);
        if (lv.header != Presence::Text) return;
        const Seen* h = printOf(gr.header());
        if (!h) return;
        checkOrphan(r, *h, *firstRow);
        checkReprints(r, *h, tops);
    }

    // Above a new-page group's first row: only the page header and the
    // headers of the groups it is in.
    void checkFreshPage(int r, const Seen& firstRow) {
        const GroupRun& gr = run(r);
        const Micro limit = bodyTop + allHeadersHeight(int(d_.levels.size()));
        for (const BodyOp& op : pages_[std::size_t(firstRow.page)].body) {
            if (op.box.y0 >= firstRow.y) continue;
            const int header = headerOf(op.text);
            if (header >= 0 && contains(header, gr.firstRow)) continue;
            fail(firstRow.page,
                 QStringLiteral("[new page] group \"%1\" does not start a page: %2 above it")
                     .arg(gr.keyText, op.text.isEmpty() ? QStringLiteral("a drawing") : op.text));
            return;
        }
        if (firstRow.y > limit)
            fail(firstRow.page, QStringLiteral("[new page] group \"%1\" starts %2 mm down its page")
                                    .arg(gr.keyText, mmText(firstRow.y - bodyTop)));
    }

    // A group that fits a page prints on one page. (Inner groups that start
    // their own pages cannot be kept together.)
    void checkKeptTogether(int r, const QHash<int, Micro>& tops) {
        const GroupRun& gr = run(r);
        for (int l = gr.level + 1; l < int(d_.levels.size()); ++l)
            if (level(l).newPage) return;
        // The run's own bands and its inner groups', which follow it.
        Micro height = 0;
        for (int o = r; o < int(g_.runs.size()) && run(o).firstRow <= gr.lastRow; ++o) {
            const LevelDesign& lv = level(run(o).level);
            if (lv.header != Presence::None) height += lv.headerHeight;
            if (lv.footer != Presence::None) height += lv.footerHeight;
        }
        for (int i = gr.firstRow; i <= gr.lastRow; ++i)
            height += estimate_.band(row(i));
        if (height > freshRoom - allHeadersHeight(gr.level) - mm(1)) return;
        // (Its header stays with it by the orphan rule.)
        const QList<int> pages = tops.keys();
        if (pages.size() > 1)
            fail(*std::max_element(pages.begin(), pages.end()),
                 QStringLiteral("[keep together] group \"%1\" (%2 mm) split across pages")
                     .arg(gr.keyText, mmText(height)));
    }

    // A header is not left at the foot of a page, its first row on the next
    // one; it may only when an inner group must start a new page there.
    void checkOrphan(int r, const Seen& header, const Seen& firstRow) {
        const GroupRun& gr = run(r);
        if (firstRow.page <= header.page) return;
        for (int l = gr.level + 1; l < int(d_.levels.size()); ++l)
            if (level(l).newPage && gr.firstRow > 0) return;
        fail(header.page,
             QStringLiteral(
                 "[orphan header] \"%1\" at the foot of the page, its first row on the next")
                 .arg(gr.header()));
    }

    // A header prints again at the top of every page its group goes on to
    // (blank ones too, where a tall band continues), above all of the group
    // there, once a page; never before the group began nor after its last
    // page (but the one after it, where a blank part of its last band or an
    // empty footer may have gone).
    void checkReprints(int r, const Seen& firstHeader, const QHash<int, Micro>& tops) {
        const GroupRun& gr = run(r);
        const QList<int> pages = tops.keys();
        const int last = pages.isEmpty() ? -1 : *std::max_element(pages.begin(), pages.end());
        QHash<int, Micro> printed;
        for (const Seen& s : seenOf(gr.header())) {
            if (printed.contains(s.page)) {
                fail(s.page, QStringLiteral("[reprint] \"%1\" twice on the page").arg(gr.header()));
                continue;
            }
            printed.insert(s.page, s.y);
            if (keyOf(s) == keyOf(firstHeader)) continue;
            if (s.page <= firstHeader.page || !blankSince(last, s.page) ||
                tops.value(s.page, INT_MAX) < s.y)
                fail(s.page,
                     QStringLiteral("[reprint] \"%1\" where its group does not go on below it")
                         .arg(gr.header()));
        }
        if (!level(gr.level).reprintHeader) return;
        for (int p = firstHeader.page + 1; p <= last; ++p)
            if (!printed.contains(p) || printed.value(p) > tops.value(p, INT_MAX))
                fail(p, QStringLiteral("[reprint] group \"%1\" goes on without its header on top")
                            .arg(gr.keyText));
    }

    // Whether the pages after `last` and before `page` print nothing but
    // header copies: the blank end of a band taller than a page, or an empty
    // footer, that the group still goes on with.
    bool blankSince(int last, int page) const {
        for (int p = last + 1; p < page; ++p)
            for (const BodyOp& op : pages_[std::size_t(p)].body)
                if (headerOf(op.text) < 0) return false;
        return true;
    }

    void checkHeaderEvents() {
        for (int l = 0; l < int(d_.levels.size()); ++l) {
            if (level(l).header == Presence::None) continue;
            const auto runs = std::count_if(g_.runs.begin(), g_.runs.end(),
                                            [l](const GroupRun& gr) { return gr.level == l; });
            if (layout_.headerEvents[std::size_t(l)] != runs)
                fail(-1, QStringLiteral(
                             "[reprint] the level %1 header's events fired %2 times for %3 groups")
                             .arg(l + 1)
                             .arg(layout_.headerEvents[std::size_t(l)])
                             .arg(runs));
        }
    }

    // -- rows ----------------------------------------------------------------

    // Where the row's detail band printed its top.
    const Seen* topOf(int i) const { return first(rowTexts_[std::size_t(i)].top); }

    void checkRows() {
        const Micro room = freshRoom - allHeadersHeight(int(d_.levels.size())) - mm(1);
        for (int i = 0; i < int(g_.rows.size()); ++i) {
            const Seen* top = topOf(i);
            if (!top) continue;
            if (!d_.dynamic)
                checkStatic(i, *top);
            else if (estimate_.band(row(i)) <= room)
                checkWhole(i, *top);
            if (d_.hasSub()) checkSubBands(i);
        }
    }

    // Nothing a static band draws goes below its bottom.
    void checkStatic(int i, const Seen& top) {
        const Micro bottom = top.y + row(i).staticHeight;
        for (const QString& text : rowTexts_[std::size_t(i)].all)
            for (const Seen& s : seenOf(text))
                if (s.page != top.page || s.y + s.h > bottom)
                    fail(s.page,
                         QStringLiteral("[static band] \"%1\" below its band's bottom at %2")
                             .arg(text, mmText(bottom)));
        for (const Drawn& dr : drawn_.value(row(i).id))
            if (dr.page != top.page || dr.box.y1 > bottom)
                fail(dr.page,
                     QStringLiteral("[static band] a drawing of %1 below its band's bottom")
                         .arg(rowText(row(i).id)));
    }

    // A band that fits a page prints on one page.
    void checkWhole(int i, const Seen& top) {
        for (const QString& text : rowTexts_[std::size_t(i)].all)
            for (const Seen& s : seenOf(text))
                if (s.page != top.page) {
                    fail(s.page,
                         QStringLiteral(
                             "[kept whole] %1 (%2 mm) fits a page but continues on the next")
                             .arg(rowText(row(i).id), mmText(estimate_.band(row(i)))));
                    return;
                }
    }

    // A sub-report band that moves to the next page moves whole: it starts
    // right under the group headers printed again there (when they can be
    // seen, that is, have a text).
    void checkSubBands(int i) {
        for (const LevelDesign& l : d_.levels)
            if (l.reprintHeader && l.header == Presence::Empty) return;
        const QStringList& bands = rowTexts_[std::size_t(i)].sub;
        for (int b = 1; b < bands.size(); ++b) {
            const Seen* before = first(bands[b - 1]);
            const Seen* after = first(bands[b]);
            if (!before || !after || after->page == before->page) continue;
            const Micro top = bodyTop + headersAbove(*after);
            if (after->y != top)
                fail(after->page,
                     QStringLiteral(
                         "[kept whole] sub-report band \"%1\" split: it goes on at %2, not %3")
                         .arg(bands[b], mmText(after->y), mmText(top)));
        }
    }

    // The height of the group headers printed above `s` on its page.
    Micro headersAbove(const Seen& s) const {
        Micro height = 0;
        for (const BodyOp& op : pages_[std::size_t(s.page)].body) {
            const int header = op.box.y0 < s.y ? headerOf(op.text) : -1;
            if (header >= 0) height += level(run(header).level).headerHeight;
        }
        return height;
    }

    enum class DrawnKind : std::uint8_t { Shape, Line, Outline };
    struct Drawn {
        int page = 0;
        Box box;
        DrawnKind kind;
    };
    struct PageInfo {
        int headerSums = 0, footerSums = 0, footerPages = 0;
        qint64 headerSum = 0, footerSum = 0;
        std::vector<BodyOp> body;
    };

    const Generated& g_;
    const Design& d_;
    const Document& doc_;
    HeightEstimate estimate_;
    const GeneratedLayout& layout_;
    QStringList failures_;
    QHash<QString, int> kinds_;

    QHash<QString, TextInfo> expected_;
    std::vector<QStringList> units_;  // the texts of each band, in printing order
    std::vector<RowTexts> rowTexts_;

    std::vector<PageInfo> pages_;
    QHash<int, std::vector<Drawn>> drawn_;        // by row id
    QHash<qint64, int> bodyPages_;                // page numbers by place
    QHash<qint64, qint64> groupSums_;             // by place
    std::vector<QHash<int, Micro>> contentTops_;  // by group run, page
    std::vector<qint64> summarySums_;
};

// ---------------------------------------------------------------------------

QString summary(const Design& d) {
    auto presence = [](Presence p, Micro h) {
        return (p == Presence::None    ? QStringLiteral("-")
                : p == Presence::Empty ? QStringLiteral("empty ") + mmText(h)
                                       : mmText(h));
    };
    QStringList parts;
    for (const LevelDesign& l : d.levels)
        parts << QStringLiteral("group(%1%2%3 header %4 footer %5)")
                     .arg(l.newPage ? "newPage " : "", l.reprintHeader ? "reprint " : "",
                          l.keepTogether ? "keep " : "")
                     .arg(presence(l.header, l.headerHeight), presence(l.footer, l.footerHeight));
    QStringList chain;
    static const char* names[] = {"shape", "line", "image", "region", "sub"};
    for (Piece p : d.chain)
        chain << QLatin1String(names[int(p)]);
    parts << QStringLiteral("%1 detail%2%3%4 [%5]")
                 .arg(d.dynamic ? "dynamic" : "static", d.subAtTop ? " sub at top" : "",
                      d.memo2 ? " two memos" : "", d.pageNumber ? " page number" : "")
                 .arg(chain.join(u' '));
    parts << QStringLiteral("title %1 summary %2%3")
                 .arg(presence(d.title, d.titleHeight), presence(d.summary, d.summaryHeight),
                      d.hideSomeFooters ? " footer hidden on some pages" : "");
    return parts.join(QStringLiteral("; "));
}

struct GeneratedReports : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    db::Query rowQuery{QStringLiteral("Data_Base")};
    db::Query childQuery{QStringLiteral("Data_Base")};
    Pipeline rows{QStringLiteral("ppLinhas"), &rowQuery};
    Pipeline children{QStringLiteral("ppFilhas"), &childQuery};
    TextMeasure measure;

    GeneratedReports() {
        db::sqlite::registerOracleDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
        rowQuery.setSqlText(QStringLiteral(
            "SELECT ID, CHAVE1, CHAVE2, CAB1, CAB2, RTXT, VALOR, VTXT, MEMO1, MEMO2, MEMO3"
            " FROM LINHA ORDER BY ID"));
        childQuery.setSqlText(
            QStringLiteral("SELECT TXT, TTL FROM FILHA WHERE PAI = :PAI ORDER BY SEQ"));
    }

    // The pages of a failing run, as text, go to the file named by
    // GENERATED_REPORT_DUMP when it is set.
    static void writeDump(const Document& document) {
        const QString path = qEnvironmentVariable("GENERATED_REPORT_DUMP");
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) return;
        file.write(dumpDocument(document).toUtf8());
    }

    // Lays the report out and checks it; the failures, if any, go to the
    // test's output.
    bool passes(const Generated& g, const QString& name) {
        rowQuery.close();
        childQuery.close();
        scratch.run(fillSql(g));
        rowQuery.open();
        GeneratedLayout layout(g, rows, children);
        layout.report.printToDevices();
        const Document& document = *layout.report.document();
        const QStringList failures = Checker(g, document, measure, layout).check();
        if (failures.isEmpty()) return true;
        writeDump(document);
        ADD_FAILURE() << name.toStdString() << ", " << g.rows.size() << " rows, "
                      << document.pageCount() << " pages: " << summary(g.design).toStdString()
                      << "\n  " << failures.join(QStringLiteral("\n  ")).toStdString();
        return false;
    }
};

constexpr std::uint32_t firstSeed = 20240601;
constexpr int smallRuns = 300;

TEST_F(GeneratedReports, SmallRandomReportsKeepTheirInvariantsOnEveryPage) {
    for (int run = 0; run < smallRuns; ++run) {
        const std::uint32_t seed = firstSeed + std::uint32_t(run);
        if (!passes(generate(seed), QStringLiteral("run %1 (seed %2)").arg(run).arg(seed))) return;
    }
}

TEST_F(GeneratedReports, TenThousandRowsKeepTheirInvariantsOnEveryPage) {
    // Two group levels that start pages, one reprinting its header, two
    // memos, a page number, a sub-report, a rule and a box, and a page footer
    // hidden on some pages.
    const std::uint32_t seed = 20240575;
    const Generated g = generate(seed, 10'000);
    passes(g, QStringLiteral("10,000 rows (seed %1)").arg(seed));
}

}  // namespace
}  // namespace generated_report
