/*
 * Writes laid-out pages as plain text, one line for each draw operation, so that two layouts can
 * be compared as strings. dumpDocument() heads each page and appends the outline, dumpPage() walks
 * the operations in drawing order, and dumpOp() formats one by its kind, looking up styles and
 * images in the document and texts in the page.
 */
#include "PageDump.h"

#include <QColor>
#include <QTextStream>

#include "Document.h"
#include "Page.h"

namespace reporting {
namespace {

QString mm(Micro v) {
    // Three decimals show a single Micro, as a millimetre has 1000 of them.
    return QString::number(toMm(v), 'f', 3);
}

QString box(const DrawOp& op) {
    return QStringList{mm(op.x), mm(op.y), mm(op.w), mm(op.h)}.join(u' ');
}

QString colour(QRgb rgb) {
    // Opaque colours print as #rrggbb; others put the alpha first, so half-transparent red is
    // #80ff0000.
    return QColor::fromRgba(rgb).name(qAlpha(rgb) == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QChar alignLetter(Align align) {
    switch (align) {
        case Align::Left:
            return u'L';
        case Align::Right:
            return u'R';
        case Align::Center:
            return u'C';
    }
    return u'?';
}

QString styleText(const TextStyle& s) {
    QString text = s.family + u' ' + QString::number(s.points);
    // One space serves both letters: bold italic gives "Arial 8 bi".
    if (s.bold || s.italic) text += u' ';
    if (s.bold) text += u'b';
    if (s.italic) text += u'i';
    if (s.color != 0xff000000) text += u' ' + colour(s.color);
    return text;
}

QString quoted(QStringView text) {
    QString q = text.toString();
    // Backslashes are doubled first; done later, this would also double those added before quotes.
    q.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // Keeps a text with a line break on one line of the dump.
    q.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + q + u'"';
}

QString dumpOp(const Document& document, const Page& page, const DrawOp& op) {
    switch (op.kind) {
        case OpKind::Text:
            // The arg() taking several strings fills all places in one pass, so a "%1" inside a
            // report's text stays as it is.
            return QStringLiteral("T %1 %2 %3 %4")
                .arg(box(op), alignLetter(op.align), quoted(page.textOf(op)),
                     styleText(document.style(op.style)));
        case OpKind::Line:
            // Lines print their end point, not their extent: x 10 and w 5 give 10.000 and 15.000.
            return QStringLiteral("L %1 %2 %3 %4 pen %5 %6")
                .arg(mm(op.x), mm(op.y), mm(op.x + op.w), mm(op.y + op.h), mm(op.pen),
                     colour(op.stroke));
        case OpKind::Rect: {
            // A fill with alpha 0 is not painted, whatever its other channels hold.
            const QString fill = qAlpha(op.fill) ? colour(op.fill) : QStringLiteral("none");
            return QStringLiteral("R %1 fill %2 pen %3 %4")
                .arg(box(op), fill, mm(op.pen), colour(op.stroke));
        }
        case OpKind::Image: {
            const QImage& image = document.image(int(op.image));
            // The last two numbers are the picture's own pixels; the box gives its size on the
            // page.
            return QStringLiteral("I %1 image %2 %3x%4")
                .arg(box(op))
                .arg(op.image)
                .arg(image.width())
                .arg(image.height());
        }
    }
    return {};
}

}  // namespace

QString dumpPage(const Document& document, const Page& page) {
    QString text;
    for (const DrawOp& op : page.ops())
        text += dumpOp(document, page, op) + u'\n';
    return text;
}

QString dumpDocument(const Document& document) {
    QString text;
    for (int i = 0; i < document.pageCount(); ++i) {
        const Page& page = *document.page(i);
        text += QStringLiteral("page %1 (%2 x %3)\n")
                    .arg(page.number())
                    .arg(mm(page.width()), mm(page.height()));
        text += dumpPage(document, page);
    }
    if (!document.outline().empty()) text += QStringLiteral("outline\n");
    // Each level indents by two spaces, and node.page counts from 0, so a level 1 node with page 2
    // reads "-> page 3" after two spaces.
    for (const OutlineNode& node : document.outline())
        text += QString(node.level * 2, u' ') + quoted(node.title) +
                QStringLiteral(" -> page %1\n").arg(node.page + 1);
    return text;
}

}  // namespace reporting
