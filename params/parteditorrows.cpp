#include "params/parteditorrows.h"

PartEditorRows::PartEditorRows(const LicenseCatalogue &catalogue, PartEditMode mode, const LicensePart &part)
{
    for (int i = 0; i < kRows; ++i) {
        const LicenseCategory &entry = catalogue[i + 1];
        m_rows[std::size_t(i)] = {entry.Category + u' ', 1, entry.UnitCost};
    }
    if (mode != PartEditMode::Edit)
        return;
    for (int i = 0; i < kRows; ++i) {
        if (categoryOf(m_rows[std::size_t(i)].caption) == part.Category) {
            m_selected = i;
            m_rows[std::size_t(i)].quantity = part.Quantity;
            m_rows[std::size_t(i)].unitCost = part.UnitCost;
            return;
        }
    }
    // A category no longer in the catalogue: the first row, with the part's
    // quantity and the first entry's list price.
    m_selected = 0;
    m_rows[0].quantity = part.Quantity;
}

QString PartEditorRows::categoryOf(const QString &caption)
{
    return caption.endsWith(u' ') ? caption.chopped(1) : caption;
}
