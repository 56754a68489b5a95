#pragma once

// Random banded reports for the layout invariant test: a design (groups,
// detail band, title and summary) and its rows, drawn from a seeded
// generator with integer arithmetic only, so that a run index always gives
// the same report on every machine. Lengths are in thousandths of a
// millimetre, as the engine's.
#include <QString>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "reporting/Units.h"

namespace generated_report {

using reporting::Micro;

constexpr Micro mm(int millimetres) {
    return millimetres * 1000;
}

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 engine_;
};

enum class Presence : std::uint8_t { None, Empty, Text };

struct LevelDesign {
    bool newPage = false;
    bool reprintHeader = false;
    bool keepTogether = false;
    Presence header = Presence::None;
    Presence footer = Presence::None;
    Micro headerHeight = 0;
    Micro footerHeight = 0;
};

// What hangs under the detail band's top row, each piece under the one
// before and shifted by as much as that one grew.
enum class Piece : std::uint8_t { Shape, Line, Image, Region, Sub };

struct Design {
    std::vector<LevelDesign> levels;  // outermost first
    bool dynamic = true;
    // The sub-report sits in the top row, in place of the memos' region.
    bool subAtTop = false;
    bool memo2 = false;
    bool pageNumber = false;
    bool outlineMemos = false;                  // the region holding the memos has an outline
    std::array<double, 3> memoPoints{8, 7, 8};  // memo 1, memo 2, the lower region's memo
    std::vector<Piece> chain;
    Micro subTitleHeight = 0;  // 0: the sub-report has no title band
    Micro subRowHeight = 0;
    Presence title = Presence::None;
    Presence summary = Presence::None;
    Micro titleHeight = 0;
    Micro summaryHeight = 0;
    // The page footer's handler hides it on every third page, from the second.
    bool hideSomeFooters = false;

    bool has(Piece piece) const {
        for (Piece p : chain)
            if (p == piece) return true;
        return false;
    }
    bool hasSub() const { return subAtTop || has(Piece::Sub); }
};

struct Row {
    int id = 0;                        // from 1
    std::array<QString, 2> key;        // group break values, null for NULL
    std::array<int, 2> group{-1, -1};  // index of its group run per level
    std::optional<int> value;
    std::array<int, 3> memoLines{};  // memo 1, memo 2, the lower region's memo
    int subRows = 0;
    std::array<Micro, 3> pieceHeight{};  // shape, line, image
    Micro extra = 0;                     // band height below the lowest element (dynamic)
    Micro staticHeight = 0;
};

// Consecutive rows sharing a group's break value (and the outer ones').
struct GroupRun {
    int level = 0;
    int firstRow = 0, lastRow = 0;  // indexes into the rows
    QString keyText;                // "A003", "A003.B002", "null" for NULL
    QString header() const { return u'H' + keyText; }
    QString footer() const { return u'F' + keyText; }
};

struct Generated {
    Design design;
    std::vector<Row> rows;
    std::vector<GroupRun> runs;  // in printing order of their headers
};

inline QString rowText(int id) {
    return QStringLiteral("R%1").arg(id, 5, 10, QLatin1Char('0'));
}
inline QString valueText(int id, int value) {
    return rowText(id) + QStringLiteral(".V%1").arg(value);
}
// Memo 0 prints "M" lines, memo 1 "N" lines, the lower region's memo "Q" lines.
inline QString memoLine(int id, int memo, int line) {
    static constexpr char letters[] = "MNQ";
    return rowText(id) + u'.' + QLatin1Char(letters[memo]) +
           QStringLiteral("%1").arg(line + 1, 2, 10, QLatin1Char('0'));
}
inline QString subTitle(int id) {
    return QStringLiteral("S%1.T").arg(id, 5, 10, QLatin1Char('0'));
}
inline QString subRow(int id, int seq) {
    return QStringLiteral("S%1.%2").arg(id, 5, 10, QLatin1Char('0')).arg(seq + 1);
}

