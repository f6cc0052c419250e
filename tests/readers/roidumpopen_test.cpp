// End to end: roi-dump opens an analysis as File Open does. A common file that is
// a FIFO, a link to /dev/zero or a huge file ends the run at once with the
// message a file that could not be loaded gets. Any line ends, a link from
// another folder and what a killed save left open as the analysis itself; a
// file in UTF-16, a missing data file or one that is not a data file end the run
// with one message naming it, and every file stays as it was.

#include "tests/model/roidumprun.h"
#include "tests/testlib/specialfiles.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <map>

namespace {

class RoiDumpOpen : public ::testing::TestWithParam<SpecialFile>
{
};

TEST_P(RoiDumpOpen, RefusesASpecialCommonFileWithItsMessage)
{
    ScratchProgramDir dir;
    for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT"})
        dir.copyFromBin(QString::fromLatin1(name));
    const QString analysis = dir.file(QStringLiteral("CUSTOMER.QJL"));
    ASSERT_TRUE(makeSpecialFile(analysis, GetParam()));

    QProcess process;
    process.start(QStringLiteral(TOLLMERE_BIN_DIR "/roi-dump"),
                  {QStringLiteral("open"), dir.path(), analysis});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Could not load file: ") + analysis)) << err.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(isSpecialFile(analysis, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoiDumpOpen,
                         ::testing::Values(SpecialFile::Fifo, SpecialFile::LinkToDevZero,
                                           SpecialFile::Oversize),
                         [](const auto &info) { return std::string(specialFileName(info.param)); });

// ---- the files of an analysis as they may be found ------------------------------

struct OpenFilesCase {
    const char *name;
    // Changes the pair BRINDLE.QJL and BRINDLE.QVR in folder; returns the file to open.
    std::function<QString(const QDir &folder)> arrange;
    const char *message; // "": opens as the plain pair; else the message, followed by the file it names
    const char *named;   // that file, in the folder
};

void PrintTo(const OpenFilesCase &c, std::ostream *os)
{
    *os << c.name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each file of the pair rewritten by convert.
std::function<QString(const QDir &)> rewritten(QByteArray (*convert)(const QByteArray &), bool common,
                                               bool data)
{
    return [=](const QDir &folder) {
        for (const auto &[name, wanted] : {std::pair{"BRINDLE.QJL", common}, {"BRINDLE.QVR", data}}) {
            if (wanted)
                writeAll(folder.filePath(QLatin1String(name)),
                         convert(readAll(folder.filePath(QLatin1String(name)))));
        }
        return folder.filePath(QStringLiteral("BRINDLE.QJL"));
    };
}

QByteArray crAlone(const QByteArray &text)
{
    return QByteArray(text).replace("\r\n", "\r");
}
QByteArray lfAlone(const QByteArray &text)
{
    return QByteArray(text).replace("\r\n", "\n");
}
QByteArray mixed(const QByteArray &text)
{
    QByteArray out = text;
    for (qsizetype at = out.indexOf("\r\n"), n = 0; at >= 0; at = out.indexOf("\r\n", at + 1), ++n) {
        if (n % 3 == 1)
            out.remove(at + 1, 1); // CR alone
        else if (n % 3 == 2)
            out.remove(at, 1); // LF alone
    }
    return out;
}
QByteArray utf16(const QByteArray &text)
{
    QByteArray out("\xFF\xFE");
    for (const char c : text)
        out.append(c).append('\0');
    return out;
}

// The example pair BRINDLE.QJL and BRINDLE.QVR in folder, writable.
void copyExamplePair(const QDir &folder)
{
    for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"}) {
        const QString copy = folder.filePath(QLatin1String(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + QLatin1String(name), copy));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

class RoiDumpOpenFiles : public ::testing::TestWithParam<OpenFilesCase>
{
protected:
    std::map<QString, QByteArray> files(const QString &path) const
    {
        std::map<QString, QByteArray> out;
        for (const QString &name : QDir(path).entryList(QDir::Files | QDir::System))
            out[name] = readAll(QDir(path).filePath(name));
        return out;
    }
};

TEST_P(RoiDumpOpenFiles, OpenAsTheAnalysisOrSayWhatIsWrong)
{
    const OpenFilesCase &c = GetParam();
    QTemporaryDir root;
    const QDir folder(root.path());
    copyExamplePair(folder);
    const DumpRun plain =
        roiDump({QStringLiteral("parms"), kDir, folder.filePath(QStringLiteral("BRINDLE.QJL"))});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.constData();

    const QString opened = c.arrange(folder);
    const auto before = files(root.path());
    const DumpRun run = roiDump({QStringLiteral("parms"), kDir, opened});
    if (!*c.message) {
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        EXPECT_EQ(run.out, plain.out);
        return;
    }
    EXPECT_EQ(run.exitCode, 1);
    const QByteArray message = QByteArray(c.message) + folder.filePath(QLatin1String(c.named)).toUtf8();
    EXPECT_EQ(run.err.count(c.message), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains(message)) << run.err.constData();
    EXPECT_EQ(files(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RoiDumpOpenFiles,
    ::testing::Values(
        OpenFilesCase{"CrAloneInBoth", rewritten(crAlone, true, true), "", ""},
        OpenFilesCase{"LfAloneInTheDataFile", rewritten(lfAlone, false, true), "", ""},
        OpenFilesCase{"MixedInBoth", rewritten(mixed, true, true), "", ""},
        OpenFilesCase{
            "ADataFileInUtf16", rewritten(utf16, false, true),
            "This file is in UTF-16, which the program cannot read; save it as Windows-1252 (ANSI) text: ",
            "BRINDLE.QVR"},
        OpenFilesCase{
            "ACommonFileInUtf16", rewritten(utf16, true, false),
            "This file is in UTF-16, which the program cannot read; save it as Windows-1252 (ANSI) text: ",
            "BRINDLE.QJL"},
        OpenFilesCase{"AMissingDataFile",
                      [](const QDir &folder) {
                          QFile::remove(folder.filePath(QStringLiteral("BRINDLE.QVR")));
                          return folder.filePath(QStringLiteral("BRINDLE.QJL"));
                      },
                      "The data file of this analysis is not beside it: ", "BRINDLE.QVR"},
        OpenFilesCase{
            "NotADataFile",
            [](const QDir &folder) {
                writeAll(folder.filePath(QStringLiteral("BRINDLE.QVR")), "Figures for Brindlemoor\r\n");
                return folder.filePath(QStringLiteral("BRINDLE.QJL"));
            },
            "The data file of this analysis is not a data file for this application: ", "BRINDLE.QVR"},
        // The data file lies beside the file the link leads to, not beside the link.
        OpenFilesCase{"ALinkFromAnotherFolder",
                      [](const QDir &folder) {
                          folder.mkdir(QStringLiteral("links"));
                          const QString link = folder.filePath(QStringLiteral("links/Brindle.QJL"));
                          QFile::link(folder.filePath(QStringLiteral("BRINDLE.QJL")), link);
                          return link;
                      },
                      "", ""},
        // A save killed at its steps left temporaries and an interim data file.
        OpenFilesCase{"WhatAKilledSaveLeft",
                      [](const QDir &folder) {
                          for (const char *name : {"BRINDLE.QJL.~tollmere-1x2y3z4w.tmp",
                                                   "BRINDLE.QVR.~tollmere-qqqqqqqq.tmp", "BRINDLE.~1.QVR"})
                              writeAll(folder.filePath(QLatin1String(name)),
                                       "[General]\r\nAppName=PLUXO\r\n[Summ");
                          return folder.filePath(QStringLiteral("BRINDLE.QJL"));
                      },
                      "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoiDumpOpenLeftovers, AreGoneAfterTheOpen)
{
    QTemporaryDir root;
    const QDir folder(root.path());
    copyExamplePair(folder);
    for (const char *name : {"BRINDLE.QJL.~tollmere-1x2y3z4w.tmp", "BRINDLE.QVR.~tollmere-qqqqqqqq.tmp",
                             "BRINDLE.~1.QVR", "OTHER.QJL.~tollmere-1x2y3z4w.tmp"})
        writeAll(folder.filePath(QLatin1String(name)), "half");
    const DumpRun run =
        roiDump({QStringLiteral("open"), kDir, folder.filePath(QStringLiteral("BRINDLE.QJL"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(folder.entryList(QDir::Files),
              QStringList({"BRINDLE.QJL", "BRINDLE.QVR", "OTHER.QJL.~tollmere-1x2y3z4w.tmp"}));
}

} // namespace
