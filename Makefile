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
