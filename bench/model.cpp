// What one full calculation of an analysis costs: RunAllModels over six columns.
#include "model/financial.h"
#include "model/roimodel.h"

#include "tests/model/sampleanalysis.h"

#include "common/runflags.h"
#include "common/supportlibrary.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

bool loadSupportLibrary(benchmark::State &state)
{
    if (SupportLibrary::instance().isLoaded() ||
        SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so")))
        return true;
    state.SkipWithError("support library not found");
    return false;
}

void runAll(benchmark::State &state, RoiData data)
{
    if (!loadSupportLibrary(state))
        return;
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    data.analysisPeriod = 6;
    RoiModel model(data);
    model.RunAllModels();
    if (!model.lastRunSucceeded()) {
        state.SkipWithError("the analysis does not calculate");
        return;
    }
    state.counters["IRR"] = data.results.summaryResults[1].IRR;
    for (auto _ : state) {
        model.RunAllModels();
        benchmark::DoNotOptimize(data.results.summaryResults[1].NPV);
    }
}

// A seeded analysis of a mid-sized network, licences and implementation included.
void BM_RunAllModelsSeededAnalysis(benchmark::State &state)
{
    runAll(state, sample::seededAnalysis());
}
BENCHMARK(BM_RunAllModelsSeededAnalysis);

// The same network with licences twenty times as dear: the return search runs
// its coarse and fine steps instead of stopping at the limit.
void BM_RunAllModelsCostlyLicences(benchmark::State &state)
{
    RoiData data = sample::seededAnalysis();
    for (LicensePart &part : data.licenseParts)
        part.UnitCost *= 20;
    data.parms.implementationCosts.ImplementationHrsYr[1] = 4000;
    data.savedParms = data.parms;
    runAll(state, data);
}
BENCHMARK(BM_RunAllModelsCostlyLicences);

// The built-in defaults alone.
void BM_RunAllModelsBuiltInDefaults(benchmark::State &state)
{
    runAll(state, sample::builtInDefaults());
}
BENCHMARK(BM_RunAllModelsBuiltInDefaults);

void BM_CalcIRR(benchmark::State &state)
{
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    const std::vector<double> flows{-1000, 500, 500, 500, 500, 500};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcIRR(flows));
}
BENCHMARK(BM_CalcIRR);

} // namespace

BENCHMARK_MAIN();
