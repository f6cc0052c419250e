#pragma once

// The presentation text and the results text of each view: a template from the
// shipped text files with "%s" where the figures of the current results go
// ("%%" for a literal "%").

#include "views/textfileindex.h"
#include "views/viewcalcerror.h"
#include "views/viewcontext.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class ViewTexts
{
public:
    ViewTexts();

    // Index the files of [Files] ViewText and ResultsText of the settings file;
    // called once at start-up. False when no index was built.
    bool ViewTextInit(const QString &settingsFile);
    bool ViewResultsInit(const QString &settingsFile);

    // The template of a section; empty when the section or the index is missing.
    QString ViewTextSetCurrentEntry(const QString &section) const;
    QString ViewResultsSetCurrentEntry(const QString &section) const;

    // The filled texts of a view. Values that cannot be computed show
    // "{unavailable}" and record their error; no message box.
    QString DisplayViewText(const QString &section, int16_t view, const ViewContext &context,
                            ViewCalcError &error) const;
    QString DisplayResultsText(const QString &section, int16_t view, const ViewContext &context,
                               ViewCalcError &error) const;

    const TextFileIndex &viewTextIndex() const { return m_viewText; }
    const TextFileIndex &resultsTextIndex() const { return m_resultsText; }

private:
    TextFileIndex m_viewText;
    TextFileIndex m_resultsText;
};

// How many values each view's texts supply; 0 outside 1..12.
int presentationValueCount(int16_t view);
int resultsValueCount(int16_t view);

// The values of a view's texts, in the order the templates use them; each
// element the view cannot compute stays "{unavailable}".
QStringList presentationValues(int16_t view, const ViewContext &context, ViewCalcError &error);
QStringList resultsValues(int16_t view, const ViewContext &context, ViewCalcError &error);

// Every element "{unavailable}".
void InitializePresentationStrings(QStringList &values);
