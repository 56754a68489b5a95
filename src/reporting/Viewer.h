#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>
#include <QString>
#include <vector>

class QPaintEvent;
class QResizeEvent;

namespace reporting {

class Document;
class Publisher;
class ViewerDevice;

enum class ZoomSetting { PageWidth, WholePage, Percentage };

// Shows the pages of a document on screen. Either attached to a report,
// whose runs it follows through its own screen device (the first page shows
// as soon as it is laid out, the others as they come), or given a ready
// document. Pages are stacked one under the other with DeadSpace pixels
// around them (continuous display), or shown one at a time in single-page
// display. The scroll bars scroll the stack in continuous display and the
// page on show in single-page display.
class Viewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    // Attaches the viewer's screen device to `report` (and detaches it from
    // the previous one). Generates nothing: the report's next run shows here.
    void setReport(Publisher* report);
    Publisher* report() const;
    // Shows `document`, which the caller keeps alive; it may still be
    // growing. The attached report's next run replaces it.
    void setDocument(Document* document);
    Document* document() const;

    // Navigation. Page numbers count from 1. A number below 1 shows the
    // first page; one beyond the last page shows the last page, or, while
    // pages are still being generated, is kept and shown when its page
    // arrives (the last page if the run ends short of it). Every call
    // raises pageChanged, so that listeners always see the page on show.
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void gotoPage(int pageNo);
    // The number of the page on show, or 0 when there is none.
    int absolutePageNo() const { return current_ + 1; }
    int pageCount() const;

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return zoomPercentage_; }
    // Held between 25 and 250; switches the setting to Percentage.
    void setZoomPercentage(int percentage);
    // Screen pixels per millimetre of the page, as shown now.
    double pixelsPerMm() const;

    bool singlePageOnly() const { return singlePageOnly_; }
    void setSinglePageOnly(bool single);
    int deadSpace() const { return deadSpace_; }
    void setDeadSpace(int pixels);
    QColor pageColor() const { return pageColor_; }
    void setPageColor(const QColor& color);

    // Prints the report through its print dialog, which offers the page on
    // show as the range, then shows that page again. Ignored without a report
    // or while pages are being generated.
    void print();
    bool isBusy() const;
    // One line describing the viewer's state: "Gerando página 3...",
    // "Página 2 de 10".
    QString status() const;

    // The vertical scroll positions at which the page on show starts (its
    // top edge with the dead space above it at the top of the view) and ends
    // (its bottom edge with the dead space below it at the bottom of the
    // view), within the scroll bar's range. In single-page display they are 0
    // and the scroll bar's maximum.
    int pageStartPosition() const;
    int pageEndPosition() const;

    // Where page `index` (from 0) lies in viewport coordinates; empty when
    // it is not laid out (single-page display: any page but the one on show).
    QRect pageRect(int index) const;

signals:
    void pageChanged(int pageNo);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void attachDocument(Document* document);
    void documentPageAdded(int index);
    void documentFinished();
    void showPage(int index);
    void followPendingPage();
    void trackPageOnShow();
    void updateStatus();

    void relayout();
    double computeScale() const;
    QSize pageSize(int index) const;
    int contentWidth() const;
    int pageLeft(int width) const;
    void appendPageTop(int index);
    void updateScrollBars();
    void scrollToPageTop(int index);

    QPointer<Publisher> report_;
    ViewerDevice* device_;
    QPointer<Document> document_;
    bool interrupted_ = false;  // the last run ended incomplete

    int current_ = -1;  // index of the page on show
    int pending_ = 0;   // page number asked for before it arrived; 0 none
    bool navigating_ = false;

    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    bool singlePageOnly_ = false;
    int deadSpace_ = 30;
    QColor pageColor_ = Qt::white;

    double scale_ = 0;           // pixels per thousandth of a millimetre
    int widestPage_ = 0;         // in thousandths of a millimetre
    int tallestPage_ = 0;        // idem
    std::vector<int> pageTops_;  // continuous display: top of each page, in pixels
    QString lastStatus_;
};

}  // namespace reporting
