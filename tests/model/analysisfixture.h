/*
 * Gives each test a session wired to the fixture's own records, over a scratch directory holding
 * copies of the program's files. SetUp copies the files before it asks for the settings path and
 * searches for the defaults files from there. The message recorder is shared through
 * ScriptedMessages::current(), so it is cleared before and after each test.
 */
#pragma once

// A scratch program directory with the shipped settings, defaults and feature
// files, and the records a file command works on.

#include "model/analysisfiles.h"
#include "model/defaultsfile.h"

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include "common/ini.h"
#include "common/intl.h"
#include "common/program.h"
#include "features/featuredata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

class AnalysisFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT", "TASKDESC.TXT"})
            dir.copyFromBin(QString::fromLatin1(name));
        session.settingsFile = program::settingsFile();
        session.records.defaults = FindDefaultsFiles(program::settingsFile()).files;
        SetUntitled(state);
        ScriptedMessages::current().clear();
    }

    void TearDown() override { ScriptedMessages::current().clear(); }

    QString file(const QString &name) const { return dir.file(name); }

    // The example analysis copied into the scratch directory.
    void copyExample(const QString &name) const
    {
        QFile::copy(QStringLiteral(TOLLMERE_BIN_DIR "/examples/") + name, file(name));
        // Owner access is set afresh, so that a read-only original does not leave a copy that no
        // test can save over.
        QFile(file(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    // An international settings file whose current country has this rate.
    void writeIntl(const char *rate) const
    {
        // iCountry picks the section, so the rate goes under [49].
        dir.write(QStringLiteral("INTL.INI"),
                  crlf({"[Intl]", "iCountry=49", "[49]", "sCountry=Lorrenland",
                        (QByteArray("Rate=") + rate).constData(), "sCurrency=L", "iCurrency=3"}));
    }

    QStringList messages()
    {
        QStringList texts;
        for (const auto &shown : ScriptedMessages::current().takeShown())
            texts << shown.text;
        return texts;
    }

    QString ini(const char *section, const char *key, const QString &path) const
    {
        // The fallback text tells an absent key from one with an empty value.
        return IniGetString(QString::fromLatin1(section), QString::fromLatin1(key),
                            QStringLiteral("<missing>"), path);
    }

    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened gives the same empty array as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScratchProgramDir dir;
    RoiData roi;
    FeatureData features;
    IntlSettings intl = IntlSettings::defaults();
    AnalysisFileState state;
    PlainChangedDataFlag changed;
    // Must stay below the members its initialiser uses, since members are initialised in the order
    // of declaration.
    AnalysisSession session{{roi, features, intl, state.kinds, {}}, state, changed, {}};
    AnalysisRecords &records = session.records;
};
