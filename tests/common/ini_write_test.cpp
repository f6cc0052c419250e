/*
 * Tests what the INI writers and deleters leave on disk, mostly by comparing the whole file byte
 * for byte. That way a changed neighbour, an extra blank line or a wrong line end fails as surely
 * as a wrong value. Further tests cover writes that have to fail without touching the file, a
 * large batch that is saved once, and how a file name without a directory is resolved. The last
 * group redirects the per-user configuration directory through the environment, which affects the
 * whole process while it runs.
 */
#include "common/ini.h"
#include "common/program.h"
#include "platform/core/profilestore.h"

#include "tests/common/inifixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

const QString kTest = QStringLiteral("Test");
const QString kValue = QStringLiteral("Value");

QByteArray oneValueFile(const QByteArray &text)
{
    return "[Test]\r\nValue=" + text + "\r\n";
}

// ---- IniWriteDouble --------------------------------------------------------------

struct DoubleTextCase {
    double value;
    // With -1 no number of decimals is set, and the value is written with up to 15 significant
    // digits.
    int16_t decimals;
    const char *written;
};

class IniWriteDoubleCases : public IniTest, public ::testing::WithParamInterface<DoubleTextCase>
{
};

TEST_P(IniWriteDoubleCases, WritesTheRoundedValueInItsShortestForm)
{
    const DoubleTextCase &c = GetParam();
    ASSERT_TRUE(IniWriteDouble(kTest, kValue, c.value, c.decimals, file()));
    EXPECT_EQ(contents(), oneValueFile(c.written)) << c.value << " with " << c.decimals;
}

// 1e300 is expected as a 1 with 300 zeros, although the binary value nearest to it has other
// digits further down. Named strings are needed because the cases keep pointers into them.
const std::string kBig = "1" + std::string(300, '0');
const std::string kMinusBig = "-" + kBig;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The rounding works on the decimal
// digits, not the binary value: 1.005 is stored slightly below the half, yet becomes 1.01. A carry
// may run through the whole number, so 99.996 gives 100. The zero before the point is left out,
// and 0.1 + 0.2, which is 0.30000000000000004, shrinks to .3 at 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Values, IniWriteDoubleCases,
    ::testing::Values(
        DoubleTextCase{0.5, 2, ".5"}, DoubleTextCase{1.0, 2, "1"}, DoubleTextCase{1234.567, 2, "1234.57"},
        DoubleTextCase{1.5, 2, "1.5"}, DoubleTextCase{2, 2, "2"}, DoubleTextCase{-0.25, 2, "-.25"},
        DoubleTextCase{1234.5, 0, "1235"}, DoubleTextCase{2.5, 0, "3"}, DoubleTextCase{-2.5, 0, "-3"},
        DoubleTextCase{-1234.5, 0, "-1235"}, DoubleTextCase{0.05, 1, ".1"},
        DoubleTextCase{1.005, 2, "1.01"}, // the half as the digits show it
        DoubleTextCase{-0.001, 2, "0"},   // no "-0"
        DoubleTextCase{0.0, 2, "0"}, DoubleTextCase{99.996, 2, "100"}, DoubleTextCase{1e300, 2, kBig.c_str()},
        DoubleTextCase{-1e300, 0, kMinusBig.c_str()},
        DoubleTextCase{0.1 + 0.2, -1, ".3"}, // 15 significant digits
        DoubleTextCase{123456789.125, -1, "123456789.125"}, DoubleTextCase{1e-5, -1, ".00001"},
        DoubleTextCase{1.0 / 3.0, -1, ".333333333333333"}, DoubleTextCase{-2.675, -1, "-2.675"}));

TEST_F(IniTest, WriteDoubleOfNoNumberIsAnErrorAndWritesNothing)
{
    putValue("1");
    // Both bad values must leave the old "1" in place, and both add a message, hence the two
    // counted below.
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(IniWriteDouble(kTest, kValue, bad, 2, file()));
        EXPECT_EQ(contents(), oneValueFile("1"));
    }
    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("IniWriteDouble"))) << shown[0].text.toStdString();
}

// ---- integers and booleans -----------------------------------------------------------

