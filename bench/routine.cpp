// What the per-routine guard and the text lookup cost with tracing off.
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <benchmark/benchmark.h>

namespace {

// Kept out of line so that a real call is measured; this is the baseline for guarded().
[[gnu::noinline]] int plain(int x)
{
    return x + 1;
}

[[gnu::noinline]] int guarded(int x)
{
    // The same sum as in plain(), run inside a Routine, so the difference between the two
    // benchmarks is the price of the guard.
    Routine r(TraceLevel::Utilities, "FORMAT", "Fmt");
    return r.run([&] { return x + 1; }, 0);
}

void BM_PlainCall(benchmark::State &state)
{
    int x = 0;
    // Each result is the next argument, so the calls form a chain and cannot be folded into one.
    for (auto _ : state)
        benchmark::DoNotOptimize(x = plain(x));
}
BENCHMARK(BM_PlainCall);

void BM_GuardedCallTracingOff(benchmark::State &state)
{
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    int x = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(x = guarded(x));
}
BENCHMARK(BM_GuardedCallTracingOff);

void BM_DllLoadString(benchmark::State &state)
{
    if (!SupportLibrary::instance().isLoaded() &&
        !SupportLibrary::instance().load(QStringLiteral(TOLLMERE_BIN_DIR "/libpluxol.so"))) {
        state.SkipWithError("support library not found");
        return;
    }
    runFlags().traceOn = false;
    runFlags().trapErrors = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(DllLoadString(1053));
}
BENCHMARK(BM_DllLoadString);

} // namespace

BENCHMARK_MAIN();
