#pragma once

#include <QGlyphRun>
#include <QPointF>
#include <QRgb>
#include <vector>

class QPainter;

namespace reporting {

class Document;
class Page;
struct DrawOp;

// Replays the draw operations of a document's pages onto a painter: the one
// path by which the screen, the printer and PDF files show a page.
//
// A renderer belongs to one document and keeps a face per text style for the
// scale it last painted at, so painting many pages creates no fonts; styles
// the document gains later are picked up as they are used.
class PageRenderer {
public:
    explicit PageRenderer(const Document& document);
    ~PageRenderer();

    // Paints `page` with its top left corner at `origin` (device units),
    // `unitsPerMm` device units to the millimetre. Leaves pen, brush and
    // render hints as the page needed them.
    void paint(QPainter& painter, const Page& page, QPointF origin, double unitsPerMm);

private:
    struct StyleFont;

    void prepareFonts(double unitsPerMm);
    const StyleFont& fontOf(int style);
    void paintText(QPainter& painter, const Page& page, const DrawOp& op);
    void paintLine(QPainter& painter, const DrawOp& op);
    void paintRect(QPainter& painter, const DrawOp& op);
    void paintImage(QPainter& painter, const DrawOp& op) const;

    double x(int micro) const { return origin_.x() + micro * scale_; }
    double y(int micro) const { return origin_.y() + micro * scale_; }
    double length(int micro) const { return micro * scale_; }

    const Document& document_;
    std::vector<StyleFont> fonts_;
    // The scale the cached faces were made for.
    double fontUnitsPerMm_ = 0;
    // The current call's mapping from thousandths of a millimetre.
    QPointF origin_;
    double scale_ = 0;
    int currentStyle_ = -1;
    bool textPen_ = false;
    // Reused for every text, so drawing one allocates nothing.
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    QGlyphRun run_;
};

}  // namespace reporting
