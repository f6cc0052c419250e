/*
 * Lays out running text, titles, rules, headers and footers on a PrintDevice. InitializePrinter
 * comes first: it begins the device and resets margins, styles and header and footer state, so
 * settings made before it are lost. PrintText places text word by word and lets breakPageIfLow
 * begin new pages, where StartNewPage prints header and footer and leaves the position one line
 * below the top margin. The methods share the page frame and the device's font and position, so a
 * line height measured before a style change may not hold after it.
 */
#include "print/pagelayout.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "platform/core/figurewrap.h"
#include "print/textfit.h"

#include <cmath>

namespace {

constexpr auto kModule = "PRINTER";
constexpr TraceLevel kLevel = TraceLevel::Print;
constexpr int32_t kPageText = 21600; // "Page %s"

// The engine takes every paper to be letter size.
constexpr double kLetterWidthInches = 8.5;
constexpr double kLetterHeightInches = 11;

// Control characters count as separators too. A no-break space (160) does not and stays inside its
// word.
bool isSeparator(QChar c)
{
    return c.unicode() <= 32;
}

// The word with the words after it that stay on its line (a sign, symbol or
// unit beside its figure), when they are parted by blanks only; the word alone
// where they would not fit a line together anyway.
QString keptWithFollowers(const QString &text, const QString &word, qsizetype end)
{
    QString unit = word;
    QString last = word;
    // Each round tests the next word against the last one taken, so a chain of followers can grow.
    // A tab or line feed after the blanks leaves the following word empty and ends the chain.
    while (end < text.size() && text.at(end) == u' ') {
        qsizetype next = end;
        while (next < text.size() && text.at(next) == u' ')
            ++next;
        qsizetype after = next;
        while (after < text.size() && !isSeparator(text.at(after)))
            ++after;
        const QString following = text.mid(next, after - next);
        if (following.isEmpty() || !figurewrap::keptTogether(last, following))
            break;
        // The blanks between are kept, so the unit measures as wide as it will print.
        unit += text.mid(end, after - end);
        last = following;
        end = after;
    }
    return unit;
}

} // namespace

// A period of 4 gives 10 points, 5 gives 9 and 6 or more gives 8. GridPrinter uses the same sizes
// for a whole table.
int16_t fontSizeForPeriod(int16_t analysisPeriod)
{
    if (analysisPeriod <= 4)
        return 10;
    return analysisPeriod == 5 ? 9 : 8;
}

PageLayout::PageLayout(PrintDevice &device, int16_t analysisPeriod)
    : m_device(device), m_analysisPeriod(analysisPeriod)
{
}

// Measured in the device's current font, so set the style first.
int PageLayout::lineHeight() const
{
    return m_device.textHeight(QStringLiteral("|"));
}

// The lowest position for table rows. Running text keeps its own limit in breakPageIfLow.
int PageLayout::bodyLimit() const
{
    // The rule stands 8 units above Bottom, 3 dots wide.
    return m_page.Bottom - 16;
}

bool PageLayout::InitializePrinter()
{
    Routine r(kLevel, kModule, "InitializePrinter");
    return r.run(
        [&] {
            // Must precede the margins, which are worked out from the paper's size and
            // orientation.
            m_device.begin();
            DeviceFont font;
            font.name = QStringLiteral("Arial");
            font.size = fontSizeForPeriod(m_analysisPeriod);
            m_device.setFont(font);
            m_headerOn = false;
            m_footerOn = false;
            m_headerCount = 0;
            m_footerCount = 0;
            // Clears the whole frame, so the margins and TabChars have to be set after it.
            m_page = PageFrame{};
            SetMarginInInches(1, 1, 1, 1);
            m_page.TabChars = 5;
            m_headerGutter = 0;
            m_footerGutter = 0;
            m_headerLines.fill(HeaderFooterLine{});
            m_footerLines.fill(HeaderFooterLine{});
            m_textStyle = TextStyle{};
            m_titleStyle = TextStyle{};
            m_device.setCurrentX(0);
            m_device.setCurrentY(0);
            return true;
        },
        false);
}

