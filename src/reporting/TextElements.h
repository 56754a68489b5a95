#pragma once

#include <QString>

#include "Element.h"
#include "TextMeasure.h"

namespace reporting {

class Group;
class Pipeline;

// A fixed text.
class Label : public Element {
public:
    explicit Label(QString name) : Element(ElementKind::Label, std::move(name)) {}

    QString caption;
    // The box takes the width of the caption, kept at its aligned edge.
    bool autoSize = false;
};

// What data elements share: a field of a pipeline and how to show it.
class DataElement : public Element {
public:
    // Null: the pipeline of the report or sub-report printing the band.
    Pipeline* pipeline = nullptr;
    // A column name, a quoted alias with blanks as it stands.
    QString dataField;
    // Empty: the field's own display text.
    QString displayFormat;

protected:
    using Element::Element;
};

// A field's value on one line, cut at the box.
class DBText : public DataElement {
public:
    explicit DBText(QString name) : DataElement(ElementKind::DBText, std::move(name)) {}
};

// A field's text wrapped into lines inside the box's width.
class DBMemo : public DataElement {
public:
    explicit DBMemo(QString name) : DataElement(ElementKind::DBMemo, std::move(name)) {}

    WrapMode wrap = WrapMode::Words;
    // Grows downward with its lines; otherwise shows the lines its box holds
    // (at least one).
    bool stretch = false;
    bool removeEmptyLines = false;
};

// The running sum of a field over the rows printed so far, back to zero at
// every new instance of `resetGroup` (null: never).
class DBCalc : public DataElement {
public:
    explicit DBCalc(QString name) : DataElement(ElementKind::DBCalc, std::move(name)) {}

    Group* resetGroup = nullptr;
};

// What the engine knows about the run: when it printed, on which page.
class SystemVariable : public Element {
public:
    enum class Variable : std::uint8_t { PrintDateTime, PageNumber };

    explicit SystemVariable(QString name) : Element(ElementKind::SystemVariable, std::move(name)) {}

    Variable variable = Variable::PrintDateTime;
    // A date-time format for the print date (empty: the default form).
    QString displayFormat;
};

}  // namespace reporting
