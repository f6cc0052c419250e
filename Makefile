# make run: set up, build and start the program.  make test: set up, build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Warnings are errors in CI (CI=true, as .ci/run sets it) and warnings elsewhere.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
CTEST_FLAGS ?=
# The end-to-end walks drive a real display with time limits of their own; on a
# machine busy with other work one may miss its limit, so a failed walk gets a
# second run before it counts. Every other test counts at its first run.
E2E_CTEST_FLAGS ?= --repeat until-pass:2

.PHONY: all deps configure build run test test-sanitize bench fuzz fuzz-run format-check clean FORCE

all: build

deps:
	@bash tools/install-deps.sh

# The configure flags are kept in a stamp beside the build files: flags that
# differ from the last ones configure the tree again.
CONFIGURE_FLAGS = -DTOLLMERE_WERROR=$(WERROR) $(CMAKE_FLAGS)
$(BUILD)/configure-flags: FORCE
	@mkdir -p $(BUILD)
	@echo '$(CONFIGURE_FLAGS)' | cmp -s - $@ || echo '$(CONFIGURE_FLAGS)' > $@

$(BUILD)/build.ninja: $(BUILD)/configure-flags
	cmake -S . -B $(BUILD) -G Ninja $(CONFIGURE_FLAGS)
	@touch $@

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program directory alone (the program, its support library and shipped files).
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target program
	cd $(BUILD)/bin && ./pluxo

# The unit and widget tests together, then the end-to-end walks, a few at a
# time: each has a virtual display of its own, and their time limits hold while
# only a few share the machine.
E2E_JOBS ?= 4
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure
test: build
	cd $(BUILD) && $(CTEST) -j $(JOBS) --timeout 300 -LE e2e $(CTEST_FLAGS)
	cd $(BUILD) && $(CTEST) -j $(E2E_JOBS) --timeout 300 -L e2e $(E2E_CTEST_FLAGS) $(CTEST_FLAGS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build tree of their own; the end-to-end cases start the instrumented
# program, whose leak check runs at its exit.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Its warnings are not errors: GCC's warnings under the sanitizers' instrumentation
# include known false ones (maybe-uninitialized); the plain build is held to none.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DTOLLMERE_SANITIZE=ON -DTOLLMERE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) $(CTEST) -j $(JOBS) --timeout 600 -LE e2e $(CTEST_FLAGS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) $(CTEST) -j $(E2E_JOBS) --timeout 600 -L e2e $(E2E_CTEST_FLAGS) $(CTEST_FLAGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The fuzz targets (one per reader of outside files), built with clang in a
# build tree of their own. fuzz-run runs each for FUZZ_SECONDS from its seeds.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DTOLLMERE_FUZZ=ON \
	  -DTOLLMERE_TESTS=OFF -DTOLLMERE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLLMERE_WERROR=$(WERROR)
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

# Every C++ source against .clang-format.
format-check:
	@bash tools/format-check.sh

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-sanitize
