# Two commands: `make play` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test bench assets clean format fuzz

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/varnholt $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/varnholt_bench

assets: build
	./$(BUILD)/asset-forge assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)

# Fuzzing: `make fuzz` builds the libFuzzer targets of the readers of outside input (saved games, the
# progress file, headless scripts) with clang in their own folder and runs each for FUZZ_SECONDS on a copy
# of its seed corpus in tests/fuzz/corpus/TARGET. New inputs, crashes and logs stay under FUZZ_BUILD.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 81920
FUZZ_TIMEOUT ?= 10
FUZZ_TARGETS := game_file progress_file script

fuzz:
	@bash scripts/install-deps.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DVARNHOLT_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  work=$(FUZZ_BUILD)/runs/$$t; \
	  rm -rf $$work && mkdir -p $$work/corpus $$work/artifacts && cp tests/fuzz/corpus/$$t/* $$work/corpus/; \
	  echo "fuzz $$t: $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/$${t}_fuzz $$work/corpus -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	    -timeout=$(FUZZ_TIMEOUT) -print_final_stats=1 -artifact_prefix=$$work/artifacts/ 2>$$work/log.txt \
	    || { tail -n 60 $$work/log.txt; echo "fuzz $$t failed: see $$work"; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $$work/log.txt; \
	done
