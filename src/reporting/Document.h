#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "Page.h"

namespace reporting {

// An entry of the document's outline: a page or a group, on its level (0 top).
struct OutlineNode {
    QString title;
    int page = 0;  // index of the page it leads to
    int level = 0;
};

// The pages of one run of a report, as they are laid out: the text styles
// and images they refer to, and the outline. Pages arrive one by one
// (pageAdded) until the run is complete (finished); readers may show the
// pages they have meanwhile.
class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // The index of `style`, added on first use.
    std::uint16_t styleIndex(const TextStyle& style);
    const TextStyle& style(int index) const { return styles_.at(std::size_t(index)); }
    int styleCount() const { return int(styles_.size()); }

    std::uint32_t addImage(const QImage& image);
    const QImage& image(int index) const { return images_.at(std::size_t(index)); }
    int imageCount() const { return int(images_.size()); }

    void addPage(std::shared_ptr<const Page> page);
    int pageCount() const { return int(pages_.size()); }
    std::shared_ptr<const Page> page(int index) const { return pages_.at(std::size_t(index)); }

    void addOutline(OutlineNode node) { outline_.push_back(std::move(node)); }
    const std::vector<OutlineNode>& outline() const { return outline_; }

    // No page follows.
    void finish();
    bool isComplete() const { return complete_; }

signals:
    void pageAdded(int index);
    void finished();

private:
    std::vector<TextStyle> styles_;
    std::vector<QImage> images_;
    std::vector<std::shared_ptr<const Page>> pages_;
    std::vector<OutlineNode> outline_;
    bool complete_ = false;
};

}  // namespace reporting
