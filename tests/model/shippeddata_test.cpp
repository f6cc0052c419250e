// What the program ships beside itself: Windows text files, the settings
// file's text entries, the defaults files and the example analysis.

#include "model/commonfile.h"
#include "model/roidatafile.h"

#include "tests/testlib/tempdir.h"

#include "common/files.h"
#include "common/ini.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Adjacent literals are joined by the compiler, so the macro must expand to a string literal; the
// folder is therefore fixed at build time and does not depend on where the test runs.
const QString kShipped = QStringLiteral(TOLLMERE_SOURCE_DIR "/data");

// Collects full paths from the folder and its subfolders. QDirIterator promises no order, so the
// sort keeps the list the same from machine to machine. The build script is recognised by the end
// of its path, which leaves it out at any depth.
QStringList shippedFiles()
{
    QStringList files;
    QDirIterator it(kShipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(u"/CMakeLists.txt"))
            files << path;
    }
    files.sort();
    return files;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller has to
// treat empty as a failure, as the test below does.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ShippedData, EveryFileIsWindowsTextWithCrLf)
{
    const QStringList files = shippedFiles();
    // Without a lower bound, a wrong folder would give an empty list and the loop would pass
    // having checked nothing.
    ASSERT_GE(files.size(), 10);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = bytesOf(path);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Equal counts mean that no line feed and no carriage return stands outside a pair.
        // "a\r\nb\n" has two line feeds but one pair and fails here; "a\r\r\n" has two carriage
        // returns and one pair and fails on the next line.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "a UTF-8 mark";
        // Bytes that Windows-1252 leaves undefined, and the lead bytes of UTF-8 pairs
        // followed by a continuation byte, mean the file is not Windows-1252.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // Plain char may be signed, and 0x81 would then be negative and equal none of the
            // constants below.
            const auto b = static_cast<unsigned char>(bytes[i]);
            EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "byte " << i;
            // An e acute is C3 A9 in UTF-8 and is caught here, while the single Windows-1252 byte
            // E9 followed by a plain letter passes. The bound on i keeps the last byte from
            // looking past the end.
            if (b >= 0xC2 && b <= 0xF4 && i + 1 < bytes.size()) {
                const auto next = static_cast<unsigned char>(bytes[i + 1]);
                EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << "UTF-8 at byte " << i;
            }
        }
    }
}

// Every text entry of the settings file names a file and a label that give a text.
TEST(ShippedData, EveryTextEntryOfTheSettingsFileFindsItsText)
{
    ScratchProgramDir dir;
    for (const char *name : {"PLUXO.INI", "INTRO.TXT", "NOTES.TXT", "TASKDESC.TXT"})
        dir.copyFromBin(QString::fromLatin1(name));
    const QString settings = dir.file(QStringLiteral("PLUXO.INI"));
    QStringList keys = {QStringLiteral("IntroText"),           QStringLiteral("DisclaimerText"),
                        QStringLiteral("TechSupportText"),     QStringLiteral("MoreInfoText"),
                        QStringLiteral("FBAIntroText"),        QStringLiteral("IntlCountryNoteText"),
                        QStringLiteral("ImpAddCostsNoteText"), QStringLiteral("ImpLicenseCostsInstructText")};
    for (int task = 1; task <= 10; ++task)
        keys << QStringLiteral("ParmTaskDescr") + QString::number(task);
    // Trimming makes a text of nothing but blanks or line ends count as missing.
    for (const QString &key : keys)
        EXPECT_FALSE(GetTextFromFile(QStringLiteral("Files"), key, settings).trimmed().isEmpty())
            << key.toStdString();
    // For these entries a value is enough; the test does not follow them to a file.
    for (const char *key : {"ViewText", "ResultsText", "DefaultsFile", "LocalizedDefaultsFile"})
        EXPECT_FALSE(
            IniGetString(QStringLiteral("Files"), QString::fromLatin1(key), QString(), settings).isEmpty())
            << key;
}

