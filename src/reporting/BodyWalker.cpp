/*
 * Walks the rows of a report body and sends its bands, laid out one by one, to a sink. run calls
 * start, then step for row after row, then finish; step closes and opens groups where break values
 * change, adds the row to the sums and prints the detail band. The sums live in the shared
 * context, where BandLayout reads them as it draws, so the order of these steps decides what a
 * total shows. In the main report, snapshots of the open headers and the page bands' sums travel
 * with the blocks.
 */
#include "BodyWalker.h"

#include <algorithm>

#include "Band.h"
#include "BlockSink.h"
#include "Group.h"
#include "LayoutContext.h"
#include "Pipeline.h"
#include "Region.h"
#include "ReportBody.h"
#include "RunState.h"
#include "TextElements.h"
#include "db/Field.h"

namespace reporting {
namespace {

// Regions are searched at any depth, but sub-reports are not entered: the walker that prints one
// collects its sums.
void collectCalcs(const ElementList& list, std::vector<const DBCalc*>& into) {
    for (const auto& e : list.elements()) {
        if (e->kind() == ElementKind::DBCalc) into.push_back(static_cast<const DBCalc*>(e.get()));
        if (e->kind() == ElementKind::Region) collectCalcs(static_cast<const Region&>(*e), into);
    }
}

}  // namespace

BodyWalker::BodyWalker(LayoutContext& context, const ReportBody& body, BlockSink& sink, Mode mode)
    : context_(context), body_(body), sink_(sink), mode_(mode), layout_(context, body.pipeline) {
    collectSums();
    if (mode_ != Mode::Main) return;
    collectFrameSums();
    const auto& groups = body_.groups();
    // A snapshot holds only reprinted headers and page band sums, so none is taken when the report
    // has neither.
    tracksState_ =
        !frameSums_.empty() ||
        std::any_of(groups.begin(), groups.end(), [](const auto& g) { return g->reprintHeader; });
}

void BodyWalker::run() {
    start();
    while (step()) {
    }
    finish();
}

void BodyWalker::start() {
    Pipeline* pipeline = body_.pipeline;
    if (pipeline) pipeline->first();
    hasRows_ = pipeline && !pipeline->eof();
    // The context outlives this walker, and a sub-report is walked anew whenever its band is laid
    // out, so old totals must go first.
    for (const DBCalc* calc : sums_)
        context_.sums[calc] = 0;
    // A sub-report without rows prints no band at all, and finish makes the same test. The main
    // report still prints its title and summary.
    if (mode_ == Mode::Child && !hasRows_) return;
    // A sub-report's title introduces its rows: it goes on with the first.
    // The report's own title starts the first page, where keeping gains nothing.
    if (Band* title = body_.band(BandKind::Title)) {
        const Flow flow = mode_ == Mode::Child ? Flow::KeepWithFirstLine : Flow::Normal;
        if (std::optional<LayoutBlock> block = layOut(title)) place(title, std::move(*block), flow);
    }
    if (mode_ == Mode::Child) print(body_.band(BandKind::PageHeader));
}

bool BodyWalker::step() {
    Pipeline* pipeline = body_.pipeline;
    if (!hasRows_ || pipeline->eof()) return false;
    const auto& groups = body_.groups();
    std::vector<QVariant> values;
    values.reserve(groups.size());
    for (const auto& g : groups)
        values.push_back(breakValue(*g));
    if (firstRow_) {
        breakValues_ = values;
        startGroups(0);
    } else {
        std::size_t broken = 0;
        // The outermost change also breaks the groups inside it. Going from (A, 1) to (B, 1) stops
        // at broken = 0, so the inner group ends and starts again although its value is the same.
        while (broken < groups.size() && values[broken] == breakValues_[broken])
            ++broken;
        breakValues_ = values;
        if (broken < groups.size()) {
            // Footers print before startGroups resets the sums and before the new row is added, so
            // they total the rows of the group that ended.
            endGroups(broken);
            startGroups(broken);
        }
    }
    // Cleared only after startGroups, which uses it to spare the first groups a page break.
    firstRow_ = false;
    // Comes before the detail band, so that a running total printed there includes its own row.
    addRowToSums();
    print(body_.band(BandKind::Detail));
    pipeline->next();
    return !pipeline->eof();
}

void BodyWalker::finish() {
    if (mode_ == Mode::Child && !hasRows_) return;
    endGroups(0);
    if (mode_ == Mode::Child) print(body_.band(BandKind::PageFooter));
    print(body_.band(BandKind::Summary));
}

std::optional<LayoutBlock> BodyWalker::layOut(Band* band, const QString& outlineTitle) {
    if (!band) return std::nullopt;
    emit band->beforePrint();
    if (!band->visible) return std::nullopt;
    LayoutBlock block = layout_.layOut(*band);
    // startGroups set outlineDepth to the group's index plus one, so the outermost group's entry
    // gets depth 0.
    if (!outlineTitle.isNull()) block.addOutlineFirst(outlineTitle, context_.outlineDepth - 1);
    if (tracksState_) block.addState(0, state());
    return block;
}

void BodyWalker::place(Band* band, LayoutBlock block, Flow flow) {
    // Only a normal flow gives way; a title or group header goes on waiting for the line after it.
    if (flow == Flow::Normal && band->staysWithRows) flow = Flow::KeepWithPrevious;
    sink_.add(std::move(block), flow);
    emit band->afterPrint();
}

void BodyWalker::print(Band* band) {
    if (std::optional<LayoutBlock> block = layOut(band)) place(band, std::move(*block));
}

// The group is open for a reprint only below its header: a page break that
// the header itself causes does not print it twice.
void BodyWalker::printHeader(const Group& group, std::size_t index, const QString& outlineTitle) {
    std::optional<LayoutBlock> block = layOut(group.header(), outlineTitle);
    if (!block) return;
    if (tracksState_ && group.reprintHeader) {
        // layOut took the state at the header's top before this entry exists; the state added at
        // its bottom below includes it.
        repeated_.emplace_back(index, std::make_shared<const LayoutBlock>(block->drawingOnly()));
        stateChanged_ = true;
        block->addState(block->height, state());
    }
    place(group.header(), std::move(*block), Flow::KeepWithNext);
}

// The group stays open for a reprint through its footer, with the header as
// it printed; it closes where the footer ends.
void BodyWalker::printFooter(std::size_t index) {
    std::optional<LayoutBlock> block = layOut(body_.groups()[index]->footer());
    // Entries are added from outer to inner groups, so all from the first match on belong to
    // groups that end. With entries 0, 1 and 2, closing group 1 leaves only 0.
    const auto open = std::find_if(repeated_.begin(), repeated_.end(),
                                   [index](const auto& r) { return r.first >= index; });
    const bool closes = open != repeated_.end();
    if (closes) {
        repeated_.erase(open, repeated_.end());
        stateChanged_ = true;
    }
    if (!block) {
        if (closes) {
            // With no footer to carry the new state, an empty block marks where the group closes.
            LayoutBlock mark;
            mark.addState(0, state());
            sink_.add(std::move(mark));
        }
        return;
    }
    if (closes) block->addState(block->height, state());
    place(body_.groups()[index]->footer(), std::move(*block));
}

std::shared_ptr<const RunState> BodyWalker::state() {
    // Blocks share one snapshot until something in it changes. A change builds a new one, because
    // blocks already handed on still hold the old.
    if (!stateChanged_) return state_;
    auto state = std::make_shared<RunState>();
    for (const auto& [index, header] : repeated_)
        state->repeatedHeaders.push_back(header);
    for (const DBCalc* calc : frameSums_)
        state->frameSums.emplace_back(calc, context_.sums[calc]);
    state_ = std::move(state);
    stateChanged_ = false;
    return state_;
}

void BodyWalker::startGroups(std::size_t from) {
    const auto& groups = body_.groups();
    for (std::size_t i = from; i < groups.size(); ++i) {
        const Group& group = *groups[i];
        for (const DBCalc* calc : sums_)
            if (calc->resetGroup == &group) context_.sums[calc] = 0;
        stateChanged_ = stateChanged_ || !frameSums_.empty();
        // The page break comes before the keep and the keep before the header, so the kept range
        // begins with the header on the new page.
        if (group.newPage && !firstRow_) sink_.newPage();
        if (group.keepTogether) sink_.beginKeep();
        openGroups_ = i + 1;
        QString title;
        if (mode_ == Mode::Main) {
            context_.outlineDepth = int(openGroups_);
            if (context_.outline && group.outlineNode) title = breakText(group);
        }
        printHeader(group, i, title);
    }
}

void BodyWalker::endGroups(std::size_t from) {
    const auto& groups = body_.groups();
    // Inner groups close first, so each endKeep matches the latest beginKeep still open. It
    // follows the footer, which thus stays with its group.
    for (std::size_t i = openGroups_; i > from; --i) {
        printFooter(i - 1);
        if (groups[i - 1]->keepTogether) sink_.endKeep();
        openGroups_ = i - 1;
        if (mode_ == Mode::Main) context_.outlineDepth = int(openGroups_);
    }
}

QVariant BodyWalker::breakValue(const Group& group) {
    Pipeline* pipeline = group.pipeline ? group.pipeline : body_.pipeline;
    // Without an open field the value is invalid for row after row. Invalid values compare equal,
    // so such a group breaks only along with an outer one.
    if (!pipeline || !pipeline->active() || group.breakField.isEmpty()) return {};
    return pipeline->field(group.breakField).value();
}

// The break value as its field shows it, never null (an outline title).
QString BodyWalker::breakText(const Group& group) {
    Pipeline* pipeline = group.pipeline ? group.pipeline : body_.pipeline;
    // layOut reads a null title as no outline entry, so a group without a text returns an empty
    // string that is not null.
    if (!pipeline || !pipeline->active() || group.breakField.isEmpty()) return QLatin1String("");
    const QString text = pipeline->field(group.breakField).displayText();
    return text.isNull() ? QLatin1String("") : text;
}

void BodyWalker::collectSums() {
    for (Band* band : body_.allBands())
        collectCalcs(*band, sums_);
}

void BodyWalker::collectFrameSums() {
    for (BandKind kind : {BandKind::PageHeader, BandKind::PageFooter})
        if (const Band* band = body_.band(kind)) collectCalcs(*band, frameSums_);
}

void BodyWalker::addRowToSums() {
    stateChanged_ = stateChanged_ || !frameSums_.empty();
    for (const DBCalc* calc : sums_) {
        Pipeline* pipeline = calc->pipeline ? calc->pipeline : body_.pipeline;
        if (!pipeline || !pipeline->active() || calc->dataField.isEmpty()) continue;
        const db::Field& field = pipeline->field(calc->dataField);
        // A null adds nothing: rows of 10, null and 5 sum to 15.
        if (!field.isNull()) context_.sums[calc] += field.asFloat();
    }
}

}  // namespace reporting
