#pragma once

class QPainter;
class QRectF;

namespace reporting {

class Document;
class Page;

// Draws `page` of `document` scaled into `target` (in the painter's
// coordinates): texts in their styles' fonts, lines, boxes and images, in
// drawing order. Fonts are sized for the painter's device, so that a page
// drawn at 100 % on a 96 dpi screen shows a millimetre as 96 / 25.4 pixels.
void paintPageOnScreen(QPainter& painter, const Document& document, const Page& page,
                       const QRectF& target);

}  // namespace reporting