// The defaults file is a complete parameter set: every section the data file
// has, the introduction profile and the whole licence catalogue.
TEST(ShippedData, TheDefaultsFileHasEverySection)
{
    const QString defaults = kShipped + QStringLiteral("/PLUXODEF.INI");
    const QString localized = kShipped + QStringLiteral("/PLUXOLOC.INI");
    // The fallback of 0 differs from the expected 1, so a missing entry fails as a wrong one does.
    EXPECT_EQ(IniGetInteger(QStringLiteral("General"), QStringLiteral("ToolVer"), 0, defaults), 1);
    const QStringList sections = IniGetSectionNames(defaults);
    QStringList expected = {QStringLiteral("General"),
                            QStringLiteral("Company"),
                            QStringLiteral("Intro"),
                            QStringLiteral("IS Staff"),
                            QStringLiteral("LAN Mgr"),
                            QStringLiteral("Support Mgr"),
                            QStringLiteral("Support Staff"),
                            QStringLiteral("Equipment Expense"),
                            QStringLiteral("Training Expense"),
                            QStringLiteral("Support Expense"),
                            QStringLiteral("IS Mgr Travel Expense"),
                            QStringLiteral("IS Support Staff Travel Expense")};
    for (int task = 1; task <= 8; ++task)
        expected << QStringLiteral("Mgmt Task - ") + QString::number(task);
    expected << QStringLiteral("Mgmt Task - Desktop") << QStringLiteral("Mgmt Task - Proactive")
             << QStringLiteral("Support") << QStringLiteral("Downtime");
    // The count comes from the program's constant, so raising it makes this test ask for the
    // further sections in the data files too.
    for (int n = 1; n <= MAX_LICENSE_CATEGORIES; ++n)
        expected << QStringLiteral("License Category") + QString::number(n);
    expected << QStringLiteral("Implementation Costs") << QStringLiteral("IS Staff Savings")
             << QStringLiteral("Support Savings") << QStringLiteral("Downtime Savings")
             << QStringLiteral("Summary");
    // List equality also compares order and length: a section added to the defaults file must be
    // added above at the same place, and an extra or repeated one fails.
    EXPECT_EQ(sections, expected);

    for (int n = 1; n <= MAX_LICENSE_CATEGORIES; ++n) {
        const QString section = QStringLiteral("License Category") + QString::number(n);
        // The figures of a category are in the defaults file, while its name is in the localized
        // file under the same section name, so both files have to cover the same numbers.
        for (const char *key : {"IsLicense", "MaxUsers", "UnitCost"})
            EXPECT_FALSE(IniGetString(section, QString::fromLatin1(key), QString(), defaults).isEmpty())
                << section.toStdString() << " " << key;
        EXPECT_FALSE(
            IniGetString(section, QStringLiteral("Category"), QString(), localized).trimmed().isEmpty())
            << section.toStdString();
    }
    EXPECT_FALSE(
        IniGetString(QStringLiteral("Company"), QStringLiteral("Contact"), QString(), localized).isEmpty());
}

// The example analysis: a common file naming its ROI data file beside it, and a
// feature benefit file.
TEST(ShippedData, TheExampleAnalysisHangsTogether)
{
    const QString examples = kShipped + QStringLiteral("/examples/");
    const QString common = examples + QStringLiteral("BRINDLE.QJL");
    EXPECT_TRUE(ValidUserFile(common, QString::fromLatin1(COMMON_FILE_APP_NAME)));
    // The common file gives the name of the data file, which is then turned into a path beside it.
    // An empty path stops the test, because the checks after it would have no file to read.
    const QString dataFile = FindFileBeside(common, ToolDataFileName(common, QStringLiteral("PLUXO")));
    ASSERT_FALSE(dataFile.isEmpty());
    EXPECT_TRUE(ValidUserFile(dataFile, QString::fromLatin1(DATA_FILE_APP_NAME)));
    EXPECT_EQ(IniGetString(QStringLiteral("General"), QStringLiteral("ROIFile"), QString(), dataFile),
              u"true");

    const QString featureFile = examples + QStringLiteral("BRINDLE.QVB");
    EXPECT_TRUE(ValidUserFile(featureFile, QString::fromLatin1(DATA_FILE_APP_NAME)));
    // Feature benefit files and ROI data files carry the same application name, so ValidUserFile
    // cannot tell them apart here; the FBAFile and ROIFile entries do.
    EXPECT_EQ(IniGetString(QStringLiteral("General"), QStringLiteral("FBAFile"), QString(), featureFile),
              u"true");
    EXPECT_FALSE(IniGetString(QStringLiteral("Views"), QStringLiteral("Feature1Name"), QString(), featureFile)
                     .isEmpty());
}

} // namespace
