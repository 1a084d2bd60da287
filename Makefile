# Thin wrapper around CMake. `make run` builds and starts the program with ./run as its data
# folder; `make test` builds and runs every test (the fast ones first, then
# those labelled slow); `make bench` the benchmarks; `make package` the Debian package.
# `run` and `test` first install the Debian packages that are missing (scripts/setup): `run`
# those that building and starting the program need, `test` those of the tests too. `run` builds
# the program alone. `test`, `asan` and `fuzz` stop at any warning; `make test STRICT=OFF` only
# shows them (a newer compiler may warn of more than the one the code is kept clean with).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
STRICT ?= ON

.PHONY: all setup build program run test bench package screenshot asan fuzz format format-check clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

program: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target merido

setup:
	scripts/setup

run:
	scripts/setup run
	$(MAKE) program
	mkdir -p run && $(BUILD)/merido -d run

# Configured again: a folder that `make run` made before the test packages were there has
# no tests yet.
test:
	scripts/setup test
	cmake -S . -B $(BUILD) -DMERIDO_STRICT=$(STRICT) $(CMAKE_FLAGS)
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS) -LE slow && \
	  ctest --output-on-failure --no-tests=error -j $(JOBS) -L slow

bench: build
	$(BUILD)/merido_bench
	bench/size.sh $(BUILD)/merido

# docs/screen.png, the README's picture of the real screen.
screenshot:
	scripts/setup ci
	$(MAKE) build
	scripts/screenshot

# The Debian package, in $(RELEASE): merido_<version>_<arch>.deb, from a release build of the
# program alone (cpack strips it).
RELEASE ?= build-release
package:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DMERIDO_TESTS=OFF -DMERIDO_BENCH=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	cd $(RELEASE) && cpack -G DEB

asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DMERIDO_SANITIZE=ON -DMERIDO_BENCH=OFF"

# `make fuzz` builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS on a copy of
# its corpus in fuzz/corpus (the copy grows, the committed corpus stays as it is). A finding is
# kept in build-fuzz/artifacts and fails the target.
FUZZ_BUILD = build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = $(sort $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp))))

fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERIDO_FUZZ=ON -DMERIDO_TESTS=OFF -DMERIDO_BENCH=OFF -DMERIDO_STRICT=$(STRICT)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@set -e; for target in $(FUZZ_TARGETS); do \
	  corpus="$(CURDIR)/$(FUZZ_BUILD)/corpus/$$target"; \
	  artifacts="$(CURDIR)/$(FUZZ_BUILD)/artifacts/$$target"; \
	  rm -rf "$$corpus"; mkdir -p "$$corpus" "$$artifacts"; \
	  cp fuzz/corpus/$$target/* "$$corpus"/; \
	  echo "== $$target: $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix="$$artifacts/" "$$corpus"; \
	done

# `make format` writes the C++ sources as .clang-format describes them; `make format-check`
# changes nothing, names each place that differs and fails if there is one (clang-format 14).
CLANG_FORMAT ?= clang-format
FORMAT_SOURCES = $(shell find src tests bench fuzz cmake -path tests/fixtures -prune -o \
                   \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)

format:
	@$(CLANG_FORMAT) -i $(FORMAT_SOURCES)

format-check:
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_SOURCES)

clean:
	rm -rf build build-asan build-fuzz build-release
