// The main of every test program: error trapping on, as after the command line,
// the support library loaded from the program directory, message boxes scripted.
#include "tests/testlib/scriptedmessages.h"

#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    program::setDirectory(QStringLiteral(TOLLMERE_BIN_DIR));
    if (!SupportLibrary::instance().load(SupportLibrary::defaultPath())) {
        fprintf(stderr, "cannot load the support library: %s\n",
                qPrintable(SupportLibrary::instance().errorText()));
        return 2;
    }
    runFlags().trapErrors = true;
    ScriptedMessages messages;
    msg::setSink(&messages);
    const int rc = RUN_ALL_TESTS();
    msg::setSink(nullptr);
    return rc;
}
