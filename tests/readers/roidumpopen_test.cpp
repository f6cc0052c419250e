// End to end: roi-dump opens an analysis as File Open does. A common file that is
// a FIFO, a link to /dev/zero or a huge file ends the run at once with the
// message a file that could not be loaded gets.

#include "tests/testlib/specialfiles.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QProcess>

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
    process.start(QStringLiteral(TOLLMERE_BIN_DIR "/roi-dump"), {QStringLiteral("open"), dir.path(), analysis});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Could not load file: ") + analysis)) << err.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(isSpecialFile(analysis, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoiDumpOpen,
                         ::testing::Values(SpecialFile::Fifo, SpecialFile::LinkToDevZero, SpecialFile::Oversize),
                         [](const auto &info) { return std::string(specialFileName(info.param)); });

} // namespace
