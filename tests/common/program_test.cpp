/*
 * Checks where the program looks for its folder, settings file and user folder, and what message
 * boxes do with and without a test sink. Environment variables, the program directory and the sink
 * belong to the whole process, so a test here that changes one directly puts it back before it
 * ends.
 */
#include "common/messages.h"
#include "common/program.h"
#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // The old value is read in the initializer list, before the body overwrites it. Only the name
    // pointer is kept, so the name must outlive the object, as a string literal does.
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A null array means the variable was not set at all, so it is removed again. A variable
        // that was set but empty gives an empty, non-null array and is put back as empty.
        if (m_previous.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_previous);
    }

private:
    const char *m_name;
    QByteArray m_previous;
};

TEST(ProgramTest, SettingsFileIsFoundWhateverItsCase)
{
    const ScratchProgramDir dir;
    // With no settings file in the folder the upper-case name is the answer; once Pluxo.ini
    // exists, its own spelling is returned.
    EXPECT_EQ(program::settingsFile(), dir.path() + QStringLiteral("/PLUXO.INI"));
    dir.write(QStringLiteral("Pluxo.ini"), "[Preferences]\r\n");
    EXPECT_EQ(program::settingsFile(), dir.file(QStringLiteral("Pluxo.ini")));
}

TEST(ProgramTest, DirectoryIsKeptWithoutTrailingSlash)
{
    const QString previous = program::directory();
    program::setDirectory(QStringLiteral("/opt/tollmere/"));
    EXPECT_EQ(program::directory(), QStringLiteral("/opt/tollmere"));
    // A lone slash must stay, since cutting it would leave an empty path instead of the root.
    program::setDirectory(QStringLiteral("/"));
    EXPECT_EQ(program::directory(), QStringLiteral("/"));
    program::setDirectory(previous);
}

TEST(ProgramTest, UserDirectoryFollowsXdgAndIsCreated)
{
    const QTemporaryDir config;
    const ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString dir = program::userDirectory();
    EXPECT_EQ(dir, config.path() + QStringLiteral("/tollmere"));
    EXPECT_TRUE(QFileInfo(dir).isDir());
}

TEST(ProgramTest, RelativeXdgIsIgnored)
{
    const QTemporaryDir home;
    // HOME is redirected as well, because a relative XDG_CONFIG_HOME makes the lookup fall back to
    // .config under HOME.
    const ScopedEnv homeEnv("HOME", QFile::encodeName(home.path()));
    const ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(program::userDirectory(), home.path() + QStringLiteral("/.config/tollmere"));
}

TEST(MessagesTest, FallbackSinkGivesTheHarmlessAnswer)
{
    msg::setSink(nullptr);
    const int ok = msg::show(QStringLiteral("plain"), msg::Icon::None, msg::OkOnly);
    const int okCancel = msg::show(QStringLiteral("go on?"), msg::Icon::Question, msg::OkCancel);
    const int yesNo = MsgBoxQuestion(QStringLiteral("compress?"), msg::YesNo);
    const int yesNoCancel = MsgBoxQuestion(QStringLiteral("save?"), msg::YesNoCancel);
    // The scripted sink is back in place before the answers are checked.
    msg::setSink(&ScriptedMessages::current());
    EXPECT_EQ(ok, msg::Ok);
    EXPECT_EQ(okCancel, msg::Ok);
    EXPECT_EQ(yesNo, msg::No);
    EXPECT_EQ(yesNoCancel, msg::Cancel);
}

TEST(MessagesTest, BoxesCarryTheTitleAndIcon)
{
    ScriptedMessages &boxes = ScriptedMessages::current();
    boxes.clear();
    MsgBoxExclaim(QStringLiteral("Could not find file x."));
    // The answer has to be set before the box is shown, because the scripted box returns at once.
    boxes.answer(msg::Yes);
    EXPECT_EQ(MsgBoxQuestion(QStringLiteral("Exit Tollmere?"), msg::YesNoCancel), msg::Yes);
    const QList<ScriptedMessages::Shown> shown = boxes.takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(shown[0].buttons, msg::OkOnly);
    EXPECT_EQ(shown[0].title, QStringLiteral("Tollmere"));
    EXPECT_EQ(shown[1].icon, msg::Icon::Question);
    EXPECT_EQ(shown[1].buttons, msg::YesNoCancel);
}

} // namespace
