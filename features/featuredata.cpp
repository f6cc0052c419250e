/*
 * Tells closing rows from features by comparing names with a loaded text; the row's codes play no
 * part in the test.
 */
#include "features/featuredata.h"

#include "common/supportlibrary.h"

QString closingRowName()
{
    return DllLoadString(CLOSING_ROW_TEXT_ID);
}

bool isClosingRow(const FeatureEntry &row)
{
    return row.Name == closingRowName();
}

bool holdsFeature(const FeatureEntry &row)
{
    return !row.Name.isEmpty() && !isClosingRow(row);
}

FeatureEntry makeClosingRow(int16_t view, int16_t help)
{
    // Benefit keeps its empty default, and the double ratings hold the code exactly.
    FeatureEntry row;
    row.Name = closingRowName();
    row.Importance = CLOSING_ROW_CODE;
    row.Primary = CLOSING_ROW_CODE;
    row.Other = CLOSING_ROW_CODE;
    row.Help = help;
    row.Tab = view;
    return row;
}
