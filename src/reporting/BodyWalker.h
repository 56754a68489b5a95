#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "BandLayout.h"
#include "BlockSink.h"

namespace reporting {

class Band;
class DBCalc;
class Group;
class ReportBody;
struct LayoutContext;
struct RunState;

// Reads a report body's pipeline front to back and prints its bands in the
// order of a banded report:
//
//   title (the main report's page header comes first, from the pager)
//   header                          (a sub-report's, once)
//   for each row:
//     footers of the groups the row breaks, innermost first
//     headers of the groups it starts, outermost first
//     detail
//   footers of the open groups, innermost first
//   footer                          (a sub-report's, once)
//   summary
//
// A group breaks when its break field's value differs from the previous
// row's; the cursor then already stands on the new row, so a group footer
// reads the next group's first row (data sums keep the closed group's
// totals). Data sums add the row before its detail prints and go back to
// zero before the header of their reset group. A sub-report without rows
// prints nothing, title included.
//
// The main report's blocks carry the run's state (RunState) where it
// changes: a group that reprints its header is open for that from below its
// header to the end of its footer, and prints again the header as its group
// began; the page frame's sums count the rows whose detail came before.
class BodyWalker {
public:
    enum class Mode { Main, Child };

    BodyWalker(LayoutContext& context, const ReportBody& body, BlockSink& sink, Mode mode);

    // The whole body at once (sub-reports).
    void run();
    // Step by step (the main report): start, then step until it returns
    // false, then finish.
    void start();
    bool step();
    void finish();

private:
    std::optional<LayoutBlock> layOut(Band* band, const QString& outlineTitle = {});
    void place(Band* band, LayoutBlock block, Flow flow = Flow::Normal);
    void print(Band* band);
    void printHeader(const Group& group, std::size_t index, const QString& outlineTitle);
    void printFooter(std::size_t index);
    std::shared_ptr<const RunState> state();
    void startGroups(std::size_t from);
    void endGroups(std::size_t from);
    QVariant breakValue(const Group& group);
    QString breakText(const Group& group);
    void collectSums();
    void collectFrameSums();
    void addRowToSums();

    LayoutContext& context_;
    const ReportBody& body_;
    BlockSink& sink_;
    Mode mode_;
    BandLayout layout_;
    bool hasRows_ = false;
    bool firstRow_ = true;
    std::vector<QVariant> breakValues_;
    std::size_t openGroups_ = 0;
    std::vector<const DBCalc*> sums_;
    // The main report's: what marks the run's state on its blocks.
    bool tracksState_ = false;
    std::vector<const DBCalc*> frameSums_;
    std::vector<std::pair<std::size_t, std::shared_ptr<const LayoutBlock>>> repeated_;
    std::shared_ptr<const RunState> state_;
    bool stateChanged_ = true;
};

}  // namespace reporting
