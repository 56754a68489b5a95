/*
 * Runs a list of statements as if they were one: binding spreads a value over them, and step()
 * runs them all between the unit's begin and its commit or rollback.
 */
#include "BlockStatement.h"

#include "Error.h"

namespace db {

BlockStatement::BlockStatement(std::unique_ptr<BlockUnit> unit,
                               std::vector<std::unique_ptr<Statement>> statements, QString sql)
    : unit_(std::move(unit)), statements_(std::move(statements)), sql_(std::move(sql)) {
    // The first appearance of a name sets its index: statements using (a, b) and (B, c) give a, b,
    // c, and bind(1) then reaches both b and B.
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (!parameterNames_.contains(s->parameterName(i), Qt::CaseInsensitive))
                parameterNames_.append(s->parameterName(i));
}

BlockStatement::~BlockStatement() = default;

void BlockStatement::bind(int index, const QVariant& value, DataType type) {
    const QString& name = parameterNames_[index];
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (s->parameterName(i).compare(name, Qt::CaseInsensitive) == 0)
                s->bind(i, value, type);
}

bool BlockStatement::step() {
    // Outside the try: when begin() throws, no unit is open to roll back.
    unit_->begin();
    try {
        run();
    } catch (const Error& e) {
        reset();
        unit_->rollback();
        // The host names the block on the error's stack.
        throw Error(e.message() + QStringLiteral("\nORA-06512: at line 1"));
    }
    unit_->commit();
    return false;
}

void BlockStatement::run() {
    for (const auto& s : statements_) {
        // Rows are stepped over unread until the statement is finished.
        while (s->step()) {
        }
        s->reset();
    }
}

void BlockStatement::reset() {
    for (const auto& s : statements_)
        s->reset();
}

}  // namespace db
