#pragma once

#include <QDateTime>
#include <memory>
#include <unordered_map>

#include "TextMeasure.h"

class QImage;

namespace reporting {

class DBCalc;
class Document;
struct RunState;

// What the layout of one run shares between the bands it lays out.
struct LayoutContext {
    explicit LayoutContext(Document& document);

    // The document's index of `picture`, added once per run.
    std::uint32_t imageIndex(const QImage& picture);

    Document& document;
    TextMeasure measure;
    QDateTime printTime = QDateTime::currentDateTime();
    std::unordered_map<const DBCalc*, double> sums;
    // Where the body placed on the pages so far ends: what the page header
    // and footer show.
    std::shared_ptr<const RunState> placed;
    std::unordered_map<qint64, std::uint32_t> images;
    // Whether outline nodes are made, and the main report's group depth.
    bool outline = true;
    int outlineDepth = 0;
};

}  // namespace reporting
