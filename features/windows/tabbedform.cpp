/*
 * Selects a dialog's starting page under the hourglass, runs the dialog modally and hands back its
 * OK flag.
 */
#include "features/windows/tabbedform.h"

#include "common/hourglass.h"
#include "common/trace.h"

#include <QTabWidget>

bool showTabbedForm(QDialog &dialog, int page, const bool &dialogOK, const ModalRunner &runModal)
{
    Routine r(TraceLevel::Utilities, "UTIL", "ShowTabbedForm");
    r.run([&] {
        {
            HourglassScope busy;
            if (auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("itb")))
                tabs->setCurrentIndex(page);
        }
        runModal(dialog);
    });
    // dialogOK is a reference, so this reads what the dialog left in it.
    return dialogOK;
}
