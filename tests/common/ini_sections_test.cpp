/*
 * Tests the listing of section names and the trace line that the INI routines write on leaving.
 * The listing is checked against small files, a missing file and a batch that hasn't been
 * committed. For the trace lines, a fixture turns file tracing on, a case calls one routine, and
 * the text after the routine's name is picked out of the log and compared. Trace settings are
 * global, so that fixture saves them first and puts them back afterwards.
 */
#include "common/ini.h"
#include "common/runflags.h"
#include "common/trace.h"
#include "platform/core/profilestore.h"

#include "tests/common/inifixture.h"

#include <functional>

namespace {

// ---- IniGetSectionNames --------------------------------------------------------------

struct SectionNamesCase {
    const char *name;
    QByteArray bytes;
    QStringList expected;
};

void PrintTo(const SectionNamesCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniSectionNames : public IniTest, public ::testing::WithParamInterface<SectionNamesCase>
{
};

TEST_P(IniSectionNames, ListsTheHeaderLinesInFileOrder)
{
    put(GetParam().bytes);
    EXPECT_EQ(IniGetSectionNames(file()), GetParam().expected);
    EXPECT_TRUE(ScriptedMessages::current().shown().isEmpty());
}

// A header is a line that, once trimmed, starts with "[", ends with "]" and has something in
// between, so "[]" and "[A] ; note" are passed over. Names that differ in case alone are both
// listed, as "Intl" and "intl" show. In the Cp1252 case the letters f and e are written as escapes
// too, because a hex escape swallows all hex digits that follow and "\xe9fe" would be one number
// too large for a char.
INSTANTIATE_TEST_SUITE_P(
    Files, IniSectionNames,
    ::testing::Values(
        SectionNamesCase{"Ordered",
                         "[Intl]\r\nRate=1\r\n[General]\r\n[intl]\r\n",
                         {QStringLiteral("Intl"), QStringLiteral("General"), QStringLiteral("intl")}},
        SectionNamesCase{
            "Trimmed", "  [Spaced]  \r\n\t[Tab]\n", {QStringLiteral("Spaced"), QStringLiteral("Tab")}},
        SectionNamesCase{"TooShortAndUnclosed", "[]\r\n[Open\r\n[A]\r\nx]\r\n", {QStringLiteral("A")}},
        SectionNamesCase{"TextAfterTheBracketIsNoHeader", "[A] ; note\r\n[B]\r\n", {QStringLiteral("B")}},
        SectionNamesCase{"NoSections", "key=value\r\n", {}}, SectionNamesCase{"Empty", "", {}},
        SectionNamesCase{"Cp1252", "[Pr\xe9\x66\x65rences]\r\n", {QStringLiteral("Pr\u00e9ferences")}},
        // An editor's UTF-8 save: the mark before the first header is no part of it.
        SectionNamesCase{"ByteOrderMark",
                         "\xEF\xBB\xBF[PLUXO]\r\n[General]\r\n",
                         {QStringLiteral("PLUXO"), QStringLiteral("General")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniTest, SectionNamesOfAMissingFileIsAnErrorAndAnEmptyList)
{
    // The caller still gets a usable empty list; the message alone tells a missing file from one
    // without sections.
    EXPECT_TRUE(IniGetSectionNames(m_dir.file(QStringLiteral("NONE.INI"))).isEmpty());
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("INI"))) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("IniGetSectionNames")));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("53")));
}

TEST_F(IniTest, SectionNamesInsideABatchSeeItsWrites)
{
    put("[A]\r\n");
    // No commit follows, so "B" and the whole of NEW.INI can come only from what the batch holds
    // in memory. NEW.INI also shows that a file known just to the batch isn't reported as missing.
    ProfileBatch batch;
    ASSERT_TRUE(IniWriteString(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("1"), file()));
    EXPECT_EQ(IniGetSectionNames(file()), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_TRUE(IniWriteString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("1"),
                               m_dir.file(QStringLiteral("NEW.INI"))));
    EXPECT_EQ(IniGetSectionNames(m_dir.file(QStringLiteral("NEW.INI"))), QStringList({QStringLiteral("C")}));
}

// ---- exit lines --------------------------------------------------------------------------

struct ExitLineCase {
    const char *routine;
    // Takes the path as an argument because the table is built before a fixture has created its
    // directory.
    std::function<void(const QString &file)> call;
    const char *text; // "%1" stands for the file as passed
};

void PrintTo(const ExitLineCase &c, std::ostream *os)
{
    *os << c.routine << " " << c.text;
}

