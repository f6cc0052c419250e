#include "common/cmdline.h"

#include "common/supportlibrary.h"
#include "tests/testlib/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CmdCase {
    const char *commandLine;
    bool traceOn;
    bool developerMode;
    bool trapErrors;
    bool markStrings;
    int unknownOptions;
};

void PrintTo(const CmdCase &c, std::ostream *os)
{
    *os << '"' << c.commandLine << '"';
}

class ParseCmdLineTest : public ::testing::TestWithParam<CmdCase>
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }
    void TearDown() override { ScriptedMessages::current().clear(); }
};

TEST_P(ParseCmdLineTest, SetsFlagsAndReportsUnknownOptions)
{
    const CmdCase &c = GetParam();
    RunFlags flags;
    ParseCmdLine(QString::fromLatin1(c.commandLine), flags);
    EXPECT_EQ(flags.traceOn, c.traceOn);
    EXPECT_EQ(flags.developerMode, c.developerMode);
    EXPECT_EQ(flags.trapErrors, c.trapErrors);
    EXPECT_EQ(flags.markStrings, c.markStrings);

    const auto shown = ScriptedMessages::current().takeShown();
    ASSERT_EQ(shown.size(), c.unknownOptions);
    for (const auto &box : shown) {
        EXPECT_EQ(box.text, u"Unknown command line option.");
        EXPECT_EQ(box.icon, msg::Icon::Exclamation);
        EXPECT_EQ(box.buttons, msg::OkOnly);
    }
}

// clang-format off
const CmdCase kParseCmdLineOptions[] = {
    //       command line      trace  dev    trap   mark   boxes
    CmdCase{"",                false, false, true,  false, 0},
    CmdCase{"/t",              true,  false, true,  false, 0},
    CmdCase{"/T /D",           true,  true,  true,  false, 0},
    CmdCase{"/e",              false, false, false, false, 0},
    CmdCase{"/E",              false, false, false, false, 0},
    CmdCase{"/*",              false, false, true,  true,  0},
    CmdCase{"/t/d",            true,  true,  true,  false, 0},   // no blanks needed
    CmdCase{"/td",             true,  false, true,  false, 0},   // a letter after the option is no option
    CmdCase{"/T/D/E/*",        true,  true,  false, true,  0},
    CmdCase{"/x",              false, false, true,  false, 1},
    CmdCase{"/t /x /q",        true,  false, true,  false, 2},
    CmdCase{"/",               false, false, true,  false, 1},   // a trailing "/"
    CmdCase{"/d /",            false, true,  true,  false, 1},
    CmdCase{"//t",             false, false, true,  false, 1},   // "//" is one unknown option
    CmdCase{"CUSTOMER.QJL",    false, false, true,  false, 0},   // a file name is ignored
    CmdCase{"CUSTOMER.QJL /d", false, true,  true,  false, 0},
};
INSTANTIATE_TEST_SUITE_P(Options, ParseCmdLineTest, ::testing::ValuesIn(kParseCmdLineOptions));
// clang-format on

TEST(ParseCmdLine, ResetsFlagsButKeepsTracing)
{
    RunFlags flags;
    flags.traceOn = true;
    flags.developerMode = true;
    flags.markStrings = true;
    flags.trapErrors = false;
    ParseCmdLine(QString(), flags);
    EXPECT_TRUE(flags.traceOn);
    EXPECT_FALSE(flags.developerMode);
    EXPECT_FALSE(flags.markStrings);
    EXPECT_TRUE(flags.trapErrors);
}

TEST(CommandLineText, JoinsArgumentsAfterProgramName)
{
    EXPECT_EQ(commandLineText({u"pluxo"_s, u"/t"_s, u"/D"_s}), u"/t /D");
    EXPECT_EQ(commandLineText({u"pluxo"_s}), QString());
    EXPECT_EQ(commandLineText({}), QString());
}

// An argument naming an existing file or directory is a file name, ignored; its
// slashes are no options ("/tmp/x.QJL" once read as /t and /x, "/etc" as /e).
class CommandLineFileNames : public ::testing::Test
{
protected:
    CommandLineFileNames()
    {
        QDir(dir.path()).mkdir(u"e"_s);
        QFile file(dir.filePath(u"x.QJL"_s));
        file.open(QIODevice::WriteOnly);
    }
    // "%f" an existing file, "%d" an existing directory ending in "/e", "%m" a path naming nothing.
    QString expand(const char *text) const
    {
        return QString::fromLatin1(text)
            .replace(u"%f"_s, dir.filePath(u"x.QJL"_s))
            .replace(u"%d"_s, dir.filePath(u"e"_s))
            .replace(u"%m"_s, dir.filePath(u"gone.QJL"_s));
    }
    QTemporaryDir dir;
};

TEST_F(CommandLineFileNames, AreLeftOutOfTheOptions)
{
    const struct {
        std::vector<const char *> arguments;
        const char *text;
    } cases[] = {
        // clang-format off
        {{"/d", "%f"}, "/d"},
        {{"%d", "/t"}, "/t"},
        {{"%f", "%d"}, ""},
        {{"/d", "%m"}, "/d %m"}, // names nothing: read as the options it holds
        {{"/"}, "/"},            // the root directory stays an unknown option
        // clang-format on
    };
    for (const auto &c : cases) {
        QStringList arguments{u"pluxo"_s};
        for (const char *a : c.arguments)
            arguments.append(expand(a));
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(commandLineText(arguments), expand(c.text));
    }
}

TEST_F(CommandLineFileNames, NeitherShowUnknownOptionsNorSwitchTrappingOff)
{
    ScriptedMessages::current().clear();
    RunFlags flags;
    ParseCmdLine(commandLineText({u"pluxo"_s, u"/d"_s, expand("%f"), expand("%d")}), flags);
    EXPECT_TRUE(flags.developerMode);
    EXPECT_TRUE(flags.trapErrors);
    EXPECT_FALSE(flags.traceOn);
    EXPECT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
}

} // namespace
