#pragma once

#include <QStringView>
#include <vector>

#include "Token.h"

namespace db::sqlite::dialect {

// Splits a host statement into tokens, dropping blanks and comments; the
// list always ends with an End token. Throws db::Error with the position of
// an unterminated literal or an unknown character.
std::vector<Token> tokenize(QStringView sql);

}  // namespace db::sqlite::dialect
