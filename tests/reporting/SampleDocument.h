#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace reporting {
class Device;
class Document;
}  // namespace reporting

// A few pages like the entry-invoice check's: a logo, a title, labels and
// values in several styles with Portuguese accents, rules, a filled box and
// a footer "Página N de M".
namespace sample {

constexpr int PageWidth = 297000;  // A4 landscape, in thousandths of a mm
constexpr int PageHeight = 210000;

// Lays page `number` of `pageCount` out into `document`.
void addPage(reporting::Document& document, int number, int pageCount);
// A complete document of `pageCount` pages with an outline node per page.
std::unique_ptr<reporting::Document> document(int pageCount);
// Feeds a ready document through `device` as a run would.
void print(reporting::Document& document, reporting::Device& device, bool complete = true);

// The standard output of `program`; `exitCode` gets its exit code.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr);
// The text of each page of a PDF file, as pdftotext lays it out.
QStringList pdfPages(const QString& fileName);
// The number of pages pdfinfo counts.
int pdfPageCount(const QString& fileName);

}  // namespace sample