TEST_F(IniTest, WriteIntegerWritesPlainSignedDigits)
{
    for (int16_t v : {int16_t(6), int16_t(-32768), int16_t(0), int16_t(32767)}) {
        ASSERT_TRUE(IniWriteInteger(kTest, kValue, v, file()));
        EXPECT_EQ(contents(), oneValueFile(QByteArray::number(v)));
        // The default 1 is none of the values written, so a failed read can't pass for a good one.
        EXPECT_EQ(IniGetInteger(kTest, kValue, 1, file()), v);
    }
}

TEST_F(IniTest, WriteBooleanWritesOnlyTrueAndFalse)
{
    ASSERT_TRUE(IniWriteBoolean(kTest, kValue, kTrue, file()));
    EXPECT_EQ(contents(), oneValueFile("true"));
    ASSERT_TRUE(IniWriteBoolean(kTest, kValue, kFalse, file()));
    EXPECT_EQ(contents(), oneValueFile("false"));
    // The file holds "false" from the step before, so treating 1 as true would show up here.
    IniWriteBoolean(kTest, kValue, 1, file()); // neither True nor False: nothing written
    EXPECT_EQ(contents(), oneValueFile("false"));
}

// ---- texts -----------------------------------------------------------------------------

TEST_F(IniTest, WriteStringKeepsTheFileOneKeyALine)
{
    put("[Customer]\r\nCompany=Brindle Foods\r\nPhone=555-0100\r\n");
    // CR LF counts as one break, a lone LF or CR as one each, and each break becomes one blank.
    // The final CR therefore leaves a blank at the end of the line. Written as given, "Foods" and
    // "Ltd" would become lines of their own.
    ASSERT_TRUE(IniWriteString(QStringLiteral("Customer"), QStringLiteral("Company"),
                               QStringLiteral("Brindle\r\nFoods\nLtd\r"), file()));
    EXPECT_EQ(contents(), QByteArray("[Customer]\r\nCompany=Brindle Foods Ltd \r\nPhone=555-0100\r\n"));
    EXPECT_EQ(IniGetString(QStringLiteral("Customer"), QStringLiteral("Phone"), QString(), file()),
              QStringLiteral("555-0100"));
}

TEST_F(IniTest, WriteStringRoundTripsWindows1252)
{
    const QString text = QStringLiteral("\u00a9 Quorle \u00a4 \u20ac");
    ASSERT_TRUE(IniWriteString(QStringLiteral("Intl"), QStringLiteral("Note"), text, file()));
    EXPECT_EQ(contents(), QByteArray("[Intl]\r\nNote=\xa9 Quorle \xa4 \x80\r\n"));
    EXPECT_EQ(IniGetString(QStringLiteral("Intl"), QStringLiteral("Note"), QString(), file()), text);
}

// ---- deleting ----------------------------------------------------------------------------

