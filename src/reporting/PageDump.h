#pragma once

#include <QString>

namespace reporting {

class Document;
class Page;

// The page as text, one draw operation a line, positions in millimetres:
//   T 12.300 4.500 20.000 3.700 L "Fornecedor:" Arial 8 b
//   L 0.000 16.900 284.300 16.900 pen 0.265 #000000
//   R 270.800 36.000 13.800 4.700 fill #d7d7d7 pen 0.000
//   I 1.100 0.500 47.900 16.100 image 0 48x16
// so that layout can be checked without looking at pixels.
QString dumpPage(const Document& document, const Page& page);
// Every page, each headed by "page N (W x H)", then the outline.
QString dumpDocument(const Document& document);

}  // namespace reporting
