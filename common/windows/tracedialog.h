#pragma once

#include "common/trace.h"

#include <QDialog>
#include <QList>

class QCheckBox;

// The trace-settings dialog: which levels the trace log records and whether it is
// flushed after each line. Its captions are the program's own, not looked up.
class TraceDialog : public QDialog
{
    Q_OBJECT
public:
    // dialogOK is cleared now and set when OK is pressed.
    TraceDialog(QWidget *frame, bool &dialogOK);

    // The levels in the order the dialog shows them, with their captions.
    struct Level {
        TraceLevel bit;
        const char *caption;
    };
    static const QList<Level> &levels();

    QCheckBox *levelBox(int index) const { return m_levels.value(index); }
    QCheckBox *flushBox() const { return m_flush; }

    void accept() override;

private:
    bool &m_dialogOK;
    QList<QCheckBox *> m_levels;
    QCheckBox *m_flush;
};
