// Loading and saving an analysis: 600 keys in 25 sections, read and written
// through the typed routines inside one batch, as the analysis files are.
#include "common/ini.h"
#include "platform/core/profilefile.h"
#include "platform/core/profilestore.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// 25 sections of 24 keys make the 600 keys that both counters report.
constexpr int kSections = 25;
constexpr int kKeysPerSection = 24;

QString sectionName(int s)
{
    return QStringLiteral("ParmGroup%1").arg(s);
}
QString keyName(int k)
{
    return QStringLiteral("Parameter%1").arg(k);
}

// Writes the file with plain QFile calls, past the routines being measured. The names are built
// once and kept in the vectors, so the timed loops do not pay for making strings. dir stands
// before path because the initialiser of path uses it.
struct AnalysisFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("ANALYSIS.QVR"));
    std::vector<QString> sections;
    std::vector<QString> keys;

    AnalysisFile()
    {
        for (int s = 0; s < kSections; ++s)
            sections.push_back(sectionName(s));
        for (int k = 0; k < kKeysPerSection; ++k)
            keys.push_back(keyName(k));
        QByteArray bytes = "; Tollmere analysis\r\n";
        for (int s = 0; s < kSections; ++s) {
            bytes += "[" + sectionName(s).toLatin1() + "]\r\n";
            // The value tells section and key apart: section 3, key 2 holds 3002.5.
            for (int k = 0; k < kKeysPerSection; ++k)
                bytes += keyName(k).toLatin1() + "=" + QByteArray::number(s * 1000 + k * 1.25) + "\r\n";
            bytes += "\r\n";
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

void BM_LoadAnalysis(benchmark::State &state)
{
    AnalysisFile file;
    for (auto _ : state) {
        ProfileBatch batch;
        // The sum uses every value read, so that none of the 600 reads can be dropped as unused.
        double sum = 0;
        for (const QString &section : file.sections) {
            for (const QString &key : file.keys)
                sum += IniGetDouble(section, key, 0.0, file.path);
        }
        benchmark::DoNotOptimize(sum);
        batch.commit();
    }
    state.counters["keys"] = kSections * kKeysPerSection;
}
BENCHMARK(BM_LoadAnalysis)->Unit(benchmark::kMillisecond);

void BM_SaveAnalysis(benchmark::State &state)
{
    AnalysisFile file;
    // The counter is not reset for a benchmark, so only the difference counts. Fifty rounds that
    // each save one file give 50 / 50 = 1 file per save.
    const auto savedBefore = profilestore::savedFileCount();
    double bump = 0;
    for (auto _ : state) {
        ProfileBatch batch;
        bump += 0.01; // a changed value each round, so that every round saves
        for (const QString &section : file.sections) {
            for (const QString &key : file.keys)
                IniWriteDouble(section, key, 1234.567 + bump, 2, file.path);
        }
        // The commit belongs to the timed part, because it ends the batch and reports whether the
        // save worked.
        if (!batch.commit())
            state.SkipWithError("the save failed");
    }
    state.counters["keys"] = kSections * kKeysPerSection;
    state.counters["files_written_per_save"] =
        double(profilestore::savedFileCount() - savedBefore) / double(state.iterations());
}
BENCHMARK(BM_SaveAnalysis)->Unit(benchmark::kMillisecond);

// Parsing alone, one section of state.range(0) keys: the cost must grow in step
// with the file.
void BM_ParseOneLongSection(benchmark::State &state)
{
    QByteArray bytes = "[Views]\r\n";
    for (int k = 1; k <= state.range(0); ++k)
        bytes += "Feature" + QByteArray::number(k) + "Benefit=Saves a visit to the desk\r\n";
    for (auto _ : state) {
        const ProfileFile file = ProfileFile::parse(bytes);
        benchmark::DoNotOptimize(file.isModified());
    }
    // With the bytes counted, the report shows a rate. If the cost grows in step with the file,
    // the rate stays about the same for 28,000 and 280,000 keys, while the time grows tenfold.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseOneLongSection)->Arg(28'000)->Arg(280'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
