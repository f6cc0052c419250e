// What printing the full report to a PDF file costs: the example analysis,
// calculated, printed with its cover sheet, the twelve views and both
// appendices through the reports of the print dialog.
#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "features/featuredata.h"
#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "model/roimodel.h"
#include "print/pdfprintdevice.h"
#include "print/printreports.h"
#include "views/viewtexts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

class SilentMessages : public msg::Sink
{
public:
    // Answers without waiting: Ok where that is the only button, otherwise Cancel, so that no
    // question is ever agreed to. Each call is counted for the check at the end of the benchmark.
    int show(const QString &, const QString &, msg::Icon, int buttons) override
    {
        ++shown;
        return buttons == msg::OkOnly ? msg::Ok : msg::Cancel;
    }
    int shown = 0;
};

void BM_FullReportToPdf(benchmark::State &state)
{
    SilentMessages messages;
    msg::setSink(&messages);
    runFlags().traceOn = false;
    runFlags().trapErrors = true;

    // The example in a scratch program directory: opening it may touch the settings.
    QTemporaryDir dir;
    const QString bin = QStringLiteral(TOLLMERE_BIN_DIR);
    for (const char *name :
         {"PLUXO.INI", "PLUXODEF.INI", "PLUXOLOC.INI", "FEATURE.DAT", "TASKDESC.TXT", "VIEWTEXT.TXT",
          "RESULTS.TXT", "INTRO.TXT", "examples/BRINDLE.QJL", "examples/BRINDLE.QVR"}) {
        const QString file = QString::fromLatin1(name);
        // Files from the examples folder are laid flat beside the settings, which is where the
        // open below looks for BRINDLE.QJL.
        const QString target = dir.filePath(file.section(u'/', -1));
        QFile::copy(bin + u'/' + file, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    program::setDirectory(dir.path());

    RoiData roi;
    FeatureData features;
    IntlSettings intl = IntlSettings::defaults();
    AnalysisFileState fileState;
    PlainChangedDataFlag changed;
    AnalysisSession session{AnalysisRecords{roi, features, intl, fileState.kinds,
                                            FindDefaultsFiles(program::settingsFile()).files},
                            fileState, changed, program::settingsFile(), false};
    if (FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment,
                         dir.filePath(QStringLiteral("BRINDLE.QJL"))) != OpenOutcome::Loaded) {
        state.SkipWithError("the example did not open");
        return;
    }
    // The temporary model leaves its results in roi, from which the report context is then made.
    // Calculating once out here keeps it out of the printing time.
    RoiModel(roi).RunAllModels();
    // The context receives a pointer to these texts, so they are loaded first and must live as
    // long as it does.
    ViewTexts texts;
    texts.ViewTextInit(program::settingsFile());
    PrintReportContext context = programReportContext(roi, intl, &texts);

    const QString path = dir.filePath(QStringLiteral("full.pdf"));
    for (auto _ : state) {
        // Device, sheet and reports are new each round and write to the same path. The reports are
        // built on the other two, so they are declared last and destroyed first.
        PdfPrintDevice device(path, context.reportTitle);
        ReportSheet sheet;
        PrintReports reports(device, context, sheet, {});
        benchmark::DoNotOptimize(reports.print(PrintMode::Views, PrintChoice::FullReport, true));
        // Delivering comes after printing and is timed with it.
        benchmark::DoNotOptimize(device.deliver());
    }
    // A box answered silently may have changed what was printed, so the timing does not count
    // then.
    if (messages.shown != 0)
        state.SkipWithError("a message box was raised");
    msg::setSink(nullptr);
}

BENCHMARK(BM_FullReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads the platform name when it is constructed, so the variable is set before
    // that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    program::setDirectory(QStringLiteral(TOLLMERE_BIN_DIR));
    // Without the library no benchmark starts, and the exit code is 2.
    if (!SupportLibrary::instance().load(SupportLibrary::defaultPath()))
        return 2;
    // QApplication has already taken its own options out of argv, and the benchmark library now
    // reads what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SupportLibrary::instance().unload();
    return 0;
}
