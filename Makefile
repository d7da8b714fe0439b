# Tonvale: the two commands a newcomer needs are `make run` and `make test`.
BUILD       ?= build
BENCH_BUILD ?= build-bench
SAN_BUILD   ?= build-sanitize
JOBS        ?= $(shell nproc)

.PHONY: run test bench deps build fuzz clean

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONVALE_CHECKED=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/ui/tonvale

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTONVALE_CHECKED=OFF \
	      -DTONVALE_NATIVE=ON -DTONVALE_TESTS=OFF -DTONVALE_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SAN_BUILD)
