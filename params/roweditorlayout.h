#pragma once

// What a grid page tells its row editor about the row being edited: the
// window's own names and texts, and for each value shown a label, a rule and a
// length limit. Field i edits v[i + 1] of the hand-over row.

#include <QList>
#include <QString>

#include <cstdint>

struct RowEditorField {
    QString label;
    QString rule; // "tnm|type|min|max|step|decimals|:"
    int maxLength = 0;
};

struct RowEditorLayout {
    const char *sourceName = "";
    int32_t textBase = 0; // caption at base, tab caption at base + 1
    int helpId = 0;
    int fieldCount = 0; // fields on the window; those past fields.size() are hidden
    QString frameCaption;
    bool hasDescription = false;
    QString description;
    QList<RowEditorField> fields;
};
