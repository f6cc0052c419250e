// Full reports in PDF files as pdftotext reads them: the shipped example and an
// analysis of 300 long-named licence parts through roi-dump's report verb, and
// a new analysis through the print dialog of the real program. Every word must
// stand on the paper and above the footer, and every part be printed.

#include "tests/e2e/desktop.h"
#include "tests/testlib/failingdisk.h"
#include "tests/testlib/pdfwords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kBinDir = QStringLiteral(TOLLMERE_BIN_DIR);
const QString kScript = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/printfullreport.sh");
const QString kFullDisk = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkprintfulldisk.sh");

// The PDF writer's drawing area, in points: letter paper, a quarter inch in.
constexpr double kPaperWidth = 612;
constexpr double kEdge = 18;
// The footer's rule: 8 twips above the bottom margin of half an inch, the
// paper's 15840 twips scaled onto the drawing area's 756 points.
constexpr double kFooterRule = kEdge + (15840 - 720 - 8) * 756.0 / 15840;

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
            int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

using Word = PdfWord;

// Words off the paper's drawing area or reaching the footer's rule; the footer's
// own " Page n" line stands below it.
QStringList misplaced(const QList<Word> &words)
{
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word &w = words.at(i);
        const bool pageLine = w.yMin > kFooterRule &&
                              (w.text == u"Page" ||
                               (i > 0 && words.at(i - 1).text == u"Page" && w.yMin == words.at(i - 1).yMin));
        if (pageLine)
            continue;
        if (w.xMin < kEdge - 0.5 || w.xMax > kPaperWidth - kEdge + 0.5 || w.yMax > kFooterRule + 0.5)
            found << QStringLiteral("page %1 (%2, %3)-(%4, %5) %6")
                         .arg(w.page)
                         .arg(w.xMin)
                         .arg(w.yMin)
                         .arg(w.xMax)
                         .arg(w.yMax)
                         .arg(w.text);
    }
    return found;
}

// The text of the file, every run of blanks and line ends one blank.
QString plainTextOf(const QString &pdf)
{
    QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

bool have(const char *tool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// The example's data file with its parts replaced by 50 a year column, each
// with a long name of its own (Windows-1252, CR LF, as the program writes).
QByteArray withManyParts(const QByteArray &dataFile, QStringList &names)
{
    QByteArray out;
    bool inPart = false;
    for (const QByteArray &line : dataFile.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            inPart = trimmed.startsWith("[Part ");
        if (!inPart)
            out += line + '\n';
    }
    int n = 0;
    for (int year = 1; year <= 6; ++year) {
        for (int k = 1; k <= 50; ++k) {
            // Some names longer than column 1 may be: they wrap in their rows.
            const QString name = QStringLiteral("Kellwander Distribution Agent licence, regional depot %1, "
                                                "year column %2, cold store wing%3")
                                     .arg(k)
                                     .arg(year)
                                     .arg(k % 10 == 0 ? QStringLiteral(", north annexe of the second "
                                                                       "harbour quay beyond the old "
                                                                       "grain silos")
                                                      : QString());
            names << name;
            out += QStringLiteral(
                       "[Part %1]\r\nYrIndex=%2\r\nCategory=%3\r\nQuantity=%4\r\nUnitCost=1995\r\n\r\n")
                       .arg(++n)
                       .arg(year)
                       .arg(name)
                       .arg(k * 3)
                       .toLatin1();
        }
    }
    return out;
}

class PrintedReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *tool : {"pdftotext", "pdfinfo"}) {
            if (!have(tool))
                GTEST_SKIP() << tool << " is not installed (poppler-utils)";
        }
        ASSERT_TRUE(e2e::copyProgram(program.path()));
    }
    int pages(const QString &pdf)
    {
        static const QRegularExpression line(QStringLiteral("Pages:\\s+(\\d+)"));
        return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
    }

    QTemporaryDir program;
};

