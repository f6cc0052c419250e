// roi-dump's report verb, which prints as the print dialog does, onto disks
// that cannot take the file: it fails, says why, and the PDF that was there
// stays as it was.

#include "tests/print/printfixture.h"
#include "tests/testlib/failingdisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

namespace {

// One kind of report: the name labels a failing run in the trace, and the arguments go on the
// command line after the PDF's path.
struct Kind {
    const char *name;
    QStringList arguments;
};

const Kind kKinds[] = {
    {"summary", {QStringLiteral("summary")}},
    {"view 12", {QStringLiteral("view"), QStringLiteral("12")}},
    {"full", {QStringLiteral("full")}},
    {"parameters", {QStringLiteral("parameters")}},
};

class ReportCommandTest : public ExampleAnalysis
{
protected:
    struct Run {
        // Stays -1 when the command timed out, did not start or crashed. A process that exits by
        // itself gives 0 or more, so the tests can tell a refusal from a run that never finished.
        int exitCode = -1;
        QString err;
    };
    Run report(const QString &pdf, const QStringList &kind)
    {
        QProcess process;
        process.start(
            QStringLiteral(TOLLMERE_BIN_DIR "/roi-dump"),
            QStringList{QStringLiteral("report"), dir.path(), dir.file(QStringLiteral("BRINDLE.QJL")), pdf} +
                kind);
        Run run;
        // Also false when the program could not be started. The run then goes back with -1 and no
        // error text.
        if (!process.waitForFinished(120000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // A file that is missing or cannot be opened reads as empty, so comparing it with the old
        // report fails instead of passing unnoticed.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ReportCommandTest, EveryKindOnAFullDiskFailsAndLeavesTheOldPdf)
{
    const QString folder = dir.file(QStringLiteral("printed"));
    const QString pdf = oldReportIn(folder);
    const QByteArray before(kOldReport);
    // The trouble starts only after the old report has been put in the folder.
    FailingDisk disk(DiskTrouble::Full, folder);
    SKIP_UNLESS_READY(disk);
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const Run run = report(pdf, kind.arguments);
        EXPECT_NE(run.exitCode, 0);
        // The check for non-zero alone would accept -1, so a crash or a timeout needs this second
        // check to count as a failure.
        EXPECT_NE(run.exitCode, -1) << "did not finish";
        EXPECT_TRUE(run.err.contains(pdf) && run.err.contains(u"Disk full")) << run.err.toStdString();
        EXPECT_EQ(contents(pdf), before);
    }
}

TEST_F(ReportCommandTest, EveryKindOntoDevFullFails)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const Run run = report(QStringLiteral("/dev/full"), kind.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, -1) << "did not finish";
        EXPECT_TRUE(run.err.contains(u"/dev/full")) << run.err.toStdString();
        struct stat st {
        };
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        // A command that writes a temporary file and renames it over its target would leave a
        // regular file here. The device must still be a character device after each kind.
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "replaced by a file";
    }
}

TEST_F(ReportCommandTest, AReportThatIsWrittenReplacesTheOldPdf)
{
    const QString pdf = oldReportIn(dir.path());
    const Run run = report(pdf, {QStringLiteral("summary")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray written = contents(pdf);
    EXPECT_TRUE(written.startsWith("%PDF-"));
    // The signature alone would also pass for a stub, so the size asks for real page content.
    EXPECT_GT(written.size(), 10000);
}

} // namespace
