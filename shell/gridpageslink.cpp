/*
 * Wraps the windows' page-opening hook: the first request registers the grid pages, and each
 * request then goes on to the hook that was there before.
 */
#include "shell/gridpageslink.h"

#include "params/gridpages.h"
#include "params/parameterpages.h"
#include "shell/analysiswindows.h"
#include "shell/resultwindowlink.h"
#include "shell/session.h"

void installGridPages(AnalysisWindows &windows, ResultWindowLink &results, Session &session)
{
    // The hook holds results and session by reference, so both must outlive it.
    windows.showParameterPage = [&results, &session, previous = windows.showParameterPage,
                                 registered = false](int page, const QString &viewName) mutable {
        if (!registered) {
            registerGridPages(results.pages(), [&session] {
                GridPageOptions options;
                options.fixedFirstColumn = session.prefs.useFixedColInTGrid;
                return options;
            });
            registered = true;
        }
        return previous(page, viewName);
    };
}