bool PageLayout::StartNewPage()
{
    Routine r(kLevel, kModule, "StartNewPage");
    return r.run(
        [&] {
            // Begins the page without moving.
            m_device.print(QString());
            // Takes back the line feed of the empty print. The font must not change between the
            // two, or the heights would not cancel out.
            m_device.setCurrentY(m_device.currentY() - lineHeight());
            if (m_headerOn && !PrintHeader()) {
                // Even on failure the position is left at the first body line.
                m_device.setCurrentY(m_page.Top + lineHeight());
                return false;
            }
            if (m_footerOn) {
                if (!PrintFooter()) {
                    m_device.setCurrentY(m_page.Top + lineHeight());
                    return false;
                }
                // Restored before the position is set, so that the line height below is that of
                // the body font.
                SetPrinterLayout(m_textStyle);
            }
            m_device.setCurrentY(m_page.Top + lineHeight());
            return true;
        },
        false);
}

// The text is measured in the current font, so its style must already be on the device. Centred
// text 900 wide on paper 5100 wide starts at 2100.
int PageLayout::placeByLayout(int16_t layout, const QString &text) const
{
    switch (layout) {
    case LAYOUT_CENTER:
        // Centred on the paper, whatever the margins.
        return (m_device.paperWidth() - m_device.textWidth(text)) / 2;
    case LAYOUT_RIGHT:
        return m_page.Right - m_device.textWidth(text);
    default:
        return m_page.Left;
    }
}

bool PageLayout::PrintHeader()
{
    Routine r(kLevel, kModule, "PrintHeader");
    return r.run(
        [&] {
            if (!m_headerOn)
                return false;
            // The first line's style and Rule serve the whole header. The other lines add only
            // their text and Layout.
            const HeaderFooterLine &first = m_headerLines[0];
            SetPrinterLayout(first.Style);
            if (first.Rule) {
                m_device.setPenWidth(3);
                m_device.drawLine(m_page.Left, m_page.Top + 6, m_page.Right, m_page.Top + 6);
            }
            const int th = lineHeight();
            // Stacked upwards from the top margin, the last line lowest.
            for (int i = m_headerCount - 1; i >= 0; --i) {
                const HeaderFooterLine &line = m_headerLines[size_t(i)];
                const QString text = elideToWidth(m_device, line.Text, bodyWidth());
                // With Top at 600, lines of 100, no gutter and two texts, the first stands at 400
                // and the second at 500, ending at the margin. Each gutter line lifts them by
                // another 100.
                m_device.setCurrentY(m_page.Top - (m_headerGutter + m_headerCount - i) * th);
                m_device.setCurrentX(placeByLayout(line.Style.Layout, text));
                m_device.print(text);
            }
            return true;
        },
        false);
}

bool PageLayout::PrintFooter()
{
    Routine r(kLevel, kModule, "PrintFooter");
    return r.run(
        [&] {
            if (!m_footerOn)
                return false;
            // Read even when there are no footer texts: the first entry's style, Rule and ShowPage
            // hold for the whole footer.
            const HeaderFooterLine &first = m_footerLines[0];
            SetPrinterLayout(first.Style);
            if (first.Rule) {
                m_device.setPenWidth(3);
                m_device.drawLine(m_page.Left, m_page.Bottom - 8, m_page.Right, m_page.Bottom - 8);
            }
            const int th = lineHeight();
            for (int i = 0; i < m_footerCount; ++i) {
                const HeaderFooterLine &line = m_footerLines[size_t(i)];
                const QString text = elideToWidth(m_device, line.Text, bodyWidth());
                // Stacked downwards from Bottom, inside the bottom margin, the gutter lines left
                // free above.
                m_device.setCurrentY(m_page.Bottom + (i + m_footerGutter) * th);
                m_device.setCurrentX(placeByLayout(line.Style.Layout, text));
                m_device.print(text);
            }
            if (first.ShowPage) {
                const QString text =
                    u' ' + sPrint(DllLoadString(kPageText), {QString::number(m_device.page())});
                // The page number takes the line after the last footer text, or the first footer
                // line when there are no texts.
                m_device.setCurrentY(m_page.Bottom + (m_footerCount + m_footerGutter) * th);
                m_device.setCurrentX(placeByLayout(first.Style.Layout, text));
                m_device.print(text);
            }
            return true;
        },
        false);
}

