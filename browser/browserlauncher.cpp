/*
 * Opens the browser window for one subject and holds the caller until it closes. A launch first
 * checks the subject's tree file and ends with a message or an error report when it is unusable or
 * absent. Only then is the window built, loaded under the hourglass and passed to runModal, with
 * m_window pointing at it for that time.
 */
#include "browser/browserlauncher.h"

#include "browser/browserstate.h"
#include "browser/browsersubject.h"
#include "browser/browserwindow.h"
#include "common/fileproblem.h"
#include "common/files.h"
#include "common/hourglass.h"
#include "common/messages.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <QScopeGuard>

#include <memory>

namespace {

enum TextId : int32_t {
    OwnershipTitle = 7202, // "Reducing LAN Cost of Ownership"
    LoadFailed = 7204,     // "Error loading the product information for %s"
};

} // namespace

BrowserLauncher::BrowserLauncher(Context context) : m_context(std::move(context))
{
    // Filled in here so that a launch can call both without a test; calling an empty std::function
    // throws.
    if (!m_context.parent)
        m_context.parent = [] { return nullptr; };
    if (!m_context.runModal)
        m_context.runModal = [](QDialog &dialog) { dialog.exec(); };
}

void BrowserLauncher::LaunchBrowserWindow(const QString &title, const QString &section)
{
    Routine r(TraceLevel::None, "BROWSER", "LaunchBrowserWindow");
    r.run([&] {
        // Tested apart from the path: without a name, subject.treeFile is the directory joined
        // with nothing and names no tree file.
        const QString treeName = BrowserSubjectTreeFile(m_context.settingsFile, section).trimmed();
        const BrowserSubject subject = BrowserSubjectFiles(m_context.settingsFile, section);
        // A tree file that is there but cannot be read is named with its trouble,
        // not reported as a failure without a cause.
        if (const QString problem = treeName.isEmpty() ? QString() : UnusableFileText(subject.treeFile);
            !problem.isEmpty()) {
            MsgBoxExclaim(problem);
            return;
        }
        if (treeName.isEmpty() || !FileExists(subject.treeFile)) {
            r.setErrorText(sPrint(DllLoadString(LoadFailed), {title}));
            r.report(0);
            return;
        }

        std::unique_ptr<BrowserWindow> window;
        {
            HourglassScope hourglass;
            window = std::make_unique<BrowserWindow>(m_context.state, m_context.settingsFile, m_context.print,
                                                     m_context.parent());
            window->setHelpContext(title == DllLoadString(OwnershipTitle) ? kOwnershipHelp
                                                                          : kOtherSubjectHelp);
            window->setWindowTitle(title);
            // Stored before onLoadClicked, which takes the section to load from the state.
            m_context.state.Section = section;
            window->onLoadClicked();
        }
        m_window = window.get();
        // Declared after window and so destroyed before it: m_window is null by the time the
        // window is deleted, even when runModal throws.
        const auto released = qScopeGuard([this] { m_window = nullptr; });
        m_context.runModal(*window);
    });
}
