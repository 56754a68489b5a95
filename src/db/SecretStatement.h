#pragma once

#include <QStringList>
#include <memory>

#include "Driver.h"

namespace db {

// A statement whose first parameters stand for secrets (a role's password)
// that the statement binds itself, so that no secret is ever part of a
// statement's text: the engine sees the text with placeholders and the
// secrets as bound values. Callers see only the parameters after them. Never
// kept for reuse.
std::unique_ptr<Statement> withSecrets(std::unique_ptr<Statement> statement, QStringList secrets);

}  // namespace db
