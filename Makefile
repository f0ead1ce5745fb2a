JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: play test bench lint format sanitize soak fuzz setup configure-release configure-sanitize clean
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

# Ten game hours of random play, and 200 kills in the middle of it. PRESET=sanitize runs them under ASan.
PRESET ?= release
SOAK_MINUTES ?= 600
soak: configure-$(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target playtest programs_tests
	scripts/soak build/$(PRESET) $(SOAK_MINUTES) $(JOBS)

# Under emulation only the layers' own tests run: the rest draw, or drive for minutes.
test-arm64: configure-arm64
	cmake --build --preset arm64 --parallel $(JOBS)
	ctest --preset arm64 --parallel $(JOBS) --label-regex '^(engine|providers|framework|save|services|track|voxel|bake)$$'

bench: configure-release
	cmake --build --preset release --parallel $(JOBS) --target benchmarks
	build/release/benchmarks $(ARGS)

# The two parsers of voxel files, side by side under ASan and UBSan. What they find is left in build/fuzz.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/setup clang libclang-rt-14-dev libglm-dev
	$(MAKE) -j2 fuzz-vox_file fuzz-fragment_file

fuzz-%:
	@mkdir -p build/fuzz/$*_corpus
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
	  -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL tools/fuzz/$*.cpp src/voxel/*/$*.cpp -o build/fuzz/$*
	build/fuzz/$* -max_total_time=$(FUZZ_SECONDS) -timeout=5 -malloc_limit_mb=64 -len_control=0 -verbosity=0 \
	  -print_final_stats=1 -dict=tools/fuzz/words.txt -artifact_prefix=build/fuzz/$*- build/fuzz/$*_corpus

lint: setup
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format --dry-run --Werror
	@scripts/tidy $(JOBS)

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
