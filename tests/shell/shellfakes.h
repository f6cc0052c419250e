/*
 * Lets shell tests run commands without real files, dialogs or windows: the fakes note calls as
 * short texts in public lists and answer from public members that a test sets beforehand. The
 * steps, the shell dialogs and the window hooks also change the Session they were given, so the
 * shell finds the state it would act on after such a call. They hold that session by reference, so
 * it must outlive them. Tests compare the recorded texts, so their wording and order matter as
 * much as the answers.
 */
#pragma once

// Recording stand-ins for what the shell's commands drive: the model's file
// steps, the file dialogs, the frame, the shell's dialogs and the other
// subsystems' windows.

#include "model/analysisfiles.h"
#include "platform/widgets/toolbarcontrol.h"
#include "shell/analysissteps.h"
#include "shell/analysiswindows.h"
#include "shell/filedialogs.h"
#include "shell/session.h"
#include "shell/shellframe.h"

#include <QList>
#include <QStringList>

#include <memory>

#include <optional>

// Reads and writes no file. The outcome comes from defaultsLoad, saveWorks and openOutcome, which
// start out as success.
class FakeSteps : public AnalysisSteps
{
public:
    explicit FakeSteps(Session &session) : m_session(session) {}

    bool loadDefaultParameters() override
    {
        calls.append(QStringLiteral("defaults"));
        return defaultsLoad;
    }
    // As the model's New: the feature step, then for an ROI analysis the page.
    NewOutcome fileNew(AnalysisKind kind, const NewAnalysisSteps &steps) override
    {
        calls.append(kind == AnalysisKind::FeatureBenefit ? QStringLiteral("new fba")
                                                          : QStringLiteral("new roi"));
        // Done before either callback, so the old file name is already gone when the page is
        // cancelled.
        SetUntitled(m_session.file);
        if (steps.afterDefaultsLoaded)
            steps.afterDefaultsLoaded();
        // The page is asked for only in an ROI analysis, so introductionPage must be set for that
        // kind. Cancelling returns before the change mark is set and leaves the mark as it was.
        if (kind == AnalysisKind::ReturnOnInvestment && !steps.introductionPage(m_session.roi.introProfile))
            return NewOutcome::Cancelled;
        // A new analysis counts as changed from the start, so leaving it brings up the question
        // about saving.
        m_session.changed.SetDirty();
        return NewOutcome::Started;
    }
    OpenOutcome fileOpen(AnalysisKind kind, const QString &path) override
    {
        calls.append(QStringLiteral("open ") + path);
        // Happens before the outcome is looked at, so a refused open clears the mark as well. A
        // caller that keeps the earlier analysis has to restore the mark, the name and the record
        // itself.
        m_session.changed.ClearDirty();
        if (openOutcome != OpenOutcome::Loaded) {
            // As the model: a file of the wrong kind is read before it is refused.
            if (openOutcome == OpenOutcome::WrongKind)
                m_session.roi.customer.Company = QStringLiteral("Quillfen Haulage");
            SetUntitled(m_session.file);
            return openOutcome;
        }
        m_session.file.commonFile = path;
        // Everything after the last slash: for "/data/BRINDLE.QJL" the slash is at 5 and the name
        // starts at 6. With no slash, lastIndexOf gives -1 and the whole path is the name.
        m_session.file.displayName = path.mid(path.lastIndexOf(u'/') + 1);
        m_session.file.untitled = false;
        return OpenOutcome::Loaded;
    }
    SaveOutcome fileSave() override
    {
        calls.append(QStringLiteral("save ") + m_session.file.commonFile);
        // A failed save leaves the change mark alone, so the analysis still counts as unsaved.
        if (!saveWorks)
            return SaveOutcome::failure(m_session.file.commonFile);
        m_session.changed.ClearDirty();
        return {};
    }
    SaveOutcome fileSaveAs(const QString &path) override
    {
        calls.append(QStringLiteral("save as ") + path);
        // Returns before the new name is taken over, so after a failure the session still points
        // at the old file.
        if (!saveWorks)
            return SaveOutcome::failure(path);
        m_session.file.commonFile = path;
        m_session.file.displayName = path.mid(path.lastIndexOf(u'/') + 1);
        m_session.file.untitled = false;
        m_session.changed.ClearDirty();
        return {};
    }

    bool defaultsLoad = true;
    bool saveWorks = true;
    OpenOutcome openOutcome = OpenOutcome::Loaded;
    QStringList calls;

private:
    Session &m_session;
};

// Answers are used up in the order they were queued, and an empty queue means the user cancelled.
// Queue a nullopt to cancel one request and answer a later one.
class FakeFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openFile(const Request &request) override
    {
        requests.append(request);
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }
    std::optional<QString> saveFile(const Request &request) override
    {
        // Shares one list with openFile, so the size of requests counts both kinds together.
        requests.append(request);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }
    bool printSetup() override
    {
        ++printSetups;
        // Acts as cancelled, so the kept printer settings stay as they are; a test changes them
        // with setPrinterSettings.
        return false;
    }

    QList<std::optional<QString>> openAnswers;
    QList<std::optional<QString>> saveAnswers;
    QList<Request> requests;
    int printSetups = 0;
};

