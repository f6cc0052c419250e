// The real program, started under xvfb-run in a copy of its directory, with the
// test seam on: message boxes and milestones come on standard error, one line
// each, and the boxes are answered from the environment.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A copy of the built program directory.
class ProgramCopy
{
public:
    ProgramCopy()
    {
        const QString from = QStringLiteral(TOLLMERE_BIN_DIR);
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = m_dir.filePath(QDir(from).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
            QFile::setPermissions(target, QFile::permissions(file));
        }
        // Not the first run, no introduction: its window would wait for the user.
        replaceSetting("AlwaysShowIntro=", "AlwaysShowIntro=false\r\nFirstTime=false");
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Rewrites the settings file, dropping the lines that start with prefix.
    void dropSetting(const QByteArray &prefix) const { replaceSetting(prefix, QByteArray()); }

    // Rewrites the settings file with the lines that start with prefix replaced.
    void replaceSetting(const QByteArray &prefix, const QByteArray &replacement) const
    {
        QFile ini(file(QStringLiteral("PLUXO.INI")));
        if (!ini.open(QIODevice::ReadOnly))
            return;
        QList<QByteArray> kept;
        for (const QByteArray &line : ini.readAll().split('\n')) {
            if (!line.startsWith(prefix))
                kept.append(line);
            else if (!replacement.isEmpty())
                kept.append(replacement + '\r');
        }
        ini.close();
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(kept.join('\n'));
    }

private:
    QTemporaryDir m_dir;
};

struct ProgramRun {
    int exitCode = -1;
    QStringList lines; // standard error, line by line

    bool has(const QString &start) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const QString &l : lines) {
            if (l.startsWith(QStringLiteral("MESSAGE ")))
                texts.append(l.mid(l.indexOf(QStringLiteral(" text=")) + 6));
        }
        return texts;
    }
};

class PluxoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            GTEST_SKIP() << "xvfb-run is not installed";
    }

    // Starts the program; the answers and the delays go to the test seam.
    std::unique_ptr<QProcess> launch(const QStringList &options, const QString &answers, int closeAfterMs,
                                     int endAfterMs = -1)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the real X server of xvfb
        env.insert(QStringLiteral("TOLLMERE_TEST_CONSOLE"), QStringLiteral("1"));
        env.insert(QStringLiteral("TOLLMERE_TEST_ANSWERS"), answers);
        env.insert(QStringLiteral("TOLLMERE_TEST_CLOSE_AFTER_MS"), QString::number(closeAfterMs));
        env.insert(QStringLiteral("TOLLMERE_TEST_END_AFTER_MS"), QString::number(endAfterMs));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // xvfb-run answers with codes of its own when its clean-up stumbles; the
        // program's own exit code goes to a file so that only it is checked.
        const QString exitFile = runtime.filePath(QStringLiteral("exit-%1").arg(++m_launches));
        env.insert(QStringLiteral("TOLLMERE_EXIT_FILE"), exitFile);
        process->setProperty("exitFile", exitFile);
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(copy.path());
        process->start(QStringLiteral("xvfb-run"),
                       QStringList{QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("\"$0\" \"$@\"; echo $? > \"$TOLLMERE_EXIT_FILE\""),
                                   copy.file(QStringLiteral("pluxo"))}
                           + options);
        return process;
    }
    static ProgramRun finish(QProcess &process, int timeoutMs = 30000)
    {
        ProgramRun run;
        EXPECT_TRUE(process.waitForFinished(timeoutMs));
        run.exitCode = process.exitCode();
        QFile exitFile(process.property("exitFile").toString());
        if (exitFile.open(QIODevice::ReadOnly))
            run.exitCode = exitFile.readAll().trimmed().toInt();
        run.lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return run;
    }
    ProgramRun runProgram(const QStringList &options, const QString &answers = QString(),
                          int closeAfterMs = 300, int endAfterMs = -1)
    {
        auto process = launch(options, answers, closeAfterMs, endAfterMs);
        return finish(*process);
    }

    ProgramCopy copy;
    QTemporaryDir runtime;
    int m_launches = 0;
};

TEST_F(PluxoTest, StartsInDeveloperModeWithTheFrameAndTheLauncher)
{
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("yes"));
    EXPECT_EQ(run.exitCode, 0);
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
    EXPECT_EQ(run.lines.filter(QStringLiteral("EVENT closed")).size(), 1);
}

TEST_F(PluxoTest, CancelToTheExitQuestionAsksOnceAndKeepsTheProgramRunning)
{
    // The seam closes the frame once; with no answer left it does not ask again.
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("cancel"), 300, 2500);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.messages(), QStringList{QStringLiteral("Exit Tollmere?")});
    EXPECT_TRUE(run.has(QStringLiteral("EVENT ended-by-test")));
    EXPECT_FALSE(run.has(QStringLiteral("EVENT closed")));
}

TEST_F(PluxoTest, AMissingDefaultsFileIsReportedAndTheFrameOpens)
{
    QFile::remove(copy.file(QStringLiteral("PLUXODEF.INI")));
    const ProgramRun run = runProgram({QStringLiteral("/d")}, QStringLiteral("ok,yes"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.messages(), (QStringList{QStringLiteral("Could not find default parameter file."),
                                           QStringLiteral("Exit Tollmere?")}));
    EXPECT_TRUE(run.has(QStringLiteral("EVENT ready")));
    EXPECT_TRUE(run.has(QStringLiteral("EVENT closed")));
}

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
    auto first = launch({QStringLiteral("/d")}, QStringLiteral("yes"), 3000);
    // Wait until the first copy is up.
    first->setReadChannel(QProcess::StandardError);
    QByteArray seen;
    while (!seen.contains("EVENT ready") && first->waitForReadyRead(15000))
        seen += first->readAllStandardError();
    ASSERT_TRUE(seen.contains("EVENT ready"));

    const ProgramRun second = runProgram({QStringLiteral("/d")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.has(QStringLiteral("EVENT another-copy-activated")));
    EXPECT_FALSE(second.has(QStringLiteral("EVENT ready")));

    ProgramRun run = finish(*first);
    run.lines = (QString::fromLocal8Bit(seen).split(u'\n', Qt::SkipEmptyParts) + run.lines);
    EXPECT_TRUE(run.has(QStringLiteral("EVENT activated")));
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
