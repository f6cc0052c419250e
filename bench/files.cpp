// A full File Open, model run and File Save of the example analysis, and the
// files that grow large: many licence parts, long feature lists.
#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "model/roimodel.h"

#include "common/ini.h"
#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "features/featuredata.h"
#include "features/featurefile.h"
#include "platform/core/profilestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A program directory of its own, so the saves never touch the shipped example.
class ScratchInstallation
{
public:
    ScratchInstallation()
    {
        const QString bin = QStringLiteral(TOLLMERE_BIN_DIR);
        for (const char *name : {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT", "INTL.INI",
                                 "examples/BRINDLE.QJL", "examples/BRINDLE.QVR"}) {
            // Only the last path component is kept, so "examples/BRINDLE.QJL" lands as
            // "BRINDLE.QJL" beside the INI files and file("BRINDLE.QJL") finds it.
            const QString target = m_dir.filePath(QString::fromLatin1(name).section(u'/', -1));
            QFile::copy(bin + u'/' + QLatin1String(name), target);
            // QFile::copy carries the permissions of its source along, so a read-only original
            // would give a copy that the saves cannot write.
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        program::setDirectory(m_dir.path());
    }
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private:
    // Deletes the folder with everything in it on destruction, so the installation must outlive
    // whatever still opens or saves files there.
    QTemporaryDir m_dir;
};

// Loads the library on the first call and finds it loaded on later ones in the same process. After
// false the run is already marked as skipped and the caller has to return at once.
bool supportLibraryLoaded(benchmark::State &state)
{
    if (!SupportLibrary::instance().isLoaded() &&
        !SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so"))) {
        state.SkipWithError("support library not found");
        return false;
    }
    return true;
}

// The records a file command works on, with the current country read.
struct OpenSession {
    OpenSession() { IntlInit(intl); }

