// The main of every test program: error trapping on, as after the command line,
// the support library loaded from the program directory, message boxes scripted.
#include "tests/testlib/scriptedmessages.h"

#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef TOLLMERE_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Each test program works on its own copy of the shipped files, so that an error
// report (which writes the trace settings and the trace file beside the program)
// never changes the build's program directory or another test program's files.
bool copyShippedFiles(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.nextFileInfo());
        if (file.isExecutable() || file.fileName().contains(QLatin1String(".so")))
            continue;
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file.filePath());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    const QString programDir = scratch.filePath(QStringLiteral("bin"));
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());

    // Tests never need a display; the end-to-end tests bring their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!scratch.isValid() || !QDir().mkpath(programDir) ||
        !copyShippedFiles(QStringLiteral(TOLLMERE_BIN_DIR), programDir)) {
        fprintf(stderr, "cannot prepare a program directory in %s\n", qPrintable(scratch.path()));
        return 2;
    }
    program::setDirectory(programDir);
    if (!SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so"))) {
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
