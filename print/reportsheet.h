#pragma once

// The print dialog's working controls, which the builders fill and the page
// set prints: the title, the text, the table, the graphs and the progress
// panel (a whole percentage 0 to 100).

#include "print/printtable.h"

#include "platform/widgets/graph.h"

#include <QList>
#include <QString>

#include <functional>

class ReportSheet
{
public:
    QString title;              // lblTitle
    QString text;               // txtView
    LayoutTable table;          // tgrdView
    QList<GraphContent> graphs; // graView(0), ...

    int progress() const { return m_progress; }
    // Held to 0..100; the listener (the dialog's panel) sees every change at once.
    void setProgress(int percent);
    void raiseProgressTo(int percent)
    {
        if (m_progress < percent)
            setProgress(percent);
    }
    void setProgressListener(std::function<void(int)> listener) { m_listener = std::move(listener); }

private:
    int m_progress = 0;
    std::function<void(int)> m_listener;
};
