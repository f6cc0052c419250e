// A full File Open, model run and File Save of the example analysis.
#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "model/roimodel.h"

#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "features/featuredata.h"

#include <QDir>
#include <QFile>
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
            const QString target = m_dir.filePath(QString::fromLatin1(name).section(u'/', -1));
            QFile::copy(bin + u'/' + QLatin1String(name), target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        program::setDirectory(m_dir.path());
    }
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_dir;
};

void BM_OpenRunSaveExample(benchmark::State &state)
{
    if (!SupportLibrary::instance().isLoaded() &&
        !SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so"))) {
        state.SkipWithError("support library not found");
        return;
    }
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    const ScratchInstallation installation;

    RoiData roi;
    FeatureData features;
    IntlSettings intl;
    AnalysisFileState files;
    PlainChangedDataFlag changed;
    IntlInit(intl);
    AnalysisSession session{
        {roi, features, intl, files.kinds, FindDefaultsFiles(program::settingsFile()).files},
        files,
        changed,
        program::settingsFile()};
    RoiModel model(roi);
    const QString common = installation.file("BRINDLE.QJL");

    for (auto _ : state) {
        if (FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment, common) != OpenOutcome::Loaded) {
            state.SkipWithError("the example did not open");
            return;
        }
        model.RunAllModels();
        changed.SetDirty();
        if (!FileSaveAnalysis(session)) {
            state.SkipWithError("the example could not be saved");
            return;
        }
        benchmark::DoNotOptimize(roi.results.summaryResults[1].NPV);
    }
}
BENCHMARK(BM_OpenRunSaveExample)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
