/*
 * Picks the message for a run that printed nothing by which ends of its page range are open, and
 * stores it in std::runtime_error as UTF-8.
 */
#include "NoPagesError.h"

#include <QCoreApplication>
#include <QString>

namespace reporting {
namespace {

QString messageFor(PageRange range) {
    // Must come first: {0, 0} also has equal ends and would be reported as page 0.
    if (range.isAll())
        return QCoreApplication::translate("reporting::NoPagesError",
                                           "O relatório não tem páginas para imprimir.");
    if (range.from == range.to)
        return QCoreApplication::translate("reporting::NoPagesError",
                                           "O relatório não tem a página %1.")
            .arg(range.from);
    if (range.to <= 0)
        return QCoreApplication::translate("reporting::NoPagesError",
                                           "O relatório não tem páginas a partir da página %1.")
            .arg(range.from);
    // An open start reads as page 1, so {0, 3} names pages 1 to 3.
    return QCoreApplication::translate("reporting::NoPagesError",
                                       "O relatório não tem páginas entre a página %1 e a %2.")
        .arg(range.from <= 0 ? 1 : range.from)
        .arg(range.to);
}

}  // namespace

NoPagesError::NoPagesError(PageRange range) : std::runtime_error(messageFor(range).toStdString()) {
}

}  // namespace reporting
