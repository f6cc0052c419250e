/*
 * Prepares a page under a busy cursor, runs it modally, and reports the shared dialog flag as the
 * page left it.
 */
#include "params/showparmform.h"

#include "common/hourglass.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "params/parameterpage.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
constexpr int32_t kProfileCaption = 1079; // "%s Profile"
}

bool ShowParmForm(ParameterPage &page, const QString &title, int startTab, int lastTab,
                  const ModalRunner &runModal)
{
    Routine r(TraceLevel::Events, "PARMS", "ShowParmForm");
    return r.run(
        [&] {
            {
                // The inner block ends before runModal, so the busy cursor does not stay while the
                // user works in the page.
                HourglassScope busy;
                // Loading ends by clearing the dialog flag, so an OK from an earlier dialog cannot
                // count for this one.
                page.load();
                if (!title.isEmpty())
                    page.setWindowTitle(sPrint(DllLoadString(kProfileCaption), {title}));
                // An index outside the tabs, such as -1, leaves the current tab as it is.
                if (startTab >= 0 && startTab < page.tabs()->count())
                    page.tabs()->setCurrentIndex(startTab);
                focusFirstField(page.tabs());
                Q_UNUSED(lastTab);
                page.backButton()->setEnabled(false);
                page.nextButton()->setEnabled(false);
            }
            runModal(page);
            return page.dialogAccepted();
        },
        false);
}