TEST_F(PrintedReport, TheExampleAndThreeHundredLongPartsKeepEveryWordOnThePaper)
{
    const QString example = program.filePath(QStringLiteral("examples/BRINDLE.QJL"));
    QFile data(program.filePath(QStringLiteral("examples/BRINDLE.QVR")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    QStringList names;
    const QByteArray many = withManyParts(data.readAll(), names);
    data.close();
    QDir(program.path()).mkdir(QStringLiteral("many"));
    QFile::copy(example, program.filePath(QStringLiteral("many/BRINDLE.QJL")));
    QFile manyData(program.filePath(QStringLiteral("many/BRINDLE.QVR")));
    ASSERT_TRUE(manyData.open(QIODevice::WriteOnly));
    manyData.write(many);
    manyData.close();

    struct Case {
        const char *name;
        QString analysis;
        QStringList parts;
    } cases[] = {
        {"example", example, {QStringLiteral("Kellwander Site (up to 1,000 users)")}},
        {"300 parts", program.filePath(QStringLiteral("many/BRINDLE.QJL")), names},
    };
    for (const Case &c : cases) {
        const QString pdf = program.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        int status = -1;
        const QString output =
            run(kBinDir + QStringLiteral("/roi-dump"),
                {QStringLiteral("report"), program.path(), c.analysis, pdf, QStringLiteral("full")}, &status);
        ASSERT_EQ(status, 0) << c.name << ": " << output.toStdString();
        const QList<Word> words = pdfWords(pdf);
        ASSERT_GT(words.size(), 1000) << c.name;
        EXPECT_EQ(misplaced(words), QStringList()) << c.name;
        const QString text = plainTextOf(pdf);
        for (const QString &part : c.parts)
            EXPECT_TRUE(text.contains(part)) << c.name << ": " << part.toStdString();
        for (const char *heading : {"Network Analysis", "Executive Summary", "Appendix A",
                                    "Kellwander Parts List", "Appendix B", "Customer Profile Summary"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << c.name << ": " << heading;
    }
}

TEST_F(PrintedReport, TheFullReportThroughThePrintDialogOfTheProgram)
{
    for (const char *tool : {"xvfb-run", "xdotool"}) {
        if (!have(tool))
            GTEST_SKIP() << tool << " is not installed";
    }
    const QString pdf = program.filePath(QStringLiteral("printed/full report.pdf"));
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("printed")));
    const QString log = program.filePath(QStringLiteral("console.log"));
    int status = -1;
    const QString output =
        run(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-n"), QString::number(e2e::firstFreeDisplayToTry()),
             QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"), QStringLiteral("bash"), kScript,
             program.path(), pdf, log},
            &status, 180000);
    QFile console(log);
    console.open(QIODevice::ReadOnly);
    ASSERT_EQ(status, 0) << output.toStdString() << console.readAll().toStdString();

    const QString text = plainTextOf(pdf);
    for (const char *expected : {"Network Analysis", "Prepared for:", "Unspecified User", "Executive Summary",
                                 "Appendix A", "Kellwander Parts List"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Customer Profile Summary"))); // not asked for
    EXPECT_GE(pages(pdf), 1 + 12 + 2);
    EXPECT_EQ(misplaced(pdfWords(pdf)), QStringList());
}

using PrintOnAFullDisk = e2e::WalkCase;

// The current view to a PDF file on a full file system, through the print
// dialog, with a look at Print Setup on the way: one message names the file and
// the cause, and nothing is left on the disk.
TEST_F(PrintOnAFullDisk, OneMessageNamesTheFileAndTheCauseAndNothingIsLeft)
{
    const QString full = programDir + QStringLiteral("/full");
    ASSERT_TRUE(QDir().mkpath(full));
    FailingDisk disk(DiskTrouble::Full, full);
    SKIP_UNLESS_READY(disk);

    const QString shots = e2e::reviewFolder(QStringLiteral("print-full-disk"));
    const e2e::Walk run = e2e::runWalk(kFullDisk, programDir, shots);
    ASSERT_TRUE(run.ended) << "the walk did not end";
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();
    QStringList messages;
    for (const QString &line : run.console.split(u'\n')) {
        if (line.startsWith(u"MESSAGE "))
            messages << line;
    }
    ASSERT_EQ(messages.size(), 1) << run.console.toStdString();
    EXPECT_TRUE(messages[0].contains(full + QStringLiteral("/view.pdf"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"Disk full")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(u"Err:")) << messages[0].toStdString();
    // The file is new: nothing of that name was there to be left as it was.
    EXPECT_TRUE(messages[0].contains(u"Nothing was written.")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(u"left as it was")) << messages[0].toStdString();
    QStringList left = QDir(full).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral(".ballast"));
    EXPECT_EQ(left, QStringList());
    EXPECT_TRUE(QFile::exists(shots + QStringLiteral("/printsetup.png")));
}

} // namespace
