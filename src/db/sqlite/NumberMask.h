#pragma once

#include <QString>

#include "NumberText.h"

namespace db::sqlite {

// `value` under a host number mask: `9` a digit (blank before the first
// significant one), `0` a digit that forces zeros from there on, `.` the
// point, `,` a group separator (`D` and `G` the same in the session's
// American settings), and a leading `FM` that drops the padding.
// The text is as wide as the mask plus one position for the sign; a number
// too wide for the mask prints as '#' throughout. Throws the host's error
// for a mask it cannot read.
QString formatNumberMask(const Number& value, QStringView mask);

}  // namespace db::sqlite
