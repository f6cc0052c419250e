// The real program, started on a virtual desktop in a copy of its directory,
// with the test seam on: message boxes and milestones come on standard error,
// one line each, and the boxes are answered from the environment.

#include "desktop.h"
#include "tests/testlib/readonlyfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A copy of the built program directory.
class ProgramCopy
{
public:
    // The copy has to be in place before skipIntroduction runs, since that call is pointed at the
    // same directory and works on what was copied there.
    ProgramCopy()
    {
        e2e::copyProgram(m_dir.path());
        e2e::skipIntroduction(m_dir.path());
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Rewrites the settings file, dropping the lines that start with prefix.
    void dropSetting(const QByteArray &prefix) const
    {
        e2e::replaceSetting(m_dir.path(), prefix, QByteArray());
    }

private:
    // QTemporaryDir deletes its folder when destroyed, so a copy lasts as long as this object and
    // a test may remove or alter files in it freely.
    QTemporaryDir m_dir;
};

struct ProgramRun {
    int exitCode = -1;
    QStringList lines; // standard error, line by line

    bool has(const QString &start) const
    {
        // The match is on the start of a line, so a short name also finds longer ones: "EVENT
        // ready" finds "EVENT ready title=...", and "EVENT ended" would find "EVENT ended-by-test"
        // too.
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const QString &l : lines) {
            // The 6 is the length of " text=". The first occurrence counts, so from "MESSAGE ...
            // text=Exit Tollmere?" the result is "Exit Tollmere?", and a later " text=" would stay
            // part of the message.
            if (l.startsWith(QStringLiteral("MESSAGE ")))
                texts.append(l.mid(l.indexOf(QStringLiteral(" text=")) + 6));
        }
        return texts;
    }
};

// GoogleTest builds a new fixture for each test, so each one works on a fresh copy and a fresh
// runtime folder. The members are built before SetUp runs, hence also for a test that is then
// skipped.
class PluxoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString tool = e2e::missingTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
    }

    // Starts the program; the answers and the delays go to the test seam.
    std::unique_ptr<e2e::DesktopRun> launch(const QStringList &options, const QString &answers,
                                            int closeAfterMs, int endAfterMs = -1)
    {
        // The run is handed back still going, so that a test can hold one program open while it
        // starts another. The caller must keep the pointer for as long as it needs the process.
        auto run = std::make_unique<e2e::DesktopRun>();
        // The environment is read anew at each launch, so a variable a test has set with qputenv,
        // such as XDG_CONFIG_HOME, reaches the program.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLLMERE_TEST_CONSOLE"), QStringLiteral("1"));
        // Answers are separated by commas and used up in the order the boxes appear: "no,yes"
        // refuses the first question and accepts the second.
        env.insert(QStringLiteral("TOLLMERE_TEST_ANSWERS"), answers);
        env.insert(QStringLiteral("TOLLMERE_TEST_CLOSE_AFTER_MS"), QString::number(closeAfterMs));
        env.insert(QStringLiteral("TOLLMERE_TEST_END_AFTER_MS"), QString::number(endAfterMs));
        // Launches within one test share this folder, while other tests and the desktop session of
        // whoever runs them use different ones.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // QProcess takes its environment and working directory at the start, so both must be set
        // before run->start.
        run->process().setProcessEnvironment(env);
        run->process().setWorkingDirectory(copy.path());
        run->start(QStringList{copy.file(QStringLiteral("pluxo"))} + options,
                   runtime.filePath(QStringLiteral("exit-%1").arg(++m_launches)));
        return run;
    }
    static ProgramRun finish(e2e::DesktopRun &desktop, int timeoutMs = 30000)
    {
        // A timeout is recorded as a failure but does not stop here: whatever the program has
        // written so far is still collected for the caller's messages.
        ProgramRun run;
        EXPECT_TRUE(desktop.process().waitForFinished(timeoutMs));
        run.exitCode = desktop.exitCode();
        // This yields only what has not been read yet. A caller that has already read from
        // standard error must put its own part in front, as the test of the second start does.
        run.lines =
            QString::fromLocal8Bit(desktop.process().readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return run;
    }
    ProgramRun runProgram(const QStringList &options, const QString &answers = QString(),
                          int closeAfterMs = 300, int endAfterMs = -1)
    {
        // The run stays alive in this local until finish has collected its result, and is
        // destroyed on return.
        auto process = launch(options, answers, closeAfterMs, endAfterMs);
        return finish(*process);
    }

    ProgramCopy copy;
    QTemporaryDir runtime;
    int m_launches = 0;
};

