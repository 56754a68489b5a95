#pragma once

#include <QObject>
#include <QString>

#include "ElementList.h"

namespace reporting {

enum class BandKind : std::uint8_t {
    Title,
    PageHeader,  // in a sub-report: its header, printed once under the title
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,  // in a sub-report: its footer, printed once before the summary
    Summary,
};

// How tall a band prints: its own height, or as tall as its contents grew
// (or shrank, when a sub-report prints fewer rows than its box holds).
enum class PrintHeight : std::uint8_t { Static, Dynamic };

// A horizontal strip of a report printed at a point of the run: once, on
// every page, for every row or for every group. Its name is its objectName.
//
// beforePrint is emitted just before the band is laid out (a handler may
// hide the band or its elements, change texts, or reopen a sub-report's
// query); a band hidden then prints nothing and emits no afterPrint.
// afterPrint follows once the band is on its page; in a report with a band
// that stays with its rows, once it is laid out (its page is known when the
// next band comes).
class Band : public QObject, public ElementList {
    Q_OBJECT

public:
    Band(BandKind kind, const QString& name, double height);
    ~Band() override;

    BandKind kind() const { return kind_; }

    double height;  // millimetres
    PrintHeight printHeight = PrintHeight::Static;
    bool visible = true;
    // A band that does not fit the room left moves to the next page whole.
    // One that stays with its rows (a group's totals) keeps what it draws
    // above its sub-reports with the last line printed before it, and sends
    // only its sub-reports on to the next page when they find no room, each
    // whole when it fits on a page.
    bool staysWithRows = false;

signals:
    void beforePrint();
    void afterPrint();

private:
    BandKind kind_;
};

}  // namespace reporting
