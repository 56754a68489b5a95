#pragma once

#include <QDateTime>
#include <functional>
#include <unordered_map>

#include "TextMeasure.h"

class QImage;

namespace reporting {

class DBCalc;
class Document;

// What the layout of one run shares between the bands it lays out.
struct LayoutContext {
    LayoutContext(Document& document, std::function<int()> pageNumber);

    // The document's index of `picture`, added once per run.
    std::uint32_t imageIndex(const QImage& picture);

    Document& document;
    TextMeasure measure;
    // The page being filled, from 1.
    std::function<int()> pageNumber;
    QDateTime printTime = QDateTime::currentDateTime();
    std::unordered_map<const DBCalc*, double> sums;
    std::unordered_map<qint64, std::uint32_t> images;
    // Whether outline nodes are made, and the main report's group depth.
    bool outline = true;
    int outlineDepth = 0;
};

}  // namespace reporting