TEST_F(PluxoTest, StartsInDeveloperModeWithTheFrameAndTheLauncher)
{
    // The seam closes the frame after the default 300 ms, which raises the exit question; "yes"
    // lets the program end.
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("yes"));
    EXPECT_EQ(run.exitCode, 0) << run.lines.join(QStringLiteral("\n")).toStdString();
    // The frame's caption, with its maximised child's as multiple-document frames show it.
    EXPECT_EQ(run.lines.filter(QStringLiteral("EVENT ready")),
              QStringList{QStringLiteral("EVENT ready title=Tollmere - [Main] launcher=visible")});
    EXPECT_EQ(run.messages(), QStringList{QStringLiteral("Exit Tollmere?")});
    EXPECT_TRUE(run.has(QStringLiteral("EVENT closed")));
}

// Paths are file names, ignored: their slashes are no options (a path under
// /tmp once read as /t and showed "Unknown command line option." for the rest).
TEST_F(PluxoTest, PathsOnTheCommandLineAreIgnoredAsFileNames)
{
    QFile analysis(copy.file(QStringLiteral("x.QJL")));
    ASSERT_TRUE(analysis.open(QIODevice::WriteOnly));
    analysis.close();
    const ProgramRun run =
        runProgram({QStringLiteral("/d"), analysis.fileName(), copy.path()}, QStringLiteral("yes"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.filter(QStringLiteral("EVENT ready")),
              QStringList{QStringLiteral("EVENT ready title=Tollmere - [Main] launcher=visible")});
    EXPECT_EQ(run.messages(), QStringList{QStringLiteral("Exit Tollmere?")});
    EXPECT_FALSE(QFile::exists(copy.file(QStringLiteral("PLUXO.TRC")))); // no "/t" read into a path
}

TEST_F(PluxoTest, NoToTheExitQuestionKeepsTheProgramRunning)
{
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("no,yes"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.messages(),
              (QStringList{QStringLiteral("Exit Tollmere?"), QStringLiteral("Exit Tollmere?")}));
    // Exactly one closing, although the question came twice: the "no" did not close the frame, the
    // "yes" did.
    EXPECT_EQ(run.lines.filter(QStringLiteral("EVENT closed")).size(), 1);
}

TEST_F(PluxoTest, CancelToTheExitQuestionAsksOnceAndKeepsTheProgramRunning)
{
    // The seam closes the frame once; with no answer left it does not ask again.
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("cancel"), 300, 2500);
    // The end comes from the 2500 ms limit, well after the close attempt at 300 ms, so the program
    // was still running after the cancel.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.messages(), QStringList{QStringLiteral("Exit Tollmere?")});
    EXPECT_TRUE(run.has(QStringLiteral("EVENT ended-by-test")));
    EXPECT_FALSE(run.has(QStringLiteral("EVENT closed")));
}

TEST_F(PluxoTest, AMissingDefaultsFileIsReportedAndTheFrameOpens)
{
    QFile::remove(copy.file(QStringLiteral("PLUXODEF.INI")));
    // "ok" goes to the message about the missing file and "yes" to the exit question, the order in
    // which the boxes are expected below.
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("ok,yes"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.messages(), (QStringList{QStringLiteral("Could not find default parameter file."),
                                           QStringLiteral("Exit Tollmere?")}));
    EXPECT_TRUE(run.has(QStringLiteral("EVENT ready")));
    EXPECT_TRUE(run.has(QStringLiteral("EVENT closed")));
}

// An installation the user cannot write: the settings of a run go to the user's
// folder, the program's own files stay as shipped, the user is told once, and
// the next start reads them from there.
TEST_F(PluxoTest, InAReadOnlyProgramFolderTheSettingsAreKeptInTheUsersFolder)
{
    QFile shipped(copy.file(QStringLiteral("PLUXO.INI")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray before = shipped.readAll();
    shipped.close();
    // Kept so that later tests in this process get the old value back. A variable that was unset
    // returns as an empty one, which the XDG rules treat as unset.
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(runtime.filePath(QStringLiteral("config"))));
    const QString kept = runtime.filePath(QStringLiteral("config/tollmere/PLUXO.INI"));
    const QString told =
        QStringLiteral("The program folder %1 cannot be written. Your settings are kept in %2 "
                       "and are read from there at the next start.")
            .arg(copy.path(), runtime.filePath(QStringLiteral("config/tollmere")));
    {
        // The inner block bounds the life of this object: both runs take place inside it, and the
        // shipped file is compared only after it is gone.
        const ReadOnlyFolder readOnly(copy.path());
        if (!readOnly.ready()) {
            qputenv("XDG_CONFIG_HOME", previousHome);
            GTEST_SKIP() << "a folder cannot be made read-only here";
        }
        const ProgramRun first = runProgram({QStringLiteral("/d")}, QStringLiteral("yes"));
        EXPECT_EQ(first.exitCode, 0);
        // The notice about the folder follows the exit question, so it appears as the program
        // ends, not at its start.
        EXPECT_EQ(first.messages(), (QStringList{QStringLiteral("Exit Tollmere?"), told}));
        QFile settings(kept);
        ASSERT_TRUE(settings.open(QIODevice::ReadWrite)) << "nothing was kept in the user's folder";
        const QByteArray written = settings.readAll();
        EXPECT_TRUE(written.contains("FirstTime=false")) << written.constData();
        // The user's own choice, as a preferences dialog would have stored it.
        settings.resize(0);
        // Reading left the position at the end of the file; resize(0) empties it and moves the
        // position back to 0, so the new text replaces the old from the first byte.
        settings.write(QByteArray(written).replace("ConfirmExit=true", "ConfirmExit=false"));
        // Closing flushes the changed text to disk, which must happen before the second run reads
        // it.
        settings.close();

        // No answer is supplied because no question is expected: ConfirmExit=false holds only in
        // the user's file, and the program's own would still ask.
        const ProgramRun second = runProgram({QStringLiteral("/d")});
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(second.messages(), QStringList{told}) << "the exit question came from the program's file";
        EXPECT_TRUE(second.has(QStringLiteral("EVENT closed")));
    }
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), before);
    qputenv("XDG_CONFIG_HOME", previousHome);
}

