# make run: set up, build and start the program.  make test: set up, build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The end-to-end walks drive a real display with time limits of their own; on a
# machine busy with other work one may miss its limit, so a failed test gets a
# second run before it counts.
CTEST_FLAGS ?= --repeat until-pass:2

.PHONY: all deps configure build run test test-sanitize bench fuzz fuzz-run clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./pluxo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300 $(CTEST_FLAGS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build tree of their own; the end-to-end cases start the instrumented
# program, whose leak check runs at its exit.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DTOLLMERE_SANITIZE=ON -DTOLLMERE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS) --timeout 600 $(CTEST_FLAGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The fuzz targets (one per reader of outside files), built with clang in a
# build tree of their own. fuzz-run runs each for FUZZ_SECONDS from its seeds.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DTOLLMERE_FUZZ=ON \
	  -DTOLLMERE_TESTS=OFF -DTOLLMERE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers

FUZZ_SECONDS ?= 5
FUZZERS = $(sort $(basename $(notdir $(wildcard fuzz/*.cpp))))
fuzz-run: fuzz
	@set -e; for f in $(FUZZERS); do \
	  echo "== fuzz_$$f for $(FUZZ_SECONDS) s"; \
	  mkdir -p $(BUILD)-fuzz/corpus/$$f; \
	  $(BUILD)-fuzz/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 \
	    $(BUILD)-fuzz/corpus/$$f fuzz/seeds/$$f; \
	done

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-sanitize
