#include "ViewerDevice.h"

#include "Document.h"

namespace reporting {

ViewerDevice::ViewerDevice(QObject* parent) : QObject(parent) {
}

ViewerDevice::~ViewerDevice() = default;

void ViewerDevice::begin(Document& source) {
    auto next = std::make_unique<Document>();
    emit runStarted(next.get());
    std::swap(document_, next);
    copyNewStylesAndImages(source);
}

void ViewerDevice::pageReady(const Document& source, int index) {
    if (!document_ || index < 0 || index >= source.pageCount()) return;
    // Styles and images first: a page that arrives may refer to new ones.
    copyNewStylesAndImages(source);
    // Pages come in order; any that were skipped are taken along.
    for (int i = document_->pageCount(); i <= index; ++i)
        document_->addPage(source.page(i));
}

void ViewerDevice::end(const Document& source, bool complete) {
    if (!document_) return;
    copyNewStylesAndImages(source);
    for (int i = document_->pageCount(); i < source.pageCount(); ++i)
        document_->addPage(source.page(i));
    for (std::size_t i = document_->outline().size(); i < source.outline().size(); ++i)
        document_->addOutline(source.outline()[i]);
    emit runEnded(complete);
    document_->finish();
}

void ViewerDevice::copyNewStylesAndImages(const Document& source) {
    // Styles are unique in the source, so adding them in order keeps their
    // indices.
    for (int i = document_->styleCount(); i < source.styleCount(); ++i)
        document_->styleIndex(source.style(i));
    for (int i = document_->imageCount(); i < source.imageCount(); ++i)
        document_->addImage(source.image(i));
}

}  // namespace reporting
