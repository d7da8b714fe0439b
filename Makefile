# Tonvale: the two commands a newcomer needs are `make run` and `make test`.
# The build settings live in CMakePresets.json; each target here names a
# preset and puts its build in the folder below.
BUILD       ?= build
RELEASE_BUILD ?= build-release
BENCH_BUILD ?= build-bench
BENCH_NATIVE_BUILD ?= build-bench-native
SAN_BUILD   ?= build-sanitize
FUZZ_BUILD  ?= fuzz-build
FUZZ_CXX    ?= clang++
FUZZ_TIME   ?= 60
JOBS        ?= $(shell nproc)
# Extra cache settings for every configure, e.g. CMAKE_ARGS=-DTONVALE_WERROR=ON (CI).
CMAKE_ARGS  ?=
# The sources the formatting check and clang-tidy look at.
SOURCES      = $(shell git ls-files '*.cpp' '*.h')

.PHONY: translations examples screenshots run package test test-quick test-sanitize bench bench-native deps build fuzz format check-format tidy clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset dev -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

# Brings the texts of the sources into translations/*.ts (new texts come in
# unfinished, texts no longer used leave); the build never does this itself.
translations: build
	cmake --build $(BUILD) --target tonvale_lupdate

# Writes the example set-ups of examples/ anew with the program's own editor
# and setup writer (the examples test fails when they are stale).
examples: build
	./$(BUILD)/examples/tonvale_make_examples examples

# The pictures of docs/images/, from the real window driven offscreen.
screenshots: build
	cmake --build $(BUILD) --target tonvale_screenshots -j $(JOBS)
	./$(BUILD)/tests/ui/tonvale_screenshots docs/images examples

# The program as shipped: only what building and running it needs is
# installed, and only the program is built, optimised and without checks.
run:
	@./scripts/install-deps.sh run
	cmake --preset release -B $(RELEASE_BUILD) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target tonvale
	./$(RELEASE_BUILD)/src/tonvale

# The Debian package of the shipped build, in $(RELEASE_BUILD).
package: deps
	cmake --preset release -B $(RELEASE_BUILD) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test but the long random-action runs (label soak).
test-quick: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE soak

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize -B $(SAN_BUILD) $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# Runs every benchmark program of a build folder 5 times and shows the
# aggregates.
define run_benchmarks
	@for b in $(1)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; \
	done
endef

# The benchmarks of the program as shipped (as `make run` builds it: the
# kernel picks its instruction-set level when the program starts), then the
# kernel's benchmark once more built for this machine alone, as a second
# figure.
bench: deps
	cmake --preset bench -B $(BENCH_BUILD) $(CMAKE_ARGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(call run_benchmarks,$(BENCH_BUILD))
	cmake --preset bench-native -B $(BENCH_NATIVE_BUILD) $(CMAKE_ARGS)
	cmake --build $(BENCH_NATIVE_BUILD) -j $(JOBS) --target bench_time_stepping
	@echo "== $(BENCH_NATIVE_BUILD)/bench/bench_time_stepping (built for this machine alone)"
	./$(BENCH_NATIVE_BUILD)/bench/bench_time_stepping --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Every benchmark built for this machine alone (-march=native).
bench-native: deps
	cmake --preset bench-native -B $(BENCH_NATIVE_BUILD) $(CMAKE_ARGS)
	cmake --build $(BENCH_NATIVE_BUILD) -j $(JOBS)
	$(call run_benchmarks,$(BENCH_NATIVE_BUILD))

# The setup reader under libFuzzer with AddressSanitizer and UBSan, for
# FUZZ_TIME seconds. New inputs go to $(FUZZ_BUILD)/corpus; fuzz/corpus holds
# the seeds, files the program wrote.
fuzz: deps
	@command -v $(FUZZ_CXX) >/dev/null || { echo "make fuzz needs clang++ with libFuzzer"; exit 1; }
	cmake --preset fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target setup_reader_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/fuzz/setup_reader_fuzz -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus

# Formats every tracked source in place with the repository's .clang-format.
format: deps
	clang-format -i $(SOURCES)

# Fails when a tracked source is not formatted (run by CI).
check-format: deps
	clang-format --dry-run -Werror $(SOURCES)

# clang-tidy with the repository's .clang-tidy over the sources of src/.
tidy: build
	run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/src/.*\.cpp$$'

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(BENCH_BUILD) $(BENCH_NATIVE_BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
