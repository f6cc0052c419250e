#pragma once

// The licence tab's working copy of the chosen parts: the parts of every year
// column in one list (in the order they were loaded, new ones at the end), the
// count of each year column, the n-th part of a year, adding, replacing and
// deleting, and the cell texts, layout and widths of the licence grid for one
// year column. The program's list changes only when the page saves this copy.

#include "model/parameters.h"
#include "views/resulttable.h"

#include <cstdint>

class NumberFormat;

class LicenseWorkList
{
public:
    explicit LicenseWorkList(const NumberFormat &format) : m_format(format) {}

    // Takes a copy of parts and counts them by year column. False when a part
    // lies outside the year columns 1 to 6: it stays in the list (and is saved
    // again) but counts for no year.
    bool load(const LicensePartList &parts);
    void save(LicensePartList &parts) const { parts = m_parts; }

    const LicensePartList &parts() const { return m_parts; }
    int16_t count(int16_t year) const;

    // The position in the list of the n-th part of year column year; false
    // when the year has fewer than n parts.
    bool GetNthEntryForYr(int n, int16_t year, int &position) const;

    // A year column takes at most MAX_PARTS_PER_YEAR parts by Add.
    bool canAdd(int16_t year) const { return count(year) < MAX_PARTS_PER_YEAR; }
    // Appends the part to the list for its YrIndex.
    void add(const LicensePart &part);
    // Replaces the part at position, keeping its year column.
    void replace(int position, const LicensePart &part);
    // Removes the part at position; the parts after it move up.
    void remove(int position);

    // The sum of quantity x unit price over the year's parts, unrounded.
    double yearTotal(int16_t year) const;

    // The licence grid of year column year: two empty rows around the parts,
    // then the total row; count(year) + 3 rows of 4 columns.
    int gridRows(int16_t year) const { return count(year) + 3; }
    bool isPartRow(int row, int16_t year) const { return row >= 2 && row <= count(year) + 1; }
    QString DisplayTableLicenseCosts(int row, int column, int16_t year) const;
    TableLayout SetupTableLicenseCosts(int16_t year, bool fixedFirstColumn) const;
    void tgrdParmSetColumnWidthsLic(TableLayout &layout, bool includeHeadings, int16_t year) const;

private:
    const NumberFormat &m_format;
    LicensePartList m_parts;
    IndexedArray<int16_t, 1, MAX_YEARS> m_counts;
};
