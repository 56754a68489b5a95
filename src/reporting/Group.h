#pragma once

#include <QString>
#include <memory>

namespace reporting {

class Band;
class Pipeline;

// Consecutive rows sharing the value of a break field, framed by a header
// band and a footer band.
class Group {
public:
    Group(QString name, QString breakField);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    Band* addHeader(const QString& name, double height);
    Band* addFooter(const QString& name, double height);
    Band* header() const { return header_.get(); }
    Band* footer() const { return footer_.get(); }

    QString name;
    QString breakField;
    // Null: the pipeline of the report or sub-report the group belongs to.
    Pipeline* pipeline = nullptr;
    // Each group after the first starts on a new page.
    bool newPage = false;
    // The header, as it printed when the group began, prints again at the top
    // of each page the group continues on (its rows or its footer).
    bool reprintHeader = false;
    // The group moves to the next page as a whole when it does not fit in the
    // room left but fits on a page.
    bool keepTogether = false;
    // The main report adds an outline node for each group, titled with the
    // break value.
    bool outlineNode = true;

private:
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

}  // namespace reporting