// One way to break an installation. A null dropped or removedFile means that step is left out;
// name becomes the test's suffix, so it must be unique and made of letters and digits.
struct Failure {
    const char *name;
    const char *dropped; // settings lines removed
    const char *removedFile;
    const char *message; // %1: the program directory
};

class PluxoStartFailureTest : public PluxoTest, public ::testing::WithParamInterface<Failure>
{
};

TEST_P(PluxoStartFailureTest, ShowsItsMessageAndEnds)
{
    const Failure &f = GetParam();
    // The prefix is compared with the start of a line, so dropping "DefaultsFile" leaves the
    // "LocalizedDefaultsFile" entry in place, and the two cases stay distinct.
    if (f.dropped)
        copy.dropSetting(f.dropped);
    if (f.removedFile)
        QFile::remove(copy.file(QString::fromLatin1(f.removedFile)));
    const ProgramRun run = runProgram({}, QString(), -1); // with the splash screen up
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.messages(), QStringList{QString::fromLatin1(f.message).arg(copy.path())});
    EXPECT_FALSE(run.has(QStringLiteral("EVENT ready")));
    EXPECT_TRUE(run.has(QStringLiteral("EVENT ended")));
}

// The doubled backslash makes the expected text hold a backslash and an n, not a line break,
// because the seam writes each message on a single line.
INSTANTIATE_TEST_SUITE_P(
    Checks, PluxoStartFailureTest,
    ::testing::Values(Failure{"NoSupportLibrary", nullptr, "libpluxol.so",
                              "Error 2 while loading resource DLL: %1/libpluxol.so"},
                      Failure{"NoDefaultsEntry", "DefaultsFile", nullptr,
                              "Fatal Error \\n Missing default parameters entry in %1/PLUXO.INI"},
                      Failure{"NoLocalizedDefaultsEntry", "LocalizedDefaultsFile", nullptr,
                              "Fatal Error \\n Missing default parameters entry in %1/PLUXO.INI"},
                      Failure{"NoLocalizedDefaultsFile", nullptr, "PLUXOLOC.INI",
                              "Could not find file %1/PLUXOLOC.INI."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PluxoTest, ASecondStartActivatesTheFirstAndEnds)
{
    // The 3000 ms delay keeps the first program open while the second starts; with the usual 300
    // ms it could be gone by then.
    auto first = launch({QStringLiteral("/d")}, QStringLiteral("yes"), 3000);
    // Wait until the first copy is up.
    QProcess &firstProcess = first->process();
    // waitForReadyRead watches the current read channel, which is standard output by default,
    // while the events come on standard error.
    firstProcess.setReadChannel(QProcess::StandardError);
    QByteArray seen;
    // Output may arrive in pieces, so it is gathered until the event is complete. The 15 seconds
    // apply to each wait; a timeout or an early end leaves the loop, and the assertion after it
    // reports that.
    while (!seen.contains("EVENT ready") && firstProcess.waitForReadyRead(15000))
        seen += firstProcess.readAllStandardError();
    ASSERT_TRUE(seen.contains("EVENT ready"));

    const ProgramRun second = runProgram({QStringLiteral("/d")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.has(QStringLiteral("EVENT another-copy-activated")));
    EXPECT_FALSE(second.has(QStringLiteral("EVENT ready")));

    ProgramRun run = finish(*first);
    // The part consumed while waiting goes first, which restores the order in which the program
    // wrote its lines.
    run.lines = (QString::fromLocal8Bit(seen).split(u'\n', Qt::SkipEmptyParts) + run.lines);
    EXPECT_TRUE(run.has(QStringLiteral("EVENT activated")));
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
