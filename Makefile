# Two commands: `make play` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test bench assets clean format soak fuzz package solutions plan-solutions golden test-clang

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

# The game's unit tests built with clang as well, in a folder of their own, and run: what one compiler
# lets pass, the other may not. The asset forge's tests stay with g++: the committed assets are what its
# g++ build draws, to the last rounded pixel.
CLANG_BUILD ?= build-clang
UNIT_TESTS := $(sort $(patsubst tests/%/,%_tests,$(dir $(wildcard tests/*/*_test.cpp))))

test-clang:
	@bash scripts/install-deps.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(CLANG_BUILD) -j $(JOBS) --target $(UNIT_TESTS)
	cd $(CLANG_BUILD) && for t in $(UNIT_TESTS); do ./$$t --gtest_brief=1 || exit 1; done

# The Debian package build/varnholt_VERSION_ARCH.deb (cmake/package.cmake), with the tools that make and
# check it (dpkg-dev, file, lintian): only the game and its manual page need building for it.
package:
	@bash scripts/install-deps.sh --package
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target varnholt varnholt_docs varnholt_translations
	cd $(BUILD) && cpack -G DEB

# The golden runs of tests/golden/: every NAME/expected/ written again from the game as it plays now.
# Review the change with `git status` and `git diff --stat tests/golden` before committing it.
golden: build
	@for d in tests/golden/*/; do \
	  bash tests/golden/run.sh $(abspath $(BUILD))/varnholt $(CURDIR) $$(basename $$d) --update || exit 1; \
	done

bench: build
	./$(BUILD)/varnholt_bench

assets: build
	./$(BUILD)/asset-forge assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)

# The winning run of every campaign mission and puzzle (assets/solutions/), replayed: the game must judge
# each one won and write the progress and continuation files a win writes. `make plan-solutions` writes
# the runs again with the planner that watches the game play them (tools/solutions/plan.py).
solutions: build
	python3 tools/solutions/replay.py --game $(BUILD)/varnholt --assets assets

plan-solutions: build
	python3 tools/solutions/plan.py --game $(BUILD)/varnholt --assets assets
	python3 tools/solutions/replay.py --game $(BUILD)/varnholt --assets assets --update

# A seeded random player plays SOAK_YEARS game years headless (campaign mission 1, then open play on the
# large map), checking every saved game it makes and the game's resident memory.
SOAK_YEARS ?= 100
SOAK_SEED ?= 1

soak: build
	python3 tools/soak/soak.py --game $(BUILD)/varnholt --assets assets --years $(SOAK_YEARS) --seed $(SOAK_SEED)

# The sanitizer suite: the game and every test built with AddressSanitizer (leak checker included) and
# UndefinedBehaviorSanitizer in a folder of its own, then the whole CTest suite run there. Reports go to
# files as well, so that one from a run whose exit code a script does not look at still fails the check.
# Leaks of the system's libraries the game does not own are listed in tools/sanitizers/lsan.supp. The
# take-over test (twenty whole missions played twice, for byte-equal games) is left to `make test`: the
# window tests walk the same watch and take-over code in a few seconds.
CHECK_BUILD ?= build-check
CHECK_REPORTS = $(abspath $(CHECK_BUILD))/sanitizer-reports
.PHONY: check
check: deps
	@cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON >/dev/null
	@cmake --build $(CHECK_BUILD) -j $(JOBS)
	@rm -rf $(CHECK_REPORTS) && mkdir -p $(CHECK_REPORTS)
	cd $(CHECK_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:log_path=$(CHECK_REPORTS)/asan \
	  UBSAN_OPTIONS=print_stacktrace=1:log_path=$(CHECK_REPORTS)/ubsan \
	  LSAN_OPTIONS=suppressions=$(abspath tools/sanitizers/lsan.supp):print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) -E '^solutions[.]take_over$$'
	@if [ -n "$$(ls -A $(CHECK_REPORTS))" ]; then cat $(CHECK_REPORTS)/*; echo "sanitizer reports above" >&2; exit 1; fi

# Fuzzing: `make fuzz` builds the libFuzzer targets of the readers of outside input (saved games, the
# progress file, headless scripts) with clang in their own folder and runs each for FUZZ_SECONDS on a copy
# of its seed corpus in tests/fuzz/corpus/TARGET. New inputs, crashes and logs stay under FUZZ_BUILD.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 81920
FUZZ_TIMEOUT ?= 10
FUZZ_TARGETS := game_file progress_file options_file script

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
