# Velkora: the two commands a developer needs are `make run` and `make test`.
# Both install the missing Debian packages first (setup), then build.

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

# Debian 12 packages the build, the tests, the benchmarks and the Debian package need.
PACKAGES := build-essential cmake ninja-build pkg-config zlib1g-dev \
            qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev qt6-charts-dev \
            libgl-dev libxkbcommon-dev fonts-dejavu-core xauth xvfb \
            clang libclang-rt-14-dev ccache \
            libxlsxwriter-dev qt6-translations-l10n poppler-utils \
            dpkg-dev file pandoc librsvg2-bin man-db lintian appstream desktop-file-utils \
            shared-mime-info

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: setup build run test test-normal test-asan test-package package bench fuzz clean format

setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/velkora $(ARGS)

test-normal: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

$(BUILD_ASAN)/CMakeCache.txt:
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DVELKORA_SANITIZE=ON \
	      -DVELKORA_BUILD_BENCH=OFF

test-asan: setup $(BUILD_ASAN)/CMakeCache.txt
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The Debian package from the normal build (build/velkora_<version>-1_<arch>.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# The package as a user gets it: lintian, the desktop files, and the programs
# run from a scratch root it is unpacked into.
test-package: package
	packaging/check-package.sh $(BUILD)

test: test-normal test-package test-asan

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/velkora_bench

# The libFuzzer targets of the file readers (not part of `make test`); run
# one with its dictionary and seeds: fuzz/run.sh diet_roundtrip 600
$(BUILD_FUZZ)/CMakeCache.txt:
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	      -DVELKORA_FUZZ=ON -DVELKORA_BUILD_APP=OFF -DVELKORA_BUILD_BENCH=OFF

fuzz: setup $(BUILD_FUZZ)/CMakeCache.txt
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target velkora_fuzz

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
