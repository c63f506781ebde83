# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test, then again
#              built with AddressSanitizer and UndefinedBehaviorSanitizer
# make monkey - the long random-use run (MONKEY_ACTIONS, MONKEY_SEED)
# make xmonkey - the long random-use run under Xvfb with real input events
#              (XMONKEY_ACTIONS, XMONKEY_SEED, XMONKEY_WM: openbox or none)
# make translations - collect new texts into i18n/odnotakt_en.ts for translating
# make fit-tubes - refit the tube library's models, rewrite data/tubes and its residuals
#                  (CURVETRACER=DIR first derives the measured types' summaries from
#                  their curve-tracer runs and checks every sample)
# make fuzz  - fuzz the number rules for FUZZ_SECONDS (default 60)
# make bench - Release build; the cost of every calculation, handler and report
# make bench-startup - start-up time and memory against a minimal Qt program
# make package - build the Debian package odnotakt_<version>_<arch>.deb
BUILD_DIR ?= build
# Ninja for a new build folder: it starts the compilers sooner than make's
# recursion. A folder configured before keeps its generator.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
WERROR := $(if $(filter true,$(CI)),ON,OFF)
CMAKE_FLAGS ?=
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= $(BUILD_DIR)-asan
MONKEY_ACTIONS ?= 100000
MONKEY_SEED ?= 7
XMONKEY_ACTIONS ?= 5000
XMONKEY_SEED ?= 7
XMONKEY_WM ?= openbox
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test monkey xmonkey fuzz fit-tubes translations package clean

all: build

deps:
	@bash scripts/install-deps.sh

# Line tables (-g1) are what a backtrace needs, and compile a third faster
# than full debug information.
configure: deps
	@cmake -S . -B $(BUILD_DIR) $(call generator,$(BUILD_DIR)) -DODNOTAKT_WERROR=$(WERROR) \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc)

translations: configure
	@cmake --build $(BUILD_DIR) --target translations

run: build
	$(BUILD_DIR)/odnotakt

# The tests use their own short monkey run, whatever the environment says.
# The sanitizer build keeps assertions on; -Og compiles a third faster than -O1
# and half again faster than -O2.
test: build
	cd $(BUILD_DIR) && MONKEY_ACTIONS= MONKEY_SEED= \
	  ctest --output-on-failure -j$$(nproc) --no-print-directory
	@cmake -S . -B $(SANITIZE_DIR) $(call generator,$(SANITIZE_DIR)) -DODNOTAKT_SANITIZE=ON -DODNOTAKT_WERROR=$(WERROR) \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$$(nproc)
	cd $(SANITIZE_DIR) && MONKEY_ACTIONS= MONKEY_SEED= \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j$$(nproc) --no-print-directory

monkey: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc) --target odnotakt_gui_tests
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
	  MONKEY_ACTIONS=$(MONKEY_ACTIONS) MONKEY_SEED=$(MONKEY_SEED) ./odnotakt_gui_tests test_monkey

xmonkey: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc) --target odnotakt xping
	bash scripts/xmonkey.sh -n $(XMONKEY_ACTIONS) -s $(XMONKEY_SEED) -w $(XMONKEY_WM) \
	  -p $(BUILD_DIR)/tests/xping $(BUILD_DIR)/odnotakt

fuzz:
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

fit-tubes: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc) --target odnotakt_fit_library
	$(BUILD_DIR)/odnotakt_fit_library data/tubes $(if $(CURVETRACER),--samples $(CURVETRACER))

# dpkg-shlibdeps (dpkg-dev) computes the package's library dependencies.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/odnotakt_*.deb

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# Benchmarks are never part of the tests: timed runs belong on a quiet machine.
.PHONY: bench bench-startup

bench:
	@bash scripts/install-deps.sh libbenchmark-dev
	@cmake -S . -B $(BENCH_DIR) $(call generator,$(BENCH_DIR)) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) -j$$(nproc) --target bench_core bench_pictures bench_handler_latency \
		bench_design_file bench_report bench_fit bench_language
	$(BENCH_DIR)/bench/bench_core
	$(BENCH_DIR)/bench/bench_fit
	$(BENCH_DIR)/bench/bench_pictures
	QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
		$(BENCH_DIR)/bench/bench_handler_latency
	QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
		$(BENCH_DIR)/bench/bench_design_file
	LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 $(BENCH_DIR)/bench/bench_report
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/bench_language

bench-startup:
	@BENCH_DIR=$(BENCH_DIR) bash scripts/bench-startup.sh
