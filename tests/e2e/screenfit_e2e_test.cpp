// The real program on an 800 x 600 display, by keyboard: every window of the
// main roads (the launcher's dialogs, the feature window and its dialogs, both
// browser subjects, the introduction profile, the result window and the page of
// every view, the customer, analysis-period, presentation-text and print
// windows) has its frame inside the screen, as xwininfo reads it. The
// screenshots stay in the build tree for review.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

namespace {

const QString kScript = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkscreenfit.sh");

// The windows the walk opens, in order.
const QStringList kWindows = {
    QStringLiteral("introduction"),
    QStringLiteral("launcher"),
    QStringLiteral("preferences"),
    QStringLiteral("international"),
    QStringLiteral("trace"),
    QStringLiteral("about"),
    QStringLiteral("browser-ownership"),
    QStringLiteral("browser-explore"),
    QStringLiteral("new-or-open-features"),
    QStringLiteral("product-name"),
    QStringLiteral("feature-window"),
    QStringLiteral("add-feature"),
    QStringLiteral("delete-features"),
    QStringLiteral("change-product"),
    QStringLiteral("customer-features"),
    QStringLiteral("new-or-open"),
    QStringLiteral("introprofile"),
    QStringLiteral("result-window"),
    QStringLiteral("page02"),
    QStringLiteral("page03"),
    QStringLiteral("page04"),
    QStringLiteral("page05"),
    QStringLiteral("page06"),
    QStringLiteral("page07"),
    QStringLiteral("page08"),
    QStringLiteral("page09"),
    QStringLiteral("page10"),
    QStringLiteral("page11"),
    QStringLiteral("page12"),
    QStringLiteral("customer"),
    QStringLiteral("analysis-period"),
    QStringLiteral("presentation-text"),
    QStringLiteral("print"),
};

TEST(ScreenFitEndToEnd, EveryWindowOfTheMainRoadsHasItsFrameInsideA800By600Screen)
{
    if (const QString tool = e2e::missingTool({"xdotool", "import", "xwininfo", "xprop"}); !tool.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(e2e::copyProgram(programDir));
    const QString shots = e2e::reviewFolder(QStringLiteral("screen-fit"));

    const e2e::Walk walk = e2e::runWalk(kScript, programDir, shots, QStringLiteral("800x600x24"));
    ASSERT_TRUE(walk.ended) << "the walk did not end";
    ASSERT_EQ(walk.exitCode, 0) << walk.output.toStdString() << walk.console.toStdString();

    QFile file(shots + QStringLiteral("/frames.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const auto rectOf = [](const QStringList &words) {
        return QRect(words.value(1).toInt(), words.value(2).toInt(), words.value(3).toInt(),
                     words.value(4).toInt());
    };
    const QRect screen = rectOf(lines.first().split(u' '));
    ASSERT_EQ(screen, QRect(0, 0, 800, 600));
    QStringList seen;
    for (const QString &line : lines.mid(1)) {
        const QStringList words = line.split(u' ');
        ASSERT_EQ(words.size(), 5) << line.toStdString();
        seen << words.first();
        const QRect frame = rectOf(words);
        EXPECT_TRUE(frame.isValid() && screen.contains(frame)) << line.toStdString();
    }
    EXPECT_EQ(seen, kWindows);
}

} // namespace
