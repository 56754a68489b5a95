#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

namespace db {
class Query;
}

namespace ui {

// A read-only table over an open query: one column per field, titled with
// the field's name (or the title given for it), each cell its field's display text. The query stays
// the caller's; after reopening it, call refresh().
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QueryTableModel(db::Query& query, QObject* parent = nullptr);

    db::Query& query() const { return query_; }
    // Reads the query's shape and rows again (after it was reopened or closed).
    void refresh();
    // Titles the column of field `fieldName` (matched without regard to case)
    // with `title` instead of the field's name, across reopens.
    void setTitle(const QString& fieldName, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    db::Query& query_;
    QHash<QString, QString> titles_;  // by upper-case field name
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace ui
