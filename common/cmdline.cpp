#include "common/cmdline.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <QFileInfo>

namespace {
constexpr int32_t kUnknownOptionId = 1018; // "Unknown command line option."
}

QString commandLineText(const QStringList &arguments)
{
    // A path such as /tmp/x.QJL would otherwise read as the options /t and /x.
    // A lone "/" stays an option (an unknown one), though it names the root.
    QStringList options;
    for (const QString &argument : arguments.mid(1)) {
        const QFileInfo named(argument);
        if (!named.exists() || named.isRoot())
            options.append(argument);
    }
    return options.join(u' ');
}

void ParseCmdLine(const QString &commandLine, RunFlags &flags)
{
    // Runs before error trapping is switched on: trace lines only, no error report.
    Routine r(TraceLevel::Utilities, "UTIL", "ParseCmdLine");
    flags.developerMode = false;
    flags.markStrings = false;
    flags.trapErrors = true;

    for (qsizetype slash = commandLine.indexOf(u'/'); slash >= 0;
         slash = commandLine.indexOf(u'/', slash + 2)) {
        const QChar option = slash + 1 < commandLine.size() ? commandLine.at(slash + 1).toLower() : QChar();
        if (option == u't')
            flags.traceOn = true;
        else if (option == u'd')
            flags.developerMode = true;
        else if (option == u'e')
            flags.trapErrors = false;
        else if (option == u'*')
            flags.markStrings = true;
        else
            MsgBoxExclaim(DllLoadString(kUnknownOptionId));
    }
}
