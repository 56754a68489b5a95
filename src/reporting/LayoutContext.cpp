/*
 * Gives each picture an index in the document, keyed by QImage::cacheKey(), so copies sharing
 * pixel data reuse one entry while equal pictures loaded separately do not.
 */
#include "LayoutContext.h"

#include <QImage>

#include "Document.h"

namespace reporting {

LayoutContext::LayoutContext(Document& document) : document(document) {
}

std::uint32_t LayoutContext::imageIndex(const QImage& picture) {
    const auto known = images.find(picture.cacheKey());
    if (known != images.end()) return known->second;
    const std::uint32_t index = document.addImage(picture);
    images.emplace(picture.cacheKey(), index);
    return index;
}

}  // namespace reporting
