# Entry points: `make run` sets up and starts the game, `make test` runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build/asan
DEVICE_BUILD ?= build/device
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 5
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-stages test-fast test-asan test-device test-fuzz test-guard play bench bench-all clean

deps:
	@bash tools/deps.sh

# The builds that only run the tests keep line tables, not full debug information: stack traces
# still name every file and line, and they compile faster.
LINE_TABLES = -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMYVUM_SANITIZE=ON -DMYVUM_BENCH=OFF -DMYVUM_PCH=ON $(LINE_TABLES) $(CMAKE_FLAGS)

$(DEVICE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(DEVICE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMYVUM_DEVICE=ON -DMYVUM_PCH=ON $(LINE_TABLES) $(CMAKE_FLAGS)

$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMYVUM_FUZZ=ON -DMYVUM_TESTS=OFF -DMYVUM_BENCH=OFF -DMYVUM_PCH=ON $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/myvum $(ARGS)

# Every stage runs even when an earlier one fails: the plain build and the sanitizer build, both
# with every test, the device library (no SDL) with the test of the whole entry, a short fuzzing
# run, and the guard that the tests wrote nothing outside their own folders. The end lists the
# stages that failed (and exits non-zero) with the time each took.
# The stages run with a /tmp of their own where the system allows it (tools/ci/private-tmp.sh),
# so that the guard blames the tests only for what they wrote there, not for other programs' files.
TEST_STAGES = test-fast test-asan test-device test-fuzz test-guard

test:
	@bash tools/ci/private-tmp.sh $(MAKE) --no-print-directory test-stages

test-stages:
	@bash tools/ci/guard.sh record $(BUILD)/guard-baseline
	@failed=""; summary=""; \
	for stage in $(TEST_STAGES); do \
	  start=$$(date +%s); \
	  if $(MAKE) --no-print-directory $$stage; then result=passed; else result=FAILED; failed="$$failed $$stage"; fi; \
	  summary="$$summary\n  $$stage: $$result in $$(( $$(date +%s) - start )) s"; \
	done; \
	printf "make test:$$summary\n"; \
	if [ -n "$$failed" ]; then echo "make test: failed stages:$$failed"; exit 1; fi; \
	echo "make test: every stage passed"

# Tests make their temporary folders under the build folder's test-tmp (TMPDIR), where the guard
# finds anything a test left behind.
TEST_ENV = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TMPDIR=$(abspath $(1))/test-tmp

test-fast: build
	@bash tools/ci/fresh-test-folders.sh $(BUILD)
	cd $(BUILD) && $(call TEST_ENV,$(BUILD)) ctest --output-on-failure -j $(JOBS)

# The GL driver frees two blocks only after its library is unloaded, where the leak checker can
# no longer name them; tests that start it run with leak checking off (their software-renderer
# twins keep it on; screenshots and the asset tour draw through it too, and the GL ES renderer and
# the whole device entry start Mesa through EGL).
GL_TESTS = Accelerated|Gles|RenderTexture|render_texture|Screenshot|AssetTour|JvmEntry

test-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	@bash tools/ci/fresh-test-folders.sh $(ASAN_BUILD)
	cd $(ASAN_BUILD) && $(call TEST_ENV,$(ASAN_BUILD)) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -E '$(GL_TESTS)'
	cd $(ASAN_BUILD) && $(call TEST_ENV,$(ASAN_BUILD)) ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -R '$(GL_TESTS)'

test-device: deps $(DEVICE_BUILD)/CMakeCache.txt
	cmake --build $(DEVICE_BUILD) -j $(JOBS)
	@bash tools/ci/fresh-test-folders.sh $(DEVICE_BUILD)
	cd $(DEVICE_BUILD) && $(call TEST_ENV,$(DEVICE_BUILD)) ctest --output-on-failure -j $(JOBS)

# The property-list and particle-file fuzz target, built with clang and run for a few seconds
# from the seed inputs in fuzz/corpus (what it finds on the way is kept in the build folder).
test-fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) --target plist_fuzz -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/bin/plist_fuzz $(FUZZ_BUILD)/corpus fuzz/corpus -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=1024 -max_len=4096

# The guard: the tests left the clone as it was (tracked files unchanged, nothing untracked outside
# the build folders), left nothing in their temporary folders, and no test names a fixed path
# outside the folders it makes for itself.
test-guard:
	@bash tools/ci/guard.sh check $(BUILD)/guard-baseline $(BUILD) $(ASAN_BUILD) $(DEVICE_BUILD)

# One headless script on a fresh data folder (made under the build folder), or on the folder
# DATA names, which is kept from run to run.
play: build
	@if [ -n "$(DATA)" ]; then data="$(DATA)"; echo "play: data folder $$data (kept)"; \
	else mkdir -p $(BUILD); data=$$(mktemp -d $(CURDIR)/$(BUILD)/play-data-XXXXXX); echo "play: fresh data folder $$data"; fi; \
	$(BUILD)/bin/myvum --headless --data-dir "$$data" --script $(SCRIPT)

# Every screen of the game played headless in each of the eleven languages (LANG_CODE=fr: one of
# them; LANG is the shell's own): one screenshot each, with its scene tree, and a contact sheet of
# them all, in $(BUILD)/gallery/CODE (see README.md, "The gallery"); then the layout and text
# checks over them, written to $(BUILD)/gallery/check.txt, and how many screens fail what.
LANG_CODE ?=
.PHONY: gallery
gallery: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy sh tools/gallery/gallery.sh $(BUILD)/bin/myvum $(BUILD)/bin/contact_sheet $(BUILD)/gallery $(LANG_CODE)
	@$(BUILD)/bin/gallery_check $(BUILD)/gallery tools/gallery/text_allowlist.txt >$(BUILD)/gallery/check.txt; \
	grep -E '^[a-z]+: [0-9]+ screens' $(BUILD)/gallery/check.txt; \
	echo "gallery: every fault the checks found in $(BUILD)/gallery/check.txt"

# The performance figures beside their goals, in one run: the idle home tick, the photo, the
# start-up to the home and its memory, the home frame through both GL renderers (single-threaded
# software GL) with its GL draw calls and the pixels its quads cover, and the idle home's CPU in a
# real window (on Xvfb). bench-all runs every benchmark.
BENCH_FIGURES = home:BM_HomeTick photo:BM_Photo startup:BM_TitleToHome draw:BM_HomeFrame window:BM_IdleHomeWindow
bench: build
	@for f in $(BENCH_FIGURES); do LP_NUM_THREADS=1 $(BUILD)/bin/bench_$${f%%:*} --benchmark_filter=$${f#*:} \
	  --benchmark_min_time=0.3 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep median; done

bench-all: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD)
