/*
 * Collects the styles, images and pages of a run; styles and images are only appended, so an index
 * handed out stays valid.
 */
#include "Document.h"

#include <algorithm>
#include <stdexcept>

namespace reporting {

Document::Document(QObject* parent) : QObject(parent) {
}

Document::~Document() = default;

std::uint16_t Document::styleIndex(const TextStyle& style) {
    const auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found != styles_.end()) return std::uint16_t(found - styles_.begin());
    // With 65536 styles stored, a new one throws, as its index would wrap in 16 bits; known ones
    // are still found.
    if (styles_.size() > 0xffff) throw std::length_error("too many text styles in one document");
    styles_.push_back(style);
    return std::uint16_t(styles_.size() - 1);
}

std::uint32_t Document::addImage(const QImage& image) {
    images_.push_back(image);
    return std::uint32_t(images_.size() - 1);
}

void Document::addPage(std::shared_ptr<const Page> page) {
    pages_.push_back(std::move(page));
    // Emitted after the push, so a slot can read the page.
    emit pageAdded(int(pages_.size() - 1));
}

void Document::finish() {
    if (complete_) return;
    complete_ = true;
    emit finished();
}

}  // namespace reporting
