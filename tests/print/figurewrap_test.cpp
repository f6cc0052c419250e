// The wrap rule for signs, currency symbols and units, by every wrap of the
// program at many widths: the report engine's word wrap and its running text
// on paper, and a text box's own line breaking on screen. No line may end with
// a sign or symbol that belongs to the figure on the next ("improves by -" /
// "$14.97M"; "is >" / "60."), nor start with one that belongs to the word
// before it (a lone "$" under "Cumulative Costs in M").

#include "platform/core/figurewrap.h"
#include "print/pagelayout.h"
#include "print/textfit.h"
#include "tests/testlib/recordingprintdevice.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

#include <map>

namespace {

using Op = RecordingPrintDevice::Op;

const QStringList kTexts = {
    QStringLiteral("In return, management efficiency improves by -$14.97M over the analysis period."),
    QStringLiteral("Putting Kellwander in place pays back: the payback period, in months, is >60."),
    QStringLiteral("the payback period, in months, is > 60."),
    QStringLiteral("Cumulative Costs in M $"),
    QStringLiteral("$ in M"),
    QStringLiteral("savings of - $1.2M and 40 % fewer calls"),
};

// (Widths from 12 characters: no word of the texts is longer, so none is cut.)
// The last word of a line that must not end it, or the first word that must not start it.
std::string badBreak(const QStringList &lines)
{
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList words = lines[i].split(u' ', Qt::SkipEmptyParts);
        const QStringList next = lines[i + 1].split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || next.isEmpty())
            return "an empty line";
        const QString &last = words.last();
        if (figurewrap::isLoneSymbol(last) || last.endsWith(u'-') || last.endsWith(u'+') ||
            last.endsWith(u'$'))
            return "line ends with \"" + last.toStdString() + "\"";
        if (figurewrap::isLoneSymbol(next.first()))
            return "line starts with \"" + next.first().toStdString() + "\"";
    }
    return {};
}

// Every word of the text is in the lines, in order.
QString wordsOf(const QStringList &lines)
{
    return lines.join(u' ').split(u' ', Qt::SkipEmptyParts).join(u' ');
}

TEST(FigureWrap, TheUnitsOfAWrapKeepSignsSymbolsAndUnitsWithTheirNeighbours)
{
    const std::map<QString, QStringList> cases = {
        {QStringLiteral("is > 60."), {QStringLiteral("is > 60.")}},
        {QStringLiteral("improves by -$14.97M over"),
         {QStringLiteral("improves"), QStringLiteral("by"), QStringLiteral("-$14.97M"),
          QStringLiteral("over")}},
        {QStringLiteral("Costs in M $"),
         {QStringLiteral("Costs"), QStringLiteral("in"), QStringLiteral("M $")}},
        {QStringLiteral("$ in M"), {QStringLiteral("$ in"), QStringLiteral("M")}},
        {QStringLiteral("by - $14.97M"), {QStringLiteral("by - $14.97M")}},
        {QStringLiteral("  two   blanks "), {QStringLiteral("two"), QStringLiteral("blanks")}},
    };
    for (const auto &[text, units] : cases)
        EXPECT_EQ(figurewrap::wrapUnits(text), units) << text.toStdString();
}

TEST(FigureWrap, TheReportEnginesWordWrapBreaksByTheRule)
{
    RecordingPrintDevice device;
    for (const QString &text : kTexts) {
        for (int chars = 12; chars <= 40; ++chars) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(chars));
            const QStringList lines =
                wrapToWidth(device, text, chars * device.textWidth(QStringLiteral("0")));
            EXPECT_EQ(badBreak(lines), "") << lines.join(u'|').toStdString();
            EXPECT_EQ(wordsOf(lines), wordsOf({text}));
        }
    }
}

TEST(FigureWrap, TheReportsRunningTextBreaksByTheRule)
{
    for (const QString &text : kTexts) {
        // The text pushed along the 93-character line by short words, so that each
        // of its words in turn meets the line's end.
        for (int lead = 40; lead <= 93; ++lead) {
            SCOPED_TRACE(text.toStdString() + " after " + std::to_string(lead));
            ScriptedMessages::current().clear();
            RecordingPrintDevice device;
            PageLayout layout{device, 6};
            ASSERT_TRUE(layout.InitializePrinter());
            device.setCurrentX(0);
            device.setCurrentY(1440);
            QString words = QStringLiteral("x");
            while (words.size() < lead)
                words += QStringLiteral(" x");
            ASSERT_TRUE(layout.PrintText(words + u' ' + text));
            std::map<int, QString> byLine;
            for (const Op &op : device.ops()) {
                if (op.kind == Op::Kind::Text)
                    byLine[op.y] += op.text;
            }
            QStringList lines;
            for (const auto &[y, line] : byLine)
                lines << line;
            EXPECT_EQ(badBreak(lines), "") << lines.join(u'|').toStdString();
        }
    }
    ScriptedMessages::current().clear();
}

// A text box on screen breaks the joined text as its own line breaker does.
TEST(FigureWrap, ATextBoxOnScreenBreaksByTheRule)
{
    const QFont font = QGuiApplication::font();
    const QFontMetricsF fm(font);
    for (const QString &text : kTexts) {
        for (int chars = 12; chars <= 40; ++chars) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(chars));
            QTextLayout layout(figurewrap::withFiguresJoined(text), font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            QStringList lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(chars * fm.horizontalAdvance(u'0'));
                lines << layout.text().mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            for (QString &line : lines)
                line = line.replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
            EXPECT_EQ(badBreak(lines), "") << lines.join(u'|').toStdString();
            EXPECT_EQ(wordsOf(lines), wordsOf({text}));
        }
    }
}

} // namespace
