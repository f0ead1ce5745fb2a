JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: play test bench lint format sanitize setup configure-release configure-sanitize clean

play: configure-release
	cmake --build --preset release --parallel $(JOBS) --target wreckdive
	build/release/wreckdive

test: configure-release
	cmake --build --preset release --parallel $(JOBS)
	ctest --preset release --parallel $(JOBS)

sanitize: configure-sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)

bench: configure-release
	cmake --build --preset release --parallel $(JOBS) --target benchmarks
	build/release/benchmarks $(ARGS)

lint: setup
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format --dry-run --Werror

format: setup
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format -i

configure-release configure-sanitize: configure-%: setup
	@test -f build/$*/build.ninja || cmake --preset $*

setup:
	@scripts/setup

clean:
	rm -rf build
