// The support library's two routines, called through the loaded library as the
// program calls them: RoundDbl for every rounded figure, LoadStringLong for every text.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include <dlfcn.h>

namespace {

struct Library {
    using RoundDblFn = double (*)(double, int16_t);
    using LoadStringLongFn = int16_t (*)(void *, int32_t, char *, int16_t);

    Library()
    {
        handle = dlopen(TOLLMERE_BIN_DIR "/libpluxol.so", RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            roundDbl = reinterpret_cast<RoundDblFn>(dlsym(handle, "RoundDbl"));
            loadStringLong = reinterpret_cast<LoadStringLongFn>(dlsym(handle, "LoadStringLong"));
        }
    }

    void *handle = nullptr;
    RoundDblFn roundDbl = nullptr;
    LoadStringLongFn loadStringLong = nullptr;
};

const Library &library()
{
    static const Library lib;
    return lib;
}

void BM_RoundDbl(benchmark::State &state)
{
    const Library &lib = library();
    if (!lib.roundDbl) {
        state.SkipWithError("libpluxol.so not loaded");
        return;
    }
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lib.roundDbl(value, 2));
        value += 0.001;
    }
}
BENCHMARK(BM_RoundDbl);

// Ids spread over every block, so the search runs its whole depth.
void BM_LoadStringLong(benchmark::State &state)
{
    const Library &lib = library();
    if (!lib.loadStringLong) {
        state.SkipWithError("libpluxol.so not loaded");
        return;
    }
    static constexpr int32_t kIds[] = {3,    160,   805,   1062,  2172,  5010,  7680,
                                       8030, 10200, 11100, 13005, 20866, 22990, 32768};
    std::array<char, 512> buffer{};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lib.loadStringLong(lib.handle, kIds[i], buffer.data(), 512));
        i = (i + 1) % std::size(kIds);
    }
}
BENCHMARK(BM_LoadStringLong);

} // namespace

BENCHMARK_MAIN();
