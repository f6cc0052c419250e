#pragma once

// A table as the grid printer reads it: the shape, the headings and the text
// of each cell, rows and columns from 1. A heading may hold one CR LF pair,
// which splits it into an upper and a lower heading line.

#include "views/resulttable.h"

#include <QString>

#include <functional>

class PrintTable
{
public:
    virtual ~PrintTable() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    virtual QString heading(int column) const = 0;
    virtual QString cellText(int row, int column) const = 0;
};

// The print dialog's hidden grid: a layout and the routine that supplies each
// cell when it is read. Nothing is stored but the layout.
class LayoutTable : public PrintTable
{
public:
    using Fetch = std::function<QString(int row, int column)>;

    void setLayout(const TableLayout &layout) { m_layout = layout; }
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    const TableLayout &layout() const { return m_layout; }
    // No rows and no columns.
    void clear() { m_layout = TableLayout{}; }

    int columnCount() const override { return int(m_layout.columns.size()); }
    int rowCount() const override { return m_layout.rows; }
    QString heading(int column) const override
    {
        return column >= 1 && column <= columnCount() ? m_layout.columns.at(column - 1).heading : QString();
    }
    QString cellText(int row, int column) const override
    {
        return m_fetch ? m_fetch(row, column) : QString();
    }

private:
    TableLayout m_layout;
    Fetch m_fetch;
};
