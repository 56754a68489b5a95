#pragma once

#include <QString>

#include "Catalog.h"
#include "Target.h"
#include "db/sqlite/Routines.h"
#include "db/sqlite/SqlTranslator.h"

namespace db::sqlite::dialect {

// A host statement parsed and written for `target`, with the rewrites that
// help the engines' planners; a statement that fails so is written again as
// it stands, so that its error is the one its own text earns.
Translation translateStatement(const QString& sql, Catalog& catalog,
                               const RoutineRegistry& routines, const Target& target);

}  // namespace db::sqlite::dialect
