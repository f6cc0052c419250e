// A newcomer's first day in the real program, on a bare display and under the
// window manager: the file dialogs start in the home folder, then beside the
// analysis shown; a version typed as "Corvane Freight 2027.v1" is saved with the
// extension the Open dialog lists, and its report is proposed under the whole
// version name, so the next version's report does not replace it.

#include "desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFirstDay = QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/e2e/walkfirstday.sh");

using FirstDayEndToEnd = e2e::WalkCase;

TEST_F(FirstDayEndToEnd, AVersionIsSavedAndPrintedUnderItsWholeNameBesideTheAnalysis)
{
    const QDir customers(programDir + QStringLiteral("/home/customers"));
    ASSERT_TRUE(QDir().mkpath(customers.path()));
    for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"})
        ASSERT_TRUE(QFile::copy(programDir + QStringLiteral("/examples/") + QLatin1String(name),
                                customers.filePath(QLatin1String(name))));

    const QString shots = e2e::reviewFolder(QStringLiteral("first-day"));
    const e2e::Walk run = e2e::runWalk(kFirstDay, programDir, shots);
    ASSERT_TRUE(run.ended) << "the walk did not end";
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.console.toStdString();
    EXPECT_FALSE(run.console.contains(QStringLiteral("MESSAGE "))) << run.console.toStdString();

    const QStringList saved = customers.entryList({QStringLiteral("Corvane*")}, QDir::Files);
    EXPECT_EQ(saved, (QStringList{"Corvane Freight 2027.v1.pdf", "Corvane Freight 2027.v1.QJL",
                                  "Corvane Freight 2027.v1.QVR"}));
    QFile pdf(customers.filePath(QStringLiteral("Corvane Freight 2027.v1.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(QDir(programDir).entryList({QStringLiteral("Corvane*")}).isEmpty())
        << "nothing is saved beside the program";
}

} // namespace
