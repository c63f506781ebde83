# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
BUILD_DIR ?= build
WERROR := $(if $(filter true,$(CI)),ON,OFF)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test clean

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

clean:
	rm -rf $(BUILD_DIR)