// Ends the line that printOnLine left open. It does not look for the end of the page, so callers
// follow it with breakPageIfLow.
void PageLayout::lineBreak()
{
    m_device.print(QString());
    m_device.setCurrentX(m_page.Left);
}

bool PageLayout::breakPageIfLow()
{
    const int th = lineHeight();
    // With Bottom at 6000 and lines of 100 the limit is 5825: a line at 5824 still prints and ends
    // above the footer rule at 5992, one at 5825 goes to the next page.
    if (m_device.currentY() < m_page.Bottom - 1.75 * th)
        return true;
    m_device.newPage();
    if (!StartNewPage())
        return false;
    // The body style again: a page without a footer keeps the header's font otherwise.
    SetPrinterLayout(m_textStyle);
    m_device.setCurrentX(m_page.Left);
    return true;
}

bool PageLayout::PrintText(const QString &text)
{
    Routine r(kLevel, kModule, "PrintText");
    return r.run(
        [&] {
            SetPrinterLayout(m_textStyle);
            m_device.setCurrentX(m_page.Left);
            const qsizetype length = text.size();
            qsizetype i = 0;
            // Each round takes one word and all separators after it. The word is empty only when
            // the text begins with separators.
            while (i < length) {
                qsizetype end = i;
                while (end < length && !isSeparator(text.at(end)))
                    ++end;
                QString word = text.mid(i, end - i);
                i = end;
                // A sign, symbol or unit goes to the next line with its figure.
                const QString unit = keptWithFollowers(text, word, end);
                // The unit serves only to measure; its followers are printed in later rounds. With
                // Right at 1100 and the position at 1000, a figure 50 wide would fit, but if its
                // sign makes the unit 150 wide, the line breaks before the figure.
                const QString measured = m_device.textWidth(unit) <= bodyWidth() ? unit : word;
                if (m_device.currentX() + m_device.textWidth(measured) > m_page.Right)
                    lineBreak();
                // Checked before every word, not just after a break, because the caller may have
                // left the position low on the page.
                if (!breakPageIfLow())
                    return false;
                // A word longer than a line is split where each line ends.
                while (m_device.currentX() == m_page.Left && m_device.textWidth(word) > bodyWidth()) {
                    // Prints what fits and keeps the rest as the word. The final rest is printed
                    // after the loop, so the following text goes on beside it.
                    const qsizetype cut = fittingPrefix(m_device, word, bodyWidth());
                    m_device.printOnLine(word.left(cut));
                    word = word.mid(cut);
                    lineBreak();
                    if (!breakPageIfLow())
                        return false;
                }
                m_device.printOnLine(word);
                // The separators after the word: blanks never wrap, tabs may.
                for (; i < length && isSeparator(text.at(i)); ++i) {
                    // Separators other than blank, tab and line feed are dropped, so "\r\n" breaks
                    // the line once.
                    const char16_t c = text.at(i).unicode();
                    if (c == u' ') {
                        m_device.printOnLine(QStringLiteral(" "));
                    } else if (c == u'\t') {
                        // A tab is a fixed advance from the current position, not a move to a tab
                        // stop: 5 characters of a "0" 50 wide give 250. Past the right margin it
                        // becomes a line break and its advance is lost.
                        m_device.setCurrentX(m_device.currentX() +
                                             m_page.TabChars * m_device.textWidth(QStringLiteral("0")));
                        if (m_device.currentX() > m_page.Right) {
                            lineBreak();
                            if (!breakPageIfLow())
                                return false;
                        }
                    } else if (c == u'\n') {
                        lineBreak();
                        if (!breakPageIfLow())
                            return false;
                    }
                }
            }
            // Ends the last line. Empty text therefore still takes one line, and text ending in a
            // line feed leaves a blank line.
            m_device.print(QString());
            return true;
        },
        false);
}

bool PageLayout::PrintTextWithLineFeed(const QString &text)
{
    Routine r(kLevel, kModule, "PrintTextWithLineFeed");
    return r.run(
        [&] {
            const bool printed = PrintText(text);
            // The blank line follows even when the text failed; the result is the text's own.
            m_device.print(QString());
            return printed;
        },
        false);
}

