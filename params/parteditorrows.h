#pragma once

// The rows of the licence part editor as it opens: one per catalogue entry,
// captioned with the entry's name and a blank, with a quantity of 1 and the
// entry's list price; in edit mode the row of the part's category is chosen
// and shows the part's own figures.

#include "model/parameters.h"

#include <QString>

#include <array>

enum class PartEditMode { Add = 0, Edit = 1 };

struct PartEditorRow {
    QString caption;
    double quantity = 1;
    double unitCost = 0;
};

class PartEditorRows
{
public:
    static constexpr int kRows = MAX_LICENSE_CATEGORIES;

    PartEditorRows(const LicenseCatalogue &catalogue, PartEditMode mode, const LicensePart &part);

    // Row i, 0 to 7 (catalogue entry i + 1).
    const PartEditorRow &row(int i) const { return m_rows.at(std::size_t(i)); }
    // The chosen row, -1 for none (always none when adding).
    int selected() const { return m_selected; }

    // A row's caption without its appended blank: the category it stands for.
    static QString categoryOf(const QString &caption);

private:
    std::array<PartEditorRow, kRows> m_rows;
    int m_selected = -1;
};
