# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
# make package - build the Debian package odnotakt_<version>_<arch>.deb
BUILD_DIR ?= build
WERROR := $(if $(filter true,$(CI)),ON,OFF)
CMAKE_FLAGS ?=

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