bool PageLayout::PrintTextLinesWillFitOnPage(int lines)
{
    Routine r(kLevel, kModule, "PrintTextLinesWillFitOnPage");
    // Counts lines in the device's current font, whatever style the text will have. Ending exactly
    // at Bottom still fits: with Bottom at 6000 and lines of 100, five lines fit from 5500.
    return r.run([&] { return m_device.currentY() + lines * lineHeight() <= m_page.Bottom; }, false);
}

bool PageLayout::PrintTitle(const QString &text)
{
    Routine r(kLevel, kModule, "PrintTitle");
    return r.run(
        [&] {
            // Set before wrapping, since the widths depend on the title font.
            SetPrinterLayout(m_titleStyle);
            // A title longer than a line goes on over the next lines.
            for (const QString &line : wrapToWidth(m_device, text, bodyWidth())) {
                m_device.setCurrentX(placeByLayout(m_titleStyle.Layout, line));
                m_device.print(line);
            }
            // Leaves a blank line under the title and puts the device back into the body style.
            return PrintText(QStringLiteral(" "));
        },
        false);
}

bool PageLayout::PrintTitleAndText(const QString &title, const QString &text)
{
    Routine r(kLevel, kModule, "PrintTitleAndText");
    return r.run(
        [&] {
            // Keeps a title from standing alone at the foot of a page: without room for five
            // lines, title and text both start on the next.
            if (!PrintTextLinesWillFitOnPage(5)) {
                m_device.newPage();
                if (!StartNewPage())
                    return false;
            }
            return PrintTitle(title) && PrintTextWithLineFeed(text);
        },
        false);
}

void PageLayout::PrintLineAtLineYFromX1toX2(int line, int x, int width)
{
    Routine r(kLevel, kModule, "PrintLineAtLineYFromX1toX2");
    r.run([&] {
        const int th = lineHeight();
        const int y = line * th + th / 2;
        m_device.setPenWidth(5);
        m_device.drawLine(x, y, x + width, y);
    });
}

// Only sets the switch; the header appears from the next StartNewPage on.
void PageLayout::Header(bool on)
{
    Routine r(kLevel, kModule, "Header");
    m_headerOn = on;
}

void PageLayout::Footer(bool on)
{
    Routine r(kLevel, kModule, "Footer");
    m_footerOn = on;
}

// The number prints only while the footer itself is on.
void PageLayout::FooterPage(bool on)
{
    Routine r(kLevel, kModule, "FooterPage");
    m_footerLines[0].ShowPage = on;
}

void PageLayout::SetHeaderText(const QString &text)
{
    Routine r(kLevel, kModule, "SetHeaderText");
    m_headerLines[0].Text = text;
    // The header then has just this one line, whatever the count was before.
    m_headerCount = 1;
}

void PageLayout::SetHeaderFontSize(int16_t size)
{
    Routine r(kLevel, kModule, "SetHeaderFontSize");
    m_headerLines[0].Style.FontSize = size;
}

void PageLayout::SetFooterFontSize(int16_t size)
{
    Routine r(kLevel, kModule, "SetFooterFontSize");
    m_footerLines[0].Style.FontSize = size;
}

void PageLayout::SetHeaderGutter(int16_t lines)
{
    Routine r(kLevel, kModule, "SetHeaderGutter");
    m_headerGutter = lines;
}

void PageLayout::SetFooterGutter(int16_t lines)
{
    Routine r(kLevel, kModule, "SetFooterGutter");
    m_footerGutter = lines;
}

void PageLayout::CenterJustifyHeader()
{
    Routine r(kLevel, kModule, "CenterJustifyHeader");
    // Set outside the loop as well, so that centring also works before SetHeaderText, while the
    // count is still 0.
    m_headerLines[0].Style.Layout = LAYOUT_CENTER;
    for (int i = 0; i < m_headerCount; ++i)
        m_headerLines[size_t(i)].Style.Layout = LAYOUT_CENTER;
}

void PageLayout::CenterJustifyFooter()
{
    Routine r(kLevel, kModule, "CenterJustifyFooter");
    // The page number follows this entry's Layout even when there are no footer texts.
    m_footerLines[0].Style.Layout = LAYOUT_CENTER;
    for (int i = 0; i < m_footerCount; ++i)
        m_footerLines[size_t(i)].Style.Layout = LAYOUT_CENTER;
}

