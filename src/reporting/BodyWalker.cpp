#include "BodyWalker.h"

#include "Band.h"
#include "BlockSink.h"
#include "Group.h"
#include "LayoutContext.h"
#include "Pipeline.h"
#include "Region.h"
#include "ReportBody.h"
#include "TextElements.h"
#include "db/Field.h"

namespace reporting {
namespace {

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
    for (const DBCalc* calc : sums_)
        context_.sums[calc] = 0;
    if (mode_ == Mode::Child && !hasRows_) return;
    print(body_.band(BandKind::Title));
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
        while (broken < groups.size() && values[broken] == breakValues_[broken])
            ++broken;
        breakValues_ = values;
        if (broken < groups.size()) {
            endGroups(broken);
            startGroups(broken);
        }
    }
    firstRow_ = false;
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

std::vector<LayoutBlock> BodyWalker::repeatedHeaders() {
    std::vector<LayoutBlock> blocks;
    for (std::size_t i = 0; i < openGroups_; ++i) {
        Band* header = body_.groups()[i]->header();
        if (!header || !body_.groups()[i]->reprintHeader) continue;
        emit header->beforePrint();
        if (!header->visible) continue;
        blocks.push_back(layout_.layOut(*header));
        emit header->afterPrint();
    }
    return blocks;
}

void BodyWalker::print(Band* band, const QString& outlineTitle) {
    if (!band) return;
    emit band->beforePrint();
    if (!band->visible) return;
    LayoutBlock block = layout_.layOut(*band);
    if (!outlineTitle.isNull()) block.addOutline(outlineTitle, context_.outlineDepth - 1, 0);
    sink_.add(std::move(block));
    emit band->afterPrint();
}

void BodyWalker::startGroups(std::size_t from) {
    const auto& groups = body_.groups();
    for (std::size_t i = from; i < groups.size(); ++i) {
        const Group& group = *groups[i];
        for (const DBCalc* calc : sums_)
            if (calc->resetGroup == &group) context_.sums[calc] = 0;
        if (group.newPage && !firstRow_) sink_.newPage();
        if (group.keepTogether) sink_.beginKeep();
        openGroups_ = i + 1;
        QString title;
        if (mode_ == Mode::Main) {
            context_.outlineDepth = int(openGroups_);
            if (context_.outline && group.outlineNode) title = breakText(group);
        }
        print(group.header(), title);
    }
}

void BodyWalker::endGroups(std::size_t from) {
    const auto& groups = body_.groups();
    for (std::size_t i = openGroups_; i > from; --i) {
        const Group& group = *groups[i - 1];
        print(group.footer());
        if (group.keepTogether) sink_.endKeep();
        openGroups_ = i - 1;
        if (mode_ == Mode::Main) context_.outlineDepth = int(openGroups_);
    }
}

QVariant BodyWalker::breakValue(const Group& group) {
    Pipeline* pipeline = group.pipeline ? group.pipeline : body_.pipeline;
    if (!pipeline || !pipeline->active() || group.breakField.isEmpty()) return {};
    return pipeline->field(group.breakField).value();
}

// The break value as its field shows it, never null (an outline title).
QString BodyWalker::breakText(const Group& group) {
    Pipeline* pipeline = group.pipeline ? group.pipeline : body_.pipeline;
    if (!pipeline || !pipeline->active() || group.breakField.isEmpty()) return QLatin1String("");
    const QString text = pipeline->field(group.breakField).displayText();
    return text.isNull() ? QLatin1String("") : text;
}

void BodyWalker::collectSums() {
    for (Band* band : body_.allBands())
        collectCalcs(*band, sums_);
}

void BodyWalker::addRowToSums() {
    for (const DBCalc* calc : sums_) {
        Pipeline* pipeline = calc->pipeline ? calc->pipeline : body_.pipeline;
        if (!pipeline || !pipeline->active() || calc->dataField.isEmpty()) continue;
        const db::Field& field = pipeline->field(calc->dataField);
        if (!field.isNull()) context_.sums[calc] += field.asFloat();
    }
}

}  // namespace reporting
