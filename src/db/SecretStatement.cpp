/*
 * Wraps a statement so that its leading parameters are filled from a held list, while callers
 * number theirs from zero after them. The list is bound at the first step, and again at the first
 * step after a reset; other calls pass through to the inner statement.
 */
#include "SecretStatement.h"

namespace db {
namespace {

class SecretStatement final : public Statement {
public:
    SecretStatement(std::unique_ptr<Statement> inner, QStringList secrets)
        : inner_(std::move(inner)), secrets_(std::move(secrets)) {
        forbidReuse();
    }

    const QString& sql() const override { return inner_->sql(); }
    // With five inner parameters and two secrets, callers see three, and their index 0 is inner
    // index 2.
    int parameterCount() const override { return inner_->parameterCount() - int(secrets_.size()); }
    QString parameterName(int index) const override {
        return inner_->parameterName(index + int(secrets_.size()));
    }
    void bind(int index, const QVariant& value, DataType type) override {
        inner_->bind(index + int(secrets_.size()), value, type);
    }

    int columnCount() const override { return inner_->columnCount(); }
    QString columnName(int column) const override { return inner_->columnName(column); }
    DataType columnType(int column) const override { return inner_->columnType(column); }

    bool step() override {
        // Later steps of the same run skip this. A bind that throws leaves bound_ false, so the
        // next step binds the whole list again.
        if (!bound_) {
            for (int i = 0; i < int(secrets_.size()); ++i)
                inner_->bind(i, secrets_[i], DataType::String);
            bound_ = true;
        }
        return inner_->step();
    }
    void readRow(RowStore& store) const override { inner_->readRow(store); }
    qint64 changes() const override { return inner_->changes(); }
    void reset() override {
        inner_->reset();
        bound_ = false;
    }

private:
    std::unique_ptr<Statement> inner_;
    QStringList secrets_;
    bool bound_ = false;  // since the last reset
};

}  // namespace

std::unique_ptr<Statement> withSecrets(std::unique_ptr<Statement> statement, QStringList secrets) {
    return std::make_unique<SecretStatement>(std::move(statement), std::move(secrets));
}

}  // namespace db
