// The real program on a virtual display, by keyboard and mouse: F1 on a row of
// the feature window opens that feature's help topic, and a browser topic that
// cannot be shown is reported once, not again on the release of the Return
// that closes its box. The screenshots stay in the build tree for review.

#include "tests/e2e/walkrun.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QString kBinDir = QStringLiteral(TOLLMERE_BIN_DIR);

class FeatureWalks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString tool = missingWalkTool(); !tool.isEmpty())
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        ASSERT_TRUE(e2e::copyProgram(programDir()));
    }
    QString programDir() const { return scratch.filePath(QStringLiteral("program")); }
    static QString script(const char *name)
    {
        return QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/") + QString::fromLatin1(name);
    }

    QTemporaryDir scratch;
};

TEST_F(FeatureWalks, F1OnAFeatureRowOpensItsTopic)
{
    const QString out = e2e::reviewFolder(QStringLiteral("feature-help"));
    const WalkResult walk = runWalk(script("walkfeaturehelp.sh"), programDir(), out);
    ASSERT_TRUE(walk.finished) << "the walk did not end";
    ASSERT_EQ(walk.exitCode, 0) << walk.output.toStdString() << walk.console.toStdString();
    EXPECT_TRUE(walk.console.contains(QStringLiteral("EVENT feature-row view=1 row=3 ")))
        << walk.console.toStdString();
    EXPECT_FALSE(walk.console.contains(QStringLiteral("MESSAGE "))) << walk.console.toStdString();
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/featurehelp.png")));
}

TEST_F(FeatureWalks, ABrowserTopicThatCannotBeShownIsReportedOnce)
{
    // The second topic of the subject names a file outside its folder.
    const QString tree = programDir() + QStringLiteral("/EXPLORE/EXPLORE.TRE");
    QFile file(tree);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains(",\"EXP10\""));
    text.replace(",\"EXP10\"", ",\"../EXP10\"");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    const QString out = e2e::reviewFolder(QStringLiteral("browser-error"));
    const WalkResult walk = runWalk(script("walkbrowsererror.sh"), programDir(), out);
    ASSERT_TRUE(walk.finished) << "the walk did not end";
    ASSERT_EQ(walk.exitCode, 0) << walk.output.toStdString() << walk.console.toStdString();
    QFile counts(out + QStringLiteral("/report.lines"));
    ASSERT_TRUE(counts.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(counts.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("1"), QStringLiteral("1")}))
        << walk.console.toStdString();
    EXPECT_TRUE(walk.console.contains(QStringLiteral("../EXP10"))) << walk.console.toStdString();
}

} // namespace
