// A program folder that cannot be written: the settings go to the user's folder,
// are read back from there on the next start, and the user is told once a run.

#include "common/ini.h"
#include "common/intl.h"
#include "common/program.h"
#include "common/settingsplace.h"
#include "common/trace.h"

#include "tests/testlib/readonlyfolder.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

const QString kPreferences = QStringLiteral("Preferences");

// Works on a scratch program folder with copies of the two settings files, and on a temporary
// folder in place of the user's configuration folder, so the real settings are not touched. Each
// recheck() plays the start of a run: the choice of place is made anew and the user may be told
// again.
class SettingsPlaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHome = qgetenv("XDG_CONFIG_HOME");
        // Set before recheck(), so that the user's folder already lies under m_home when the place
        // is chosen.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
        for (const char *name : {"PLUXO.INI", "INTL.INI"})
            dir.copyFromBin(QString::fromLatin1(name));
        // The original bytes are kept to show later that a redirected write left the program's own
        // files alone.
        m_settings = dir.read(QStringLiteral("PLUXO.INI"));
        m_intl = dir.read(QStringLiteral("INTL.INI"));
        ScriptedMessages::current().clear();
        settingsplace::recheck();
    }

    void TearDown() override
    {
        // The folder must be writable again before recheck() looks at it, or the next test would
        // start with the settings still redirected.
        m_readOnly.reset();
        settingsplace::recheck();
        ScriptedMessages::current().clear();
        qputenv("XDG_CONFIG_HOME", m_previousHome);
    }

    // The program folder becomes read-only, as at the start of a run.
    bool makeReadOnly()
    {
        // The lock comes before recheck(), because the place is judged at that moment. A false
        // result means that the folder could not be locked here, and the tests then skip
        // themselves.
        m_readOnly = std::make_unique<ReadOnlyFolder>(dir.path());
        settingsplace::recheck();
        return m_readOnly->ready();
    }

    QString settings() const { return program::settingsFile(); }
    QString userFile(const char *name) const
    {
        return program::userDirectory() + u'/' + QLatin1StringView(name);
    }

    // Takes the texts out of the sink, so a second call returns only what was shown since the
    // first.
    QStringList messages()
    {
        QStringList texts;
        for (const auto &shown : ScriptedMessages::current().takeShown())
            texts << shown.text;
        return texts;
    }

    QString movedMessage() const
    {
        // The two-argument form of arg replaces both markers in one pass, so a percent sign in the
        // folder's path cannot be taken for a marker.
        return QStringLiteral("The program folder %1 cannot be written. Your settings are kept in %2 and are "
                              "read from there at the next start.")
            .arg(dir.path(), program::userDirectory());
    }

    QTemporaryDir m_home;
    QByteArray m_previousHome;
    ScratchProgramDir dir;
    QByteArray m_settings;
    QByteArray m_intl;
    // Declared after dir and therefore destroyed before it, while the folder still exists.
    std::unique_ptr<ReadOnlyFolder> m_readOnly;
};

// Each kind of setting the program writes, and how it reads back.
struct SettingCase {
    const char *name;
    std::function<bool(const QString &settings)> write;
    std::function<QString(const QString &settings)> readBack;
    const char *expected;
};

void PrintTo(const SettingCase &c, std::ostream *os)
{
    *os << c.name;
}

const SettingCase kSettings[] = {
    {"Preference",
     [](const QString &s) { return IniWriteBoolean(kPreferences, QStringLiteral("TipHelp"), kFalse, s); },
     [](const QString &s) {
         // The default is the opposite of the value written, so a missing key cannot pass for a
         // stored "0".
         return QString::number(IniGetBoolean(kPreferences, QStringLiteral("TipHelp"), kTrue, s));
     },
     "0"},
    {"IntroductionCheckBox",
     [](const QString &s) {
         return IniWriteBoolean(kPreferences, QStringLiteral("AlwaysShowIntro"), kFalse, s);
     },
     [](const QString &s) {
         return QString::number(IniGetBoolean(kPreferences, QStringLiteral("AlwaysShowIntro"), kTrue, s));
     },
     "0"},
    {"InternationalChoice",
     [](const QString &) {
         IntlSettings intl;
         // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
         // stand in a lambda that returns bool.
         EXPECT_TRUE(IntlRead(44, intl, QString()));
         intl.Rate = 0.75;
         return IntlWrite(intl, QString());
     },
     [](const QString &) {
         IntlSettings intl;
         // A fresh object is filled from the files alone. It must show both the chosen country and
         // the changed rate, hence "44 0.75".
         IntlInit(intl);
         return QStringLiteral("%1 %2").arg(intl.iCountry).arg(intl.Rate);
     },
     "44 0.75"},
    {"TraceSettings",
     [](const QString &s) {
         // TraceFlagsSave takes no path, so TraceInit has to be given the settings file first. The
         // flags 0x14 are 16 + 4, which is read back as the decimal text "20".
         TraceInit(s);
         SetTraceFlags(0x14);
         return TraceFlagsSave();
     },
     [](const QString &s) {
         return QString::number(IniGetInteger(QStringLiteral("Trace"), QStringLiteral("TraceFlags"), 0, s));
     },
     "20"},
};

class SettingWriteTest : public SettingsPlaceTest, public ::testing::WithParamInterface<SettingCase>
{
};

