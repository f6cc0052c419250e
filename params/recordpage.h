#pragma once

// A parameter page described by what it holds: captions by their offset in the
// page's block of texts, and numeric fields each bound to one record field.
// Loading fills every bound field from the records and disables the year fields
// outside the analysis period; OK writes every bound field back, on all tabs.
// A page only lays its controls out.

#include "params/pagewidgets.h"
#include "params/parameterpage.h"
#include "params/recordfield.h"

#include <QList>
#include <QString>

#include <utility>

class QGridLayout;
class QGroupBox;
class QLabel;
class QSpacerItem;

// A numeric field's rule ("tnm|type|min|max|step|decimals|:") and its length.
struct FieldRule {
    const char *rule;
    int length;
};

class RecordPage : public ParameterPage
{
    Q_OBJECT
public:
    // The field of that name on the page (tnm0(3) ...), or nullptr.
    NumericField *field(const QString &name) const;
    SpinButton *spinner(const QString &fieldName) const;

protected:
    RecordPage(const PageContext &context, const char *sourceName, int32_t textBase, int helpId);

    enum class Caption { Plain, WithCurrency };

    // The page is at least this wide (and wider where its fields need it).
    void setLeastWidth(int width);

    // A label whose caption is text base + offset; with WithCurrency its "%s"
    // becomes the currency symbol when the page opens. A wrapped one stays on
    // one line where its row has room.
    QLabel *addLabel(QWidget *parent, const QString &name, int32_t offset, Caption kind = Caption::Plain,
                     LabelWrap wrap = LabelWrap::No);
    // A word-wrapped heading label.
    QLabel *addHeading(QWidget *parent, const QString &name, int32_t offset);
    // A frame captioned text base + offset, laid out as a grid.
    QGroupBox *addFrame(QWidget *parent, const QString &name, int32_t offset);
    static QGridLayout *gridOf(QGroupBox *frame);
    // A numeric field with its spinner, loaded from and saved into the record field.
    NumericEntry addBoundField(QWidget *parent, const QString &name, FieldRule rule, RecordField binding);
    // Six year fields, index 0 "Today"; those from the analysis period on are disabled at loading.
    void addYearRow(const QList<NumericEntry> &row);
    // The field and its spinner side by side in one cell of a frame's grid.
    static void place(QGridLayout *grid, int row, int column, const NumericEntry &entry);

    // A frame of rows, each a label and its fields, under column heads. Written
    // as: the frame's name and caption offset; the column heads; then each row:
    // its label, caption offset and kind, and its fields from the left.
    struct BoundFieldLayout {
        const char *name;
        FieldRule rule;
        RecordField binding;
    };
    struct FieldRowLayout {
        const char *label;
        int32_t offset;
        Caption caption;
        QList<BoundFieldLayout> fields;
    };
    struct LabelLayout {
        const char *name; // nullptr: no head over that column
        int32_t offset;
    };
    struct FrameLayout {
        const char *name;
        int32_t offset;
        QList<LabelLayout> heads; // over the field columns, from the first
        QList<FieldRowLayout> rows;
    };
    // The frame's grid: the row labels in column 0, the fields from column 1 on,
    // the heads (if any) in the row above them.
    QGroupBox *addFieldFrame(QWidget *parent, const FrameLayout &frameLayout);
    // The page's one tab: a heading (text base + offset) over the frames, one
    // below the other.
    void addFramesTab(const QString &headingName, int32_t headingOffset, const QList<FrameLayout> &frames);

    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void AddCurrencyToLabels() override;
    void SaveParmsFromCtls() override;

private:
    struct Bound {
        NumericEntry entry;
        RecordField binding;
    };
    QList<std::pair<QWidget *, int32_t>> m_captions; // label or frame, and its text offset
    QList<QLabel *> m_currencyLabels;
    QList<Bound> m_bound;
    QList<QList<NumericEntry>> m_yearRows;
    QSpacerItem *m_widthSpacer = nullptr;
};