TEST_F(IniTest, DeleteRemovesOnlyWhatItNames)
{
    const QByteArray original("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    put(original);
    EXPECT_TRUE(IniDeleteKey(QStringLiteral("A"), QStringLiteral("missing"), file()));
    EXPECT_TRUE(IniDeleteSection(QStringLiteral("Missing"), file()));
    // Deleting names that don't exist leaves every byte in place, the empty line between the
    // sections included.
    EXPECT_EQ(contents(), original);

    EXPECT_TRUE(IniDeleteKey(QStringLiteral("a"), QStringLiteral("X"), file()));
    EXPECT_EQ(contents(), QByteArray("[A]\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    // The empty line that followed the section goes with it, so [B] moves to the top of the file.
    EXPECT_TRUE(IniDeleteSection(QStringLiteral("a"), file()));
    EXPECT_EQ(contents(), QByteArray("[B]\r\nz=3\r\n"));
    EXPECT_EQ(IniGetString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("gone"), file()),
              QStringLiteral("gone"));
}

// ---- failures --------------------------------------------------------------------------

TEST_F(IniTest, WriteToAReadOnlyFileFailsAndKeepsIt)
{
    const QByteArray original = oneValueFile("1");
    put(original);
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(IniWriteString(kTest, kValue, QStringLiteral("2"), file()));
    EXPECT_FALSE(IniWriteInteger(kTest, kValue, 2, file()));
    EXPECT_FALSE(IniWriteDouble(kTest, kValue, 2, 0, file()));
    EXPECT_FALSE(IniWriteBoolean(kTest, kValue, kTrue, file()));
    EXPECT_FALSE(IniDeleteKey(kTest, kValue, file()));
    EXPECT_FALSE(IniDeleteSection(kTest, file()));
    EXPECT_EQ(contents(), original);
    {
        // Inside a batch the write is refused straight away, not first at the commit, and the
        // commit then reports failure as well.
        ProfileBatch batch;
        EXPECT_FALSE(IniWriteString(kTest, kValue, QStringLiteral("3"), file()));
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_EQ(contents(), original);
    // Gives the owner the write permission back, so the file doesn't stay locked after the test.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(IniTest, WriteIntoAMissingDirectoryFails)
{
    // A missing file is created on writing, but a missing directory is not.
    EXPECT_FALSE(
        IniWriteString(kTest, kValue, QStringLiteral("1"), m_dir.file(QStringLiteral("nowhere/TEST.INI"))));
}

// ---- a whole analysis in one batch ---------------------------------------------------------

TEST_F(IniTest, SavingAnAnalysisInABatchWritesTheFileOnce)
{
    put("; analysis\r\n[General]\r\nToolVer=1\r\n");
    const auto before = profilestore::savedFileCount();
    {
        ProfileBatch batch;
        // 25 sections of 24 keys make 600 writes, plus the integer below, and all must end in one
        // save.
        for (int s = 0; s < 25; ++s) {
            const QString section = QStringLiteral("Section%1").arg(s);
            for (int k = 0; k < 24; ++k)
                ASSERT_TRUE(
                    IniWriteDouble(section, QStringLiteral("Key%1").arg(k), s * 100 + k + 0.25, 2, file()));
        }
        ASSERT_TRUE(IniWriteInteger(QStringLiteral("General"), QStringLiteral("ToolVer"), 2, file()));
        EXPECT_EQ(IniGetInteger(QStringLiteral("General"), QStringLiteral("ToolVer"), 0, file()), 2);
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(profilestore::savedFileCount() - before, 1u);
    // The last value written: 24 * 100 + 23 + 0.25 = 2423.25.
    EXPECT_DOUBLE_EQ(IniGetDouble(QStringLiteral("Section24"), QStringLiteral("Key23"), 0, file()), 2423.25);
    // The comment line stays on top, ToolVer is changed where it stood, and a new section is added
    // at the end after an empty line.
    EXPECT_TRUE(
        contents().startsWith("; analysis\r\n[General]\r\nToolVer=2\r\n\r\n[Section0]\r\nKey0=.25\r\n"));
}

// ---- file names -------------------------------------------------------------------------

class IniFileNames : public IniTest
{
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        // Points the per-user directory at a temporary one, so the test doesn't write into the
        // profile of whoever runs it.
        m_previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

    QTemporaryDir m_home;
    QByteArray m_previous;
};

TEST_F(IniFileNames, EmptyNameIsThePerUserProfileAndABareNameLivesBesideIt)
{
    const QString user = program::userDirectory();
    // Has to stop the test, not just record a failure: if the redirection didn't take hold, the
    // writes below would reach the real user directory.
    ASSERT_TRUE(user.startsWith(m_home.path()));
    ASSERT_TRUE(IniWriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"), QString()));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("/win.ini")));
    // A name of blanks counts as empty and finds the same win.ini.
    EXPECT_EQ(IniGetString(QStringLiteral("A"), QStringLiteral("k"), QString(), QStringLiteral("   ")),
              QStringLiteral("1"));

    // The same section and key get a different value here, so reading 2 back through the full path
    // proves that the bare name led to OTHER.INI and not to win.ini.
    ASSERT_TRUE(IniWriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"),
                               QStringLiteral("OTHER.INI")));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("/OTHER.INI")));
    EXPECT_EQ(IniGetString(QStringLiteral("A"), QStringLiteral("k"), QString(),
                           user + QStringLiteral("/OTHER.INI")),
              QStringLiteral("2"));
}

} // namespace
