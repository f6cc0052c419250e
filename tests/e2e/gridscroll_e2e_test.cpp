// The result table of the real program scrolled by its scroll bars' arrows on
// an 800 x 600 screen, on a bare display and under the window manager: at every
// position the screen shows what the table shows when drawn afresh (no row
// drawn twice, no figure cut to its last digits). The pictures of any position
// that differs stay in the build tree for review.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kGridScroll = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkgridscroll.sh");

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(GridScrollEndToEnd, EveryPositionTheArrowsReachShowsWhatAFreshDrawingShows)
{
    if (const QString tool = e2e::missingTool({"xdotool", "import", "compare"}); !tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(e2e::copyProgram(programDir));
    const QString shots = e2e::reviewFolder(QStringLiteral("grid-scroll"));

    const e2e::Walk run = e2e::runWalk(kGridScroll, programDir, shots, QStringLiteral("800x600x24"));
    ASSERT_TRUE(run.ended) << "the walk did not end";
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();

    // "rows=R columns=C area=...": the table scrolls both ways.
    const QStringList grid = linesOf(shots + QStringLiteral("/grid.line"));
    ASSERT_EQ(grid.size(), 1);
    const QStringList fields = grid.first().split(u' ');
    const int rows = fields.value(0).section(u'=', 1).toInt();
    const int columns = fields.value(1).section(u'=', 1).toInt();
    EXPECT_GT(rows, 0);
    EXPECT_GT(columns, 0);

    // One line per click, "ARROW ROW,COLUMN DIFFERING_PIXELS".
    const QStringList steps = linesOf(shots + QStringLiteral("/steps.lines"));
    EXPECT_EQ(steps.size(), 2 * (rows + columns)) << "round the table's edges";
    QStringList stale;
    QStringList reached;
    for (const QString &step : steps) {
        const QStringList parts = step.split(u' ');
        ASSERT_EQ(parts.size(), 3) << step.toStdString();
        reached << parts.at(1);
        if (parts.at(2) != u"0")
            stale << step;
    }
    EXPECT_TRUE(stale.isEmpty()) << "shown otherwise than drawn afresh (arrow, position, pixels): "
                                 << stale.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("%1,%2").arg(rows).arg(columns))) << "the far corner";
    EXPECT_EQ(reached.value(reached.size() - 1), QStringLiteral("0,0")) << "and back to the start";
}

} // namespace