// Writes one setting with the folder locked, then reads it back as a new run would.
TEST_P(SettingWriteTest, InAReadOnlyProgramFolderIsKeptInTheUsersFolderAndComesBackOnTheNextStart)
{
    const SettingCase &c = GetParam();
    ASSERT_NE(c.readBack(settings()), QString::fromLatin1(c.expected)) << "the case changes nothing";
    if (!makeReadOnly())
        GTEST_SKIP() << "a folder cannot be made read-only here";

    // The write must report success although the program folder is locked; the single message is
    // the only sign that the setting went elsewhere.
    ASSERT_TRUE(c.write(settings()));
    EXPECT_EQ(messages(), QStringList{movedMessage()});
    EXPECT_EQ(dir.read(QStringLiteral("PLUXO.INI")), m_settings);
    EXPECT_EQ(dir.read(QStringLiteral("INTL.INI")), m_intl);

    settingsplace::recheck(); // the next start
    EXPECT_EQ(c.readBack(settings()), QString::fromLatin1(c.expected));
    // Reading redirected settings shows nothing; the notice comes with a write.
    EXPECT_EQ(messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingWriteTest, ::testing::ValuesIn(kSettings),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsPlaceTest, TheUserIsToldOnceARun)
{
    if (!makeReadOnly())
        GTEST_SKIP() << "a folder cannot be made read-only here";
    // Three writes in the same run lead to one message. After recheck() a fourth write counts as
    // part of a new run and tells the user again.
    for (const char *key : {"TipHelp", "ConfirmExit", "SaveLayout"})
        ASSERT_TRUE(IniWriteBoolean(kPreferences, QString::fromLatin1(key), kFalse, settings()));
    EXPECT_EQ(messages().size(), 1);
    settingsplace::recheck();
    ASSERT_TRUE(IniWriteBoolean(kPreferences, QStringLiteral("TipHelp"), kTrue, settings()));
    EXPECT_EQ(messages(), QStringList{movedMessage()});
}

// The user's copy holds only what was written: the rest, and every country of
// the list, still come from the program's own files.
TEST_F(SettingsPlaceTest, TheUsersCopyStandsOverTheProgramsFilesKeyByKey)
{
    if (!makeReadOnly())
        GTEST_SKIP() << "a folder cannot be made read-only here";
    ASSERT_TRUE(IniWriteInteger(kPreferences, QStringLiteral("TipDelay"), 7, settings()));
    IntlSettings intl;
    // Country 49 is read and written back unchanged, so afterwards it stands in the user's copy as
    // well as in the program's list.
    ASSERT_TRUE(IntlRead(49, intl, QString()));
    ASSERT_TRUE(IntlWrite(intl, QString()));
    settingsplace::recheck();

    EXPECT_EQ(IniGetInteger(kPreferences, QStringLiteral("TipDelay"), 0, settings()), 7);
    // This key was not written by the test, so its value has to come from the program's own file.
    EXPECT_EQ(IniGetString(QStringLiteral("Files"), QStringLiteral("DefaultsFile"), QString(), settings()),
              QStringLiteral("PLUXODEF.INI"));
    // Five countries, which are the sections listed below without Intl. Number 49 is in both files
    // but is counted once and keeps its place in the order.
    EXPECT_EQ(CountryLoad().size(), 5);
    EXPECT_EQ(IniGetSectionNames(IntlFilePath()),
              (QStringList{QStringLiteral("Intl"), QStringLiteral("1"), QStringLiteral("44"),
                           QStringLiteral("49"), QStringLiteral("31"), QStringLiteral("81")}));
    // One section with one short key takes a few dozen bytes, so a file above 200 bytes holds more
    // than what was written.
    EXPECT_FALSE(QFile::exists(userFile("PLUXO.INI")) && QFile(userFile("PLUXO.INI")).size() > 200)
        << "the whole settings file was copied";
}

// Once the folder can be written again, the program's own files hold the
// settings: an old copy in the user's folder no longer stands over them.
TEST_F(SettingsPlaceTest, AWritableProgramFolderKeepsTheSettingsInItsOwnFiles)
{
    // The user's folder has to exist before the old copy can be created in it.
    QDir().mkpath(program::userDirectory());
    QFile old(userFile("PLUXO.INI"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Preferences]\r\nTipDelay=9\r\n");
    old.close();

    ASSERT_TRUE(IniWriteInteger(kPreferences, QStringLiteral("TipDelay"), 4, settings()));
    // Reading 9 here would mean that the old copy still stands over the program's file.
    EXPECT_EQ(IniGetInteger(kPreferences, QStringLiteral("TipDelay"), 0, settings()), 4);
    EXPECT_TRUE(dir.read(QStringLiteral("PLUXO.INI")).contains("TipDelay=4"));
    EXPECT_EQ(messages(), QStringList());
}

// Only the settings files move: an analysis or any other file in a read-only
// folder still fails to be written.
TEST_F(SettingsPlaceTest, OtherFilesInAReadOnlyFolderAreNotRedirected)
{
    // Written before the folder is locked, so that the failing write below meets an existing file.
    dir.write(QStringLiteral("OTHER.INI"), "[A]\r\nk=1\r\n");
    if (!makeReadOnly())
        GTEST_SKIP() << "a folder cannot be made read-only here";
    EXPECT_FALSE(IniWriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"),
                                dir.file(QStringLiteral("OTHER.INI"))));
    // A refused write leaves no copy in the user's folder and shows no message about moved
    // settings.
    EXPECT_FALSE(QFile::exists(userFile("OTHER.INI")));
    EXPECT_EQ(messages(), QStringList());
}

} // namespace
