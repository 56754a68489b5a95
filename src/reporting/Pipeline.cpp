/*
 * Steps through a query it does not own, treating a null or closed one as having no rows. field()
 * remembers where each name was found, so repeated reads skip the search by name.
 */
#include "Pipeline.h"

#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"

namespace reporting {

Pipeline::Pipeline(QString name, db::Query* query) : name_(std::move(name)), query_(query) {
}

void Pipeline::setQuery(db::Query* query) {
    query_ = query;
    positions_.clear();
}

bool Pipeline::active() const {
    return query_ && query_->active();
}

void Pipeline::first() {
    if (!active()) return;
    // A unidirectional query cannot go back: it is read again from the start.
    if (query_->uniDirectional() && query_->recNo() > 1) {
        query_->close();
        query_->open();
        return;
    }
    query_->first();
}

void Pipeline::next() {
    if (active()) query_->next();
}

bool Pipeline::eof() const {
    return !active() || query_->eof();
}

db::Field& Pipeline::field(const QString& name) {
    if (!query_) throw db::Error(QStringLiteral("Pipeline '%1' has no query").arg(name_));
    const auto known = positions_.constFind(name);
    // A remembered position serves only while it lies within the query's fields and the name there
    // still matches; otherwise the search below replaces it.
    if (known != positions_.constEnd() && *known < query_->fieldCount()) {
        db::Field& f = query_->field(*known);
        if (f.name().compare(name, Qt::CaseInsensitive) == 0) return f;
    }
    db::Field& f = query_->fieldByName(name);
    positions_.insert(name, f.index());
    return f;
}

}  // namespace reporting