// Actions go into calls in the order they come, while settings such as the tips and the file name
// panel keep just their last value and leave no entry.
class FakeFrame : public ShellFrame
{
public:
    ActiveWindow activeWindow() const override { return active; }
    void arrangeChildren(int16_t command) override
    {
        calls.append(QStringLiteral("arrange %1").arg(command));
    }
    ToolbarControl *toolbar() override { return &bar; }
    void setTipsEnabled(bool enabled) override { tipsEnabled = enabled; }
    void setTipDelay(int milliseconds) override { tipDelay = milliseconds; }
    void setFileNamePanel(const QString &text) override { fileNamePanel = text; }
    void closeActiveChild() override { calls.append(QStringLiteral("close child")); }
    void closeFrame() override { calls.append(QStringLiteral("close frame")); }
    void repaintLauncher() override { calls.append(QStringLiteral("repaint launcher")); }
    void setLauncherPanelVisible(bool visible) override
    {
        calls.append(visible ? QStringLiteral("panel shown") : QStringLiteral("panel hidden"));
    }
    void processPendingEvents() override { calls.append(QStringLiteral("events")); }

    ActiveWindow active = ActiveWindow::Launcher;
    ToolbarControl bar;
    QStringList calls;
    QString fileNamePanel;
    bool tipsEnabled = true;
    // Starts at -1, so a test can tell that no delay has been set yet.
    int tipDelay = -1;
};

class FakeShellDialogs : public ShellDialogs
{
public:
    explicit FakeShellDialogs(Session &session) : m_session(session) {}
    // The new-or-open dialog as answered: nullopt cancels.
    void showNewOrOpen() override
    {
        calls.append(QStringLiteral("new or open"));
        // Cancelling clears dialogOK but leaves openExisting at its earlier value, so that value
        // means something only when dialogOK is true.
        m_session.dialogOK = newOrOpenAnswer.has_value();
        if (newOrOpenAnswer)
            m_session.openExisting = *newOrOpenAnswer;
    }
    void displayIntroText() override { calls.append(QStringLiteral("intro")); }
    void showTraceSettings() override { calls.append(QStringLiteral("trace")); }
    void showPreferences() override { calls.append(QStringLiteral("preferences")); }
    void showAbout() override { calls.append(QStringLiteral("about")); }
    void printReport() override { calls.append(QStringLiteral("print")); }

    std::optional<bool> newOrOpenAnswer; // true: open an existing analysis
    QStringList calls;

private:
    Session &m_session;
};

// The other subsystems' windows, each hook recording its call.
struct RecordingWindows {
    // The hooks hold pointers to this object and to the session, so neither may be moved or
    // destroyed while they can still be called. A copy of the hooks goes on recording into this
    // object's calls.
    AnalysisWindows windows;
    QStringList calls;
    bool introAccepted = true;
    bool customerAccepted = true;
    // Answers both the parameter pages and the analysis period dialog.
    bool pageAccepted = true;
    bool intlAccepted = true;
    bool queryClose = true;

    explicit RecordingWindows(Session &session)
    {
        auto record = [this](const char *what) {
            // Keeps only the pointer to the text, which is fine for the literals passed below as
            // they last for the whole program.
            return [this, what] { calls.append(QString::fromLatin1(what)); };
        };
        windows.showIntroProfilePage = [this] {
            calls.append(QStringLiteral("intro page"));
            return introAccepted;
        };
        windows.showParameterPage = [this](int page, const QString &name) {
            calls.append(QStringLiteral("page %1 %2").arg(page).arg(name));
            return pageAccepted;
        };
        windows.showCustomerDialog = [this] {
            calls.append(QStringLiteral("customer"));
            return customerAccepted;
        };
        windows.showInternationalDialog = [this] {
            calls.append(QStringLiteral("international"));
            return intlAccepted;
        };
        windows.showAnalysisPeriodDialog = [this] {
            calls.append(QStringLiteral("analysis period"));
            return pageAccepted;
        };
        windows.bringResultWindowToFront = record("result to front");
        // Also clears the file name and the current action, which the two feature window hooks
        // further down leave alone.
        windows.unloadResultWindow = [this, &session] {
            calls.append(QStringLiteral("unload result"));
            session.roiViewOpen = false;
            session.file.commonFile.clear();
            session.currentAction = cmd::action::None;
        };
        windows.showPresentationText = record("presentation text");
        // This and viewTabs are mere lookups, so they answer from the number, "View2" for 2, and
        // record nothing.
        windows.viewName = [](int view) { return QStringLiteral("View%1").arg(view); };
        windows.viewTabs = [](int set) { return QStringLiteral("Tabs%1").arg(set); };
        // Set queryClose to false to act as a window that refuses to close.
        windows.queryCloseAnalysisWindows = [this] {
            calls.append(QStringLiteral("query close"));
            return queryClose;
        };
        windows.showActionWindow = record("action window");
        windows.featureAction = record("feature action");
        windows.featureFileNew = record("feature new");
        windows.closeFeatureWindow = [this, &session] {
            calls.append(QStringLiteral("close feature"));
            session.fbaViewOpen = false;
        };
        windows.unloadFeatureWindow = [this, &session] {
            calls.append(QStringLiteral("unload feature"));
            session.fbaViewOpen = false;
        };
        windows.bringFeatureWindowToFront = record("feature to front");
        windows.launchBrowserWindow = [this](const QString &title, const QString &section) {
            // Both texts are put in by one arg call. With two calls in a row, a "%2" inside the
            // title would be replaced by the section.
            calls.append(QStringLiteral("browser %1 %2").arg(title, section));
        };
        // The target is noted as its enum number, so reordering PrintTarget changes the recorded
        // text.
        windows.showPrintDialog = [this](PrintTarget target, int help) {
            calls.append(QStringLiteral("print %1 %2").arg(int(target)).arg(help));
        };
        windows.runAllModels = record("run models");
    }
};
