JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: play test bench lint format sanitize setup configure-release configure-sanitize clean
.PHONY: test-arm64 configure-arm64 arm64-root

play: configure-release
	cmake --build --preset release --parallel $(JOBS) --target wreckdive
	build/release/wreckdive

test: configure-release
	cmake --build --preset release --parallel $(JOBS)
	ctest --preset release --parallel $(JOBS)

sanitize: configure-sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)

# Under emulation only the layers' own tests run: the rest draw, or drive for minutes.
test-arm64: configure-arm64
	cmake --build --preset arm64 --parallel $(JOBS)
	ctest --preset arm64 --parallel $(JOBS) --label-regex '^(engine|providers|framework|save|services|track|voxel|bake)$$' \
	    --exclude-regex 'Drawing'

bench: configure-release
	cmake --build --preset release --parallel $(JOBS) --target benchmarks
	build/release/benchmarks $(ARGS)

lint: setup
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format --dry-run --Werror

format: setup
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format -i

configure-arm64: arm64-root
configure-release configure-sanitize configure-arm64: configure-%: setup
	@test -f build/$*/build.ninja || cmake --preset $*

setup:
	@scripts/setup

arm64-root:
	@scripts/setup g++-aarch64-linux-gnu mmdebstrap qemu-user
	@scripts/arm64-root build/arm64-root

clean:
	rm -rf build
