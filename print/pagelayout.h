#pragma once

// The page layout engine (module PRINTER): the page set-up of the current
// print job and the output into it: body text with word wrap and page breaks,
// titles, a header above and a footer below the body, and rules. Positions are
// in page units, the paper's twips, from the top-left of the drawing area.
// One print job at a time; the state stays valid until the next
// InitializePrinter.

#include "print/printdevice.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int16_t FONT_NORMAL = 0;
inline constexpr int16_t FONT_BOLD = 1;
inline constexpr int16_t FONT_ITALIC = 2;
inline constexpr int16_t FONT_UNDERLINE = 4;

inline constexpr int16_t LAYOUT_LEFT = 0;
inline constexpr int16_t LAYOUT_CENTER = 1;
inline constexpr int16_t LAYOUT_RIGHT = 2;

inline constexpr int MAX_HEADER_LINES = 3;
inline constexpr int MAX_FOOTER_LINES = 3;

struct PageFrame {
    int16_t Top = 0;      // y of the top margin
    int16_t Bottom = 0;   // y limit of the body area
    int16_t Right = 0;    // x of the right margin
    int16_t Left = 0;     // x of the left margin
    int16_t TabChars = 5; // a tab, in widths of "0"
};

struct TextStyle {
    QString FontName = QStringLiteral("Arial");
    int16_t FontSize = 10; // points
    int16_t FontStyle = FONT_NORMAL;
    int16_t Layout = LAYOUT_LEFT;
};

struct HeaderFooterLine {
    QString Text;
    TextStyle Style;
    bool ShowPage = false;
    bool ShowDate = false; // never switched on: no date is printed
    bool Rule = true;
};

// The printer font's size for the analysis period: 10 points up to 4 columns,
// 9 for 5, 8 for 6.
int16_t fontSizeForPeriod(int16_t analysisPeriod);

class PageLayout
{
public:
    PageLayout(PrintDevice &device, int16_t analysisPeriod);

    PrintDevice &device() { return m_device; }
    int16_t analysisPeriod() const { return m_analysisPeriod; }

    // Set-up and page control. Callers make the device's new page before
    // StartNewPage, except for the first page of a job.
    bool InitializePrinter();
    bool StartNewPage();
    bool PrintHeader();
    bool PrintFooter();

    // Text output.
    bool PrintText(const QString &text);
    bool PrintTextWithLineFeed(const QString &text);
    bool PrintTextLinesWillFitOnPage(int lines);
    bool PrintTitle(const QString &text);
    bool PrintTitleAndText(const QString &title, const QString &text);
    // A rule of pen width 5 through the middle of text line `line` of the page.
    void PrintLineAtLineYFromX1toX2(int line, int x, int width);

    // Set-up operations: each replaces one value and prints nothing.
    void Header(bool on);
    void Footer(bool on);
    void FooterPage(bool on);
    void SetHeaderText(const QString &text);
    void SetHeaderFontSize(int16_t size);
    void SetFooterFontSize(int16_t size);
    void SetHeaderGutter(int16_t lines);
    void SetFooterGutter(int16_t lines);
    void CenterJustifyHeader();
    void CenterJustifyFooter();
    void SetTextFontSize(int16_t size);
    void SetTextFontStyle(int16_t flags);
    void SetTitleFontSize(int16_t size);
    void SetTitleFontStyle(int16_t flags);
    void CenterJustifyTitle();
    void SetMarginInInches(float left, float top, float right, float bottom);
    int16_t GetBottomMargin() const;
    void SetPrinterLayout(const TextStyle &style);
    void SetFontStyle(int16_t flags);

    // The state, for the grid and report routines and the tests.
    const PageFrame &page() const { return m_page; }
    const TextStyle &textStyle() const { return m_textStyle; }
    const TextStyle &titleStyle() const { return m_titleStyle; }
    const HeaderFooterLine &headerLine(int i) const { return m_headerLines.at(size_t(i)); }
    const HeaderFooterLine &footerLine(int i) const { return m_footerLines.at(size_t(i)); }
    bool headerOn() const { return m_headerOn; }
    bool footerOn() const { return m_footerOn; }
    // The line height: the height of "|" in the device's current font.
    int lineHeight() const;
    // The lowest y that body output may reach: just above the footer's rule.
    int bodyLimit() const;
    // The width between the margins.
    int bodyWidth() const { return m_page.Right - m_page.Left; }

private:
    void SetLeftMargin(float inches);
    void SetTopMargin(float inches);
    void SetRightMargin(float inches);
    void SetBottomMargin(float inches);
    int horizontal(float inches) const;
    int vertical(float inches) const;
    int placeByLayout(int16_t layout, const QString &text) const;
    void lineBreak();
    // The page test before a word: a new page when the line would start too low.
    bool breakPageIfLow();

    PrintDevice &m_device;
    int16_t m_analysisPeriod;

    PageFrame m_page;
    TextStyle m_textStyle;
    TextStyle m_titleStyle;
    std::array<HeaderFooterLine, MAX_HEADER_LINES> m_headerLines;
    std::array<HeaderFooterLine, MAX_FOOTER_LINES> m_footerLines;
    int16_t m_headerCount = 0;
    int16_t m_footerCount = 0;
    bool m_headerOn = false;
    bool m_footerOn = false;
    int16_t m_headerGutter = 0;
    int16_t m_footerGutter = 0;
};
