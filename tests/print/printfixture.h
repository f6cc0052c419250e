#pragma once

// The example analysis of Brindlemoor Logistics, opened and calculated as the
// program does, with the presentation texts indexed, and the context the
// reports read. Reports print on a recording device.

#include "common/files.h"
#include "common/intl.h"
#include "common/program.h"
#include "features/featuredata.h"
#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "model/roimodel.h"
#include "print/printreports.h"
#include "tests/testlib/recordingprintdevice.h"
#include "views/viewtexts.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class ExampleAnalysis : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The message list is shared by all tests of the process, so leftovers would fail the
        // check at the end of this set-up.
        ScriptedMessages::current().clear();
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT", "TASKDESC.TXT",
                                 "VIEWTEXT.TXT", "RESULTS.TXT", "INTRO.TXT"})
            dir.copyFromBin(QString::fromLatin1(name));
        for (const char *name : {"BRINDLE.QJL", "BRINDLE.QVR"}) {
            const QString target = dir.file(QString::fromLatin1(name));
            QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + QString::fromLatin1(name), target);
            // QFile::copy takes over the permissions of the source, so a read-only example would
            // give a read-only copy.
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        AnalysisSession session{AnalysisRecords{roi, features, intl, state.kinds,
                                                FindDefaultsFiles(program::settingsFile()).files},
                                state, changed, program::settingsFile(), false};
        // A fatal failure in SetUp keeps the test body from running, so no report is printed from
        // a half-loaded analysis.
        ASSERT_EQ(FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment,
                                   dir.file(QStringLiteral("BRINDLE.QJL"))),
                  OpenOutcome::Loaded);
        // The model is gone when SetUp returns; the reports are handed roi, not the model.
        RoiModel model(roi);
        model.RunAllModels();
        ASSERT_TRUE(model.lastRunSucceeded());
        ASSERT_TRUE(texts.ViewTextInit(program::settingsFile()));
        disclaimer = GetTextFromFile(QStringLiteral("Files"), QStringLiteral("DisclaimerText"),
                                     program::settingsFile());
        ASSERT_TRUE(ScriptedMessages::current().takeShown().isEmpty());
    }
    void TearDown() override { ScriptedMessages::current().clear(); }

    PrintReportContext context()
    {
        // The context points at the fixture's texts and must not outlive the fixture. The date is
        // fixed, so expected texts do not depend on the day of the run.
        PrintReportContext c{roi, intl};
        c.texts = &texts;
        c.reportTitle = QStringLiteral("Tollmere");
        c.disclaimer = disclaimer;
        c.settingsFile = program::settingsFile();
        c.today = [] { return QStringLiteral("5/14/96"); };
        return c;
    }

    // An older report that a new one is to replace, in folder (made when missing).
    static QString oldReportIn(const QString &folder)
    {
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/report.pdf");
        QFile old(path);
        if (old.open(QIODevice::WriteOnly))
            old.write(kOldReport);
        return path;
    }
    // Written as a null-terminated string, so the file is one byte shorter than this array.
    static constexpr char kOldReport[] = "%PDF-1.4 the report of last week\n%%EOF\n";

    // The golden text of tests/print/golden/<name>.txt; TOLLMERE_UPDATE_GOLDEN=1 rewrites it.
    static void expectGolden(const QString &name, const QString &actual)
    {
        const QString path =
            QStringLiteral(TOLLMERE_SOURCE_DIR "/tests/print/golden/") + name + QStringLiteral(".txt");
        // Any value switches the rewriting on, even 0 or an empty one. The block closes the
        // written file before it is read back for the comparison below.
        if (qEnvironmentVariableIsSet("TOLLMERE_UPDATE_GOLDEN")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no golden file " << path.toStdString();
        EXPECT_EQ(actual, QString::fromUtf8(in.readAll())) << "golden " << name.toStdString();
    }

    ScratchProgramDir dir;
    RoiData roi;
    FeatureData features;
    IntlSettings intl = IntlSettings::defaults();
    AnalysisFileState state;
    PlainChangedDataFlag changed;
    ViewTexts texts;
    QString disclaimer;
};

// A browser subject of three topics, each text named after its file.
class FakeBrowser : public BrowserReportSource
{
public:
    QString section() const override { return QStringLiteral("Ownership"); }
    // Ends in a slash because loadText joins directory and stem as they are: "/subject/" and
    // "STAFF" are recorded as "/subject/STAFF".
    QString topicDirectory(const QString &, const QString &) const override
    {
        return QStringLiteral("/subject/");
    }
    bool loadTopics(const QString &, const QString &section, QList<BrowserReportTopic> &topics) override
    {
        // Recorded before the availability check, so a refused load still shows which section was
        // asked for.
        asked = section;
        if (!available)
            return false;
        topics = {{QStringLiteral("Costs"), 1, 0, QStringLiteral("COSTS")},
                  {QStringLiteral("Staff"), 2, 0, QStringLiteral("STAFF")},
                  {QStringLiteral("Tools"), 2, 0, QStringLiteral("TOOLS")}};
        return true;
    }
    QString loadText(const QString &directory, const QString &stem) override
    {
        paths << directory + stem;
        return QStringLiteral("Text of ") + stem;
    }
    // Counted from zero: 1 is the second topic, Staff.
    int selectedTopic() const override { return 1; }
    // Must match the number of topics that loadTopics fills in.
    int topicCount() const override { return 3; }
    QString windowCaption() const override { return QStringLiteral("Reducing LAN Cost of Ownership"); }

    bool available = true;
    QString asked;
    QStringList paths;
};