class IniExitLine : public IniTest, public ::testing::WithParamInterface<ExitLineCase>
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the current settings are saved before any is changed;
        // the other way round, TearDown would restore the test's own values. Flushing is turned on
        // because the log is read back while tracing is still active.
        IniTest::SetUp();
        m_saved = runFlags();
        m_mask = TraceFlags();
        m_flush = TraceFlushGet();
        runFlags().traceOn = true;
        SetTraceFlags(static_cast<uint16_t>(TraceLevel::FileIO));
        TraceFlushSet(true);
    }
    void TearDown() override
    {
        SetTraceFlags(m_mask);
        TraceFlushSet(m_flush);
        runFlags() = m_saved;
    }

    // The text of the last exit line of the routine.
    QString lastExitText(const char *routine) const
    {
        // The blanks at both ends make the marker match the whole routine name, and the text to
        // compare starts right behind it. Nothing of the time or other prefix before the marker
        // needs to be known.
        const QString marker = QStringLiteral(" -X INI ") + QLatin1StringView(routine) + u' ';
        QString found;
        const QString log = QString::fromLatin1(m_dir.read(QStringLiteral("PLUXO.TRC")));
        for (const QString &line : log.split(QStringLiteral("\r\n"))) {
            const qsizetype at = line.indexOf(marker);
            // No early exit: a later match replaces an earlier one, so the latest call wins. With
            // no match the result stays empty, which fails against any of the expected texts.
            if (at >= 0)
                found = line.mid(at + marker.size());
        }
        return found;
    }

    RunFlags m_saved;
    uint16_t m_mask = 0;
    bool m_flush = false;
};

TEST_P(IniExitLine, CarriesFileSectionKeyAndValue)
{
    const ExitLineCase &c = GetParam();
    put("[Test]\r\nValue=abc\r\nHalf=.5\r\n");
    c.call(file());
    // The case text holds "%1" where the path belongs, and arg() fills in the path of this run.
    EXPECT_EQ(lastExitText(c.routine), QString::fromUtf8(c.text).arg(file()));
}

const QString kT = QStringLiteral("Test");

// The lines show what was found or passed, not what was parsed or stored. Reading Half gives ".5"
// as it stands in the file. Writing 1234.567 with 2 decimals shows all three decimals though the
// file gets 1234.57, and writing kTrue shows -1 though the file gets "true". A missing boolean
// shows its default as the text "true". The blank after "[Test]" in the IniDeleteSection line is
// part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Routines, IniExitLine,
    ::testing::Values(
        ExitLineCase{"IniGetString",
                     [](const QString &f) { IniGetString(kT, QStringLiteral("Value"), QString(), f); },
                     "%1 [Test] Value=abc"},
        ExitLineCase{"IniGetInteger",
                     [](const QString &f) { IniGetInteger(kT, QStringLiteral("Missing"), 5, f); },
                     "%1 [Test] Missing=5"},
        ExitLineCase{"IniGetDouble", [](const QString &f) { IniGetDouble(kT, QStringLiteral("Half"), 0, f); },
                     "%1 [Test] Half=.5"},
        ExitLineCase{"IniGetDouble",
                     [](const QString &f) { IniGetDouble(kT, QStringLiteral("Missing"), 1.5, f); },
                     "%1 [Test] Missing=1.5"},
        ExitLineCase{"IniGetBoolean",
                     [](const QString &f) { IniGetBoolean(kT, QStringLiteral("Missing"), kTrue, f); },
                     "%1 [Test] Missing=true"},
        ExitLineCase{
            "IniWriteString",
            [](const QString &f) { IniWriteString(kT, QStringLiteral("Key"), QStringLiteral("text"), f); },
            "%1 [Test] Key=text"},
        ExitLineCase{"IniWriteInteger",
                     [](const QString &f) { IniWriteInteger(kT, QStringLiteral("Key"), -32768, f); },
                     "%1 [Test] Key=-32768"},
        ExitLineCase{"IniWriteBoolean",
                     [](const QString &f) { IniWriteBoolean(kT, QStringLiteral("Key"), kTrue, f); },
                     "%1 [Test] Key=-1"},
        ExitLineCase{"IniWriteDouble",
                     [](const QString &f) { IniWriteDouble(kT, QStringLiteral("Key"), 1234.567, 2, f); },
                     "%1 [Test] Key=1234.567"},
        ExitLineCase{"IniDeleteSection", [](const QString &f) { IniDeleteSection(kT, f); }, "%1 [Test] "},
        ExitLineCase{"IniDeleteKey", [](const QString &f) { IniDeleteKey(kT, QStringLiteral("Value"), f); },
                     "%1 [Test] Value"},
        ExitLineCase{"IniGetSectionNames", [](const QString &f) { IniGetSectionNames(f); }, "%1"}));

} // namespace
