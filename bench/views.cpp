// What accepting a parameter page costs the user: the page is built and loaded,
// OK writes its records, the model runs again, and the open result window
// redraws its current view (table widths from every cell, graph, both texts)
// and paints it.
#include "tests/model/sampleanalysis.h"
#include "tests/views/fakeresulthost.h"

#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "model/roimodel.h"
#include "params/introprofilepage.h"
#include "params/parameterpages.h"
#include "views/resultviews.h"
#include "views/viewtexts.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Message boxes would wait for an answer: none is expected here.
class SilentMessages : public msg::Sink
{
public:
    int show(const QString &, const QString &, msg::Icon, int buttons) override
    {
        ++shown;
        return buttons == msg::OkOnly ? msg::Ok : msg::Cancel;
    }
    int shown = 0;
};

void acceptPageToRedisplay(benchmark::State &state, int16_t view)
{
    SilentMessages messages;
    msg::setSink(&messages);
    runFlags().traceOn = false;
    runFlags().trapErrors = true;

    RoiData data = sample::seededAnalysis();
    IntlSettings intl = IntlSettings::defaults();
    ViewTexts texts;
    texts.ViewTextInit(program::settingsFile());
    texts.ViewResultsInit(program::settingsFile());
    RoiModel model(data);
    FakeResultHost host;
    ResultViews::Frame frame;
    frame.create = [&host](ResultWindowHost &h, const ViewContext &c, const ViewTexts &t) {
        host.window = new ResultWindow(h, c, t);
        return host.window.data();
    };
    frame.show = [](ResultWindow &w) {
        w.resize(1280, 960);
        w.show();
    };
    ResultViews views(
        host, ViewContext{data, intl}, texts, [&model] { model.RunAllModels(); }, frame);
    model.setRunFinished([&views] { views.modelRunFinished(); });
    views.ShowViewForm();
    host.showView(view);

    bool dialogOK = false;
    // The page is accepted as soon as it is up, as a user pressing Enter would.
    ParameterPages pages(PageContext{data, intl, dialogOK, [] {}, nullptr, QString()},
                         [](QDialog &dialog) { static_cast<ParameterPage &>(dialog).onOkClicked(); });
    // The introduction page stands for any page of the family here.
    pages.registerPage(1, [](const PageContext &c) { return std::make_unique<IntroProfilePage>(c); });
    const IntroProfile profile = data.introProfile;

    int64_t redisplays = 0;
    QObject::connect(host.window.data(), &ResultWindow::displayed, [&redisplays] { ++redisplays; });
    for (auto _ : state) {
        data.introProfile = profile;
        if (pages.showPage(1, sGetViewNameFromType(view)))
            model.RunAllModels();
        host.window->repaint();
        benchmark::DoNotOptimize(host.window->currentView());
    }
    if (messages.shown != 0)
        state.SkipWithError("a message box was raised");
    else if (redisplays != int64_t(state.iterations()))
        state.SkipWithError("the page was not accepted or the view not redrawn");
    delete host.window.data();
    msg::setSink(nullptr);
}

void BM_AcceptPageRedisplayISStaff(benchmark::State &state)
{
    acceptPageToRedisplay(state, 2);
}
void BM_AcceptPageRedisplayExecutiveSummary(benchmark::State &state)
{
    acceptPageToRedisplay(state, 1);
}
void BM_AcceptPageRedisplayMgmtSavings(benchmark::State &state)
{
    acceptPageToRedisplay(state, 10);
}

BENCHMARK(BM_AcceptPageRedisplayISStaff)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AcceptPageRedisplayExecutiveSummary)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AcceptPageRedisplayMgmtSavings)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    program::setDirectory(QStringLiteral(TOLLMERE_BIN_DIR));
    if (!SupportLibrary::instance().load(SupportLibrary::defaultPath()))
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SupportLibrary::instance().unload();
    return 0;
}
