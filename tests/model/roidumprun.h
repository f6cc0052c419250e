#pragma once

// Runs the roi-dump tool beside the program and keeps what it said.

#include "common/program.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct DumpRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Stands for the test main's scratch copy of the program directory, filled in when
// the tool runs (the tables are built before the copy exists). A run that fails
// may write the trace file and its settings, which must not land in the build's
// own program directory.
inline const QString kDir = QStringLiteral("{DIR}");

inline DumpRun roiDump(QStringList arguments)
{
    for (QString &a : arguments)
        a.replace(kDir, program::directory());
    QProcess process;
    process.start(QStringLiteral(TOLLMERE_BIN_DIR "/roi-dump"), arguments);
    DumpRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