namespace detail {

inline Micro pieceLength(Random& rnd) {
    return rnd.chance(8) ? rnd.between(mm(75), mm(150)) : rnd.between(mm(2), mm(15));
}

inline LevelDesign randomLevel(Random& rnd) {
    LevelDesign level;
    level.newPage = rnd.chance(40);
    level.reprintHeader = rnd.chance(50);
    level.keepTogether = rnd.chance(50);
    const int header = rnd.below(10);
    level.header = header == 0 ? Presence::None : header == 1 ? Presence::Empty : Presence::Text;
    level.headerHeight =
        level.header == Presence::Text ? rnd.between(mm(4), mm(15)) : rnd.between(0, mm(8));
    const int footer = rnd.below(10);
    level.footer = footer < 2 ? Presence::None : footer < 4 ? Presence::Empty : Presence::Text;
    level.footerHeight =
        level.footer == Presence::Text ? rnd.between(mm(4), mm(10)) : rnd.between(0, mm(8));
    return level;
}

inline Presence randomPresence(Random& rnd) {
    const int p = rnd.below(4);
    return p == 0 ? Presence::None : p == 1 ? Presence::Empty : Presence::Text;
}

inline std::vector<Piece> randomChain(Random& rnd, const Design& d) {
    std::vector<Piece> chain;
    const std::vector<Piece> all =
        d.dynamic
            ? std::vector<Piece>{Piece::Shape, Piece::Line, Piece::Image, Piece::Region, Piece::Sub}
            : std::vector<Piece>{Piece::Shape, Piece::Line};
    for (Piece p : all)
        if (rnd.chance(40) && !(p == Piece::Sub && d.subAtTop)) chain.push_back(p);
    for (std::size_t i = chain.size(); i > 1; --i)
        std::swap(chain[i - 1], chain[std::size_t(rnd.below(int(i)))]);
    return chain;
}

inline Design randomDesign(Random& rnd) {
    Design d;
    const int levels = rnd.below(10) < 2 ? 0 : rnd.chance(50) ? 1 : 2;
    for (int i = 0; i < levels; ++i)
        d.levels.push_back(randomLevel(rnd));
    d.dynamic = rnd.chance(70);
    d.subAtTop = d.dynamic && rnd.chance(15);
    d.memo2 = !d.subAtTop && rnd.chance(50);
    d.pageNumber = rnd.chance(50);
    d.outlineMemos = !d.subAtTop && rnd.chance(30);
    d.memoPoints[0] = rnd.between(7, 9);
    d.memoPoints[1] = d.memoPoints[0] - 1;  // side by side in another size
    d.memoPoints[2] = rnd.between(7, 9);
    d.chain = randomChain(rnd, d);
    if (d.hasSub()) {
        d.subTitleHeight = rnd.chance(70) ? rnd.between(mm(4), mm(7)) : 0;
        d.subRowHeight = rnd.between(mm(4), mm(8));
    }
    d.title = randomPresence(rnd);
    d.titleHeight = d.title == Presence::Text ? rnd.between(mm(4), mm(20)) : rnd.between(0, mm(10));
    d.summary = randomPresence(rnd);
    d.summaryHeight =
        d.summary == Presence::Text ? rnd.between(mm(4), mm(12)) : rnd.between(0, mm(10));
    d.hideSomeFooters = rnd.chance(20);
    return d;
}

inline int memoLineCount(Random& rnd, int percentEmpty) {
    if (rnd.chance(percentEmpty)) return 0;
    return rnd.chance(8) ? rnd.between(15, 40) : rnd.between(1, 6);
}

inline Row randomRow(Random& rnd, const Design& d, int id) {
    Row row;
    row.id = id;
    if (!rnd.chance(15)) row.value = rnd.between(0, 99);
    row.memoLines[0] = d.subAtTop ? 0 : memoLineCount(rnd, 15);
    row.memoLines[1] = d.memo2 ? memoLineCount(rnd, 25) : 0;
    row.memoLines[2] = d.has(Piece::Region) ? memoLineCount(rnd, 20) : 0;
    if (d.hasSub() && !rnd.chance(30))
        row.subRows = rnd.chance(8) ? rnd.between(12, 25) : rnd.between(1, 4);
    for (Micro& h : row.pieceHeight)
        h = pieceLength(rnd);
    row.extra = rnd.between(0, mm(3));
    row.staticHeight = rnd.between(mm(4), mm(25));
    return row;
}

// A break value, or NULL (at most once among a parent's groups, never next to
// another NULL).
inline QString randomKey(Random& rnd, QChar letter, int index, bool& nullUsed) {
    if (!nullUsed && rnd.chance(10)) {
        nullUsed = true;
        return {};
    }
    return letter + QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'));
}

inline QString keyText(const QString& key) {
    return key.isNull() ? QStringLiteral("null") : key;
}

struct RowMaker {
    Random& rnd;
    Generated& g;
    int rowCount;

    bool full() const { return int(g.rows.size()) >= rowCount; }

    // A run of `level` named `keyPath`, with its inner runs and rows.
    void addRun(int level, const QString& keyPath, std::array<QString, 2> keys) {
        const int size = level == 0 ? rnd.between(1, 8) : rnd.between(1, 4);
        GroupRun run;
        run.level = level;
        run.firstRow = int(g.rows.size());
        run.keyText = keyPath;
        const std::size_t index = g.runs.size();
        g.runs.push_back(run);
        const bool inner = level + 1 < int(g.design.levels.size());
        bool nullUsed = false;
        for (int i = 0; i < size && !full(); ++i) {
            if (!inner) {
                addRow(keys);
                continue;
            }
            keys[std::size_t(level + 1)] = randomKey(rnd, u'B', i, nullUsed);
            addRun(level + 1, keyPath + u'.' + keyText(keys[std::size_t(level + 1)]), keys);
        }
        g.runs[index].lastRow = int(g.rows.size()) - 1;
    }

    void addRow(const std::array<QString, 2>& keys) {
        Row row = randomRow(rnd, g.design, int(g.rows.size()) + 1);
        row.key = keys;
        g.rows.push_back(row);
    }

    void make() {
        if (g.design.levels.empty()) {
            while (!full())
                addRow({});
            return;
        }
        bool nullUsed = false;
        for (int i = 0; !full(); ++i) {
            std::array<QString, 2> keys;
            keys[0] = randomKey(rnd, u'A', i, nullUsed);
            addRun(0, keyText(keys[0]), keys);
        }
        for (std::size_t r = 0; r < g.runs.size(); ++r)
            for (int i = g.runs[r].firstRow; i <= g.runs[r].lastRow; ++i)
                g.rows[std::size_t(i)].group[std::size_t(g.runs[r].level)] = int(r);
    }
};

}  // namespace detail

// A random report of `rowCount` rows (0: a small random number of them).
inline Generated generate(std::uint32_t seed, int rowCount = 0) {
    Random rnd(seed);
    Generated g;
    g.design = detail::randomDesign(rnd);
    if (rowCount == 0) rowCount = rnd.between(3, 40);
    detail::RowMaker{rnd, g, rowCount}.make();
    return g;
}

}  // namespace generated_report
