# Two commands: `make play` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test bench assets clean format soak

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

# A seeded random player plays SOAK_YEARS game years headless (campaign mission 1, then open play on the
# large map), checking every saved game it makes and the game's resident memory.
SOAK_YEARS ?= 100
SOAK_SEED ?= 1

soak: build
	python3 tools/soak/soak.py --game $(BUILD)/varnholt --assets assets --years $(SOAK_YEARS) --seed $(SOAK_SEED)

# The sanitizer suite: the game and every test built with AddressSanitizer (leak checker included) and
# UndefinedBehaviorSanitizer in a folder of its own, then the whole CTest suite run there. Reports go to
# files as well, so that one from a run whose exit code a script does not look at still fails the check.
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
	  ctest --output-on-failure -j $(JOBS)
	@if [ -n "$$(ls -A $(CHECK_REPORTS))" ]; then cat $(CHECK_REPORTS)/*; echo "sanitizer reports above" >&2; exit 1; fi