void PageLayout::SetTextFontSize(int16_t size)
{
    Routine r(kLevel, kModule, "SetTextFontSize");
    // Only stored here; it reaches the device when SetPrinterLayout next applies the text style.
    m_textStyle.FontSize = size;
}

void PageLayout::SetTextFontStyle(int16_t flags)
{
    Routine r(kLevel, kModule, "SetTextFontStyle");
    m_textStyle.FontStyle = flags;
}

void PageLayout::SetTitleFontSize(int16_t size)
{
    Routine r(kLevel, kModule, "SetTitleFontSize");
    m_titleStyle.FontSize = size;
}

void PageLayout::SetTitleFontStyle(int16_t flags)
{
    Routine r(kLevel, kModule, "SetTitleFontStyle");
    // Replaces the earlier flags rather than adding to them, so pass all wanted FONT_ values
    // together.
    m_titleStyle.FontStyle = flags;
}

void PageLayout::CenterJustifyTitle()
{
    Routine r(kLevel, kModule, "CenterJustifyTitle");
    m_titleStyle.Layout = LAYOUT_CENTER;
}

int PageLayout::horizontal(float inches) const
{
    // Turned paper has the long side across. With 1200 units to the inch, letter paper is 10200
    // wide upright and 13200 turned, so one inch gives 1200 both ways. On other paper sizes the
    // margin scales with the width.
    const double across = m_device.portrait() ? kLetterWidthInches : kLetterHeightInches;
    return int(std::lround(inches * m_device.paperWidth() / across));
}

int PageLayout::vertical(float inches) const
{
    const double down = m_device.portrait() ? kLetterHeightInches : kLetterWidthInches;
    return int(std::lround(inches * m_device.paperHeight() / down));
}

void PageLayout::SetLeftMargin(float inches)
{
    Routine r(kLevel, kModule, "SetLeftMargin");
    m_page.Left = int16_t(horizontal(inches));
}

void PageLayout::SetTopMargin(float inches)
{
    Routine r(kLevel, kModule, "SetTopMargin");
    m_page.Top = int16_t(vertical(inches));
}

void PageLayout::SetRightMargin(float inches)
{
    Routine r(kLevel, kModule, "SetRightMargin");
    // Right is a position measured from the left edge, not a margin width: 10200 wide with a
    // margin of 1200 gives 9000.
    m_page.Right = int16_t(m_device.paperWidth() - horizontal(inches));
}

void PageLayout::SetBottomMargin(float inches)
{
    Routine r(kLevel, kModule, "SetBottomMargin");
    // Likewise a position from the top edge, which the footer and the page-end tests rely on.
    m_page.Bottom = int16_t(m_device.paperHeight() - vertical(inches));
}

void PageLayout::SetMarginInInches(float left, float top, float right, float bottom)
{
    Routine r(kLevel, kModule, "SetMarginInInches");
    SetLeftMargin(left);
    SetTopMargin(top);
    SetRightMargin(right);
    SetBottomMargin(bottom);
}

// Returns the position of the bottom margin from the top of the paper, not its height.
int16_t PageLayout::GetBottomMargin() const
{
    Routine r(kLevel, kModule, "GetBottomMargin");
    return m_page.Bottom;
}

void PageLayout::SetPrinterLayout(const TextStyle &style)
{
    Routine r(kLevel, kModule, "SetPrinterLayout");
    // Changes the device's own font in place. The style's Layout is not applied here;
    // placeByLayout uses it for each line.
    DeviceFont &font = m_device.fontRef();
    font.name = style.FontName;
    font.size = style.FontSize;
    SetFontStyle(style.FontStyle);
}

void PageLayout::SetFontStyle(int16_t flags)
{
    Routine r(kLevel, kModule, "SetFontStyle");
    DeviceFont &font = m_device.fontRef();
    // Flags that are not given are switched off, so bold from a title does not carry over into the
    // body text.
    font.bold = (flags & FONT_BOLD) != 0;
    font.italic = (flags & FONT_ITALIC) != 0;
    font.underline = (flags & FONT_UNDERLINE) != 0;
    font.strikeOut = false;
    font.transparent = false;
}
