# Tonvale: the two commands a newcomer needs are `make run` and `make test`.
BUILD       ?= build
BENCH_BUILD ?= build-bench
SAN_BUILD   ?= build-sanitize
FUZZ_BUILD  ?= fuzz-build
FUZZ_CXX    ?= clang++
FUZZ_TIME   ?= 60
JOBS        ?= $(shell nproc)

.PHONY: run test test-sanitize bench deps build fuzz clean

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONVALE_CHECKED=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/tonvale

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONVALE_CHECKED=ON \
	      -DTONVALE_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTONVALE_CHECKED=OFF \
	      -DTONVALE_NATIVE=ON -DTONVALE_TESTS=OFF -DTONVALE_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; \
	done

# The setup reader under libFuzzer with AddressSanitizer and UBSan, for
# FUZZ_TIME seconds. New inputs go to $(FUZZ_BUILD)/corpus; fuzz/corpus holds
# the seeds, files the program wrote.
fuzz:
	@command -v $(FUZZ_CXX) >/dev/null || { echo "make fuzz needs clang++ with libFuzzer"; exit 1; }
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_CXX) -std=c++20 -g -O2 -ffp-contract=off -fno-omit-frame-pointer \
	  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
	  -D_GLIBCXX_ASSERTIONS -DTONVALE_CHECKED=1 -Isrc \
	  fuzz/setup_reader_fuzz.cpp $(wildcard src/files/*.cpp) $(wildcard src/model/*.cpp) \
	  -o $(FUZZ_BUILD)/setup_reader_fuzz
	./$(FUZZ_BUILD)/setup_reader_fuzz -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