    RoiData roi;
    FeatureData features;
    IntlSettings intl;
    AnalysisFileState files;
    PlainChangedDataFlag changed;
    // Declared last because its initialiser names the members above: members are built in order of
    // declaration and destroyed in reverse. The constructor body, and with it IntlInit, runs only
    // after the session is built.
    AnalysisSession session{
        {roi, features, intl, files.kinds, FindDefaultsFiles(program::settingsFile()).files},
        files,
        changed,
        program::settingsFile()};
};

void BM_OpenRunSaveExample(benchmark::State &state)
{
    if (!supportLibraryLoaded(state))
        return;
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    const ScratchInstallation installation;

    // Built after the installation has set the program directory, because the session asks for
    // program::settingsFile() while it is constructed.
    OpenSession open;
    RoiModel model(open.roi);
    const QString common = installation.file("BRINDLE.QJL");

    // Opening, calculating and saving are all timed. From the second round on, the file opened is
    // the one the round before has saved, so a save that cannot be read back ends the run.
    for (auto _ : state) {
        if (FileOpenAnalysis(open.session, AnalysisKind::ReturnOnInvestment, common) != OpenOutcome::Loaded) {
            // SkipWithError does not leave a ranged for loop by itself, so the return has to
            // follow.
            state.SkipWithError("the example did not open");
            return;
        }
        model.RunAllModels();
        // The model was given only roi and knows nothing of the flag, so the change is marked here
        // before the save.
        open.changed.SetDirty();
        if (!FileSaveAnalysis(open.session)) {
            state.SkipWithError("the example could not be saved");
            return;
        }
        benchmark::DoNotOptimize(open.roi.results.summaryResults[1].NPV);
    }
}
BENCHMARK(BM_OpenRunSaveExample)->Unit(benchmark::kMillisecond);

// Save and Save As of the example in a folder of state.range(0) other files
// (half text, half binary): each save looks at its neighbours for the common
// files that name data files, and must stay quick in a crowded folder.
void BM_SaveAmongManyFiles(benchmark::State &state)
{
    if (!supportLibraryLoaded(state))
        return;
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    const ScratchInstallation installation;
    const QString folder = QFileInfo(installation.file("BRINDLE.QJL")).absolutePath();
    const QByteArray text = QByteArray("Notes for the quarter, filed under [misc].\r\n").repeated(200);
    // The length 16 is passed because the bytes contain zeros, at which a constructor without a
    // length would stop. Repeated 500 times this gives 8,000 bytes, close to the 8,800 of the text
    // file.
    const QByteArray binary = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16).repeated(500);
    // Even numbers become text and odd ones binary: an argument of 20 gives neighbour0.txt up to
    // neighbour19.png, ten of each kind.
    for (int64_t i = 0; i < state.range(0); ++i) {
        QFile f(folder + QStringLiteral("/neighbour%1.%2").arg(i).arg(i % 2 ? "png" : "txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(i % 2 ? binary : text) < 0) {
            state.SkipWithError("the folder could not be filled");
            return;
        }
    }
    OpenSession open;
    // Opened once, outside the loop, so that the time covers the two saves alone.
    if (FileOpenAnalysis(open.session, AnalysisKind::ReturnOnInvestment, installation.file("BRINDLE.QJL")) !=
        OpenOutcome::Loaded) {
        state.SkipWithError("the example did not open");
        return;
    }
    for (auto _ : state) {
        open.changed.SetDirty();
        // Picks the name that is not current, so Save As always goes to a different file:
        // BRINDLE.QJL leads to LATER.QJL, and LATER.QJL back to BRINDLE.QJL. Using two names in
        // turn also keeps the folder from growing with the number of rounds.
        const char *other = open.files.displayName == u"LATER.QJL" ? "BRINDLE.QJL" : "LATER.QJL";
        if (!FileSaveAnalysis(open.session) || !FileSaveAnalysisAs(open.session, installation.file(other))) {
            state.SkipWithError("the example could not be saved");
            return;
        }
    }
}
BENCHMARK(BM_SaveAmongManyFiles)->Arg(20)->Arg(2'000)->Unit(benchmark::kMillisecond);

// File Open of the example with its data file holding state.range(0) licence parts.
void BM_OpenLicenceParts(benchmark::State &state)
{
    if (!supportLibraryLoaded(state))
        return;
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    const ScratchInstallation installation;
    const QString data = installation.file("BRINDLE.QVR");
    const int parts = int(state.range(0));
    {
        // One batch takes all the writes, four for each part and so 80,000 for 20,000 parts. The
        // block ends it before the session opens the file.
        ProfileBatch batch;
        for (int n = 1; n <= parts; ++n) {
            const QString section = QStringLiteral("Part %1").arg(n);
            // The remainders keep the figures small however many parts there are: years 1 to 5,
            // quantities 10 to 99, unit costs 40 to 46. Part 100 gets year 1, quantity 20 and cost
            // 42.
            IniWriteInteger(section, QStringLiteral("YrIndex"), int16_t(1 + n % 5), data);
            IniWriteString(section, QStringLiteral("Category"), QStringLiteral("Client licence"), data);
            IniWriteDouble(section, QStringLiteral("Quantity"), 10 + n % 90, 0, data);
            IniWriteDouble(section, QStringLiteral("UnitCost"), 40 + n % 7, 0, data);
        }
        if (!batch.commit()) {
            state.SkipWithError("the parts could not be written");
            return;
        }
    }
    OpenSession open;
    const QString common = installation.file("BRINDLE.QJL");
    for (auto _ : state) {
        if (FileOpenAnalysis(open.session, AnalysisKind::ReturnOnInvestment, common) != OpenOutcome::Loaded) {
            state.SkipWithError("the analysis did not open");
            return;
        }
        // The parts are numbered from 1 without gaps, so the highest index equals the count when
        // the last one has been read.
        if (open.roi.licenseParts.highestIndex() != parts) {
            state.SkipWithError("not every part was read");
            return;
        }
    }
    state.counters["parts"] = parts;
}
BENCHMARK(BM_OpenLicenceParts)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// A feature file of `count` features over five views, as the feature window writes it.
QByteArray featureFile(int count)
{
    QByteArray bytes = "[Views]\r\nOtherName=Harlow Sentinel\r\nPrimaryProduct=Quorle Desk\r\n"
                       "TabCaption=&Inventory|&Monitoring|&Distribution|&Remote|Se&curity|Su&mmary\r\n";
    // Each feature adds seven keys to the single [Views] section. Feature 7 gets Importance 2,
    // Primary 3, Other 0, Help 207 and Tab 3. Tab runs from 1 to 5, so the sixth caption has no
    // features.
    for (int k = 1; k <= count; ++k) {
        const QByteArray f = "Feature" + QByteArray::number(k);
        bytes += f + "Name=Feature number " + QByteArray::number(k) + "\r\n";
        bytes += f + "Importance=" + QByteArray::number(k % 5) + "\r\n";
        bytes += f + "Primary=" + QByteArray::number(k % 4) + "\r\n";
        bytes += f + "Other=" + QByteArray::number((k + 1) % 4) + "\r\n";
        bytes += f + "Benefit=Saves a visit to the desk\r\n";
        bytes += f + "Help=" + QByteArray::number(200 + k % 50) + "\r\n";
        bytes += f + "Tab=" + QByteArray::number(1 + k % 5) + "\r\n";
    }
    return bytes;
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void BM_LoadFeatures(benchmark::State &state)
{
    if (!supportLibraryLoaded(state))
        return;
    const ScratchInstallation installation;
    const QString path = installation.file("LONG.QVB");
    put(path, featureFile(int(state.range(0))));
    for (auto _ : state) {
        // A new record each round, so no load finds the features of the one before; building and
        // destroying it is part of the time.
        FeatureData data;
        LoadFeatures(data, path);
        benchmark::DoNotOptimize(data.features.size());
    }
    state.counters["features"] = double(state.range(0));
}
BENCHMARK(BM_LoadFeatures)->Arg(40'000)->Unit(benchmark::kMillisecond);

// Saving the shipped list over a file that held far more features: the extra
// ones are deleted key by key.
void BM_SaveShortFeatureListOverALongFile(benchmark::State &state)
{
    if (!supportLibraryLoaded(state))
        return;
    const ScratchInstallation installation;
    FeatureData shipped;
    LoadShippedFeatures(shipped);
    const QString path = installation.file("LONG.QVB");
    const QByteArray longFile = featureFile(int(state.range(0)));
    for (auto _ : state) {
        // The save shortens the file, so the long one is put back before each round, or later
        // rounds would save over a short file. The clock stands still meanwhile.
        state.PauseTiming();
        put(path, longFile);
        state.ResumeTiming();
        if (!SaveFeatures(shipped, path)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["features_before"] = double(state.range(0));
}
BENCHMARK(BM_SaveShortFeatureListOverALongFile)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
