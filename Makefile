# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
# make bench - Release build; the cost of every calculation and handler
# make bench-startup - start-up time and memory against a minimal Qt program
# make package - build the Debian package odnotakt_<version>_<arch>.deb
BUILD_DIR ?= build
WERROR := $(if $(filter true,$(CI)),ON,OFF)
CMAKE_FLAGS ?=
BENCH_DIR ?= build-bench

.PHONY: all deps configure build run test package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DODNOTAKT_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc) -- --no-print-directory

run: build
	$(BUILD_DIR)/odnotakt

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$$(nproc) --no-print-directory

# dpkg-shlibdeps (dpkg-dev) computes the package's library dependencies.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/odnotakt_*.deb

clean:
	rm -rf $(BUILD_DIR)

# Benchmarks are never part of the tests: timed runs belong on a quiet machine.
.PHONY: bench bench-startup

bench:
	@bash scripts/install-deps.sh libbenchmark-dev
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) -j$$(nproc) --target bench_core -- --no-print-directory
	$(BENCH_DIR)/bench/bench_core

bench-startup:
	@BENCH_DIR=$(BENCH_DIR) bash scripts/bench-startup.sh
