# Two entry points for a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps build play test test-sanitize fuzz-smoke fuzz bench soak

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/voxel-shooter

test: build
	ctest --test-dir build -j $(JOBS) --output-on-failure

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure

# An hour of random play through every scene; SEED=N replays a run.
SOAK_SECONDS ?= 3600
soak: build
	./build/soak --seconds $(SOAK_SECONDS) $(if $(SEED),--seed $(SEED))

fuzz-smoke: deps
	@bash scripts/fuzz-smoke.sh

# Every fuzz target for FUZZ_SECONDS (default 300) each.
fuzz: deps
	@bash scripts/fuzz.sh

bench: build
	@for b in build/bench_*; do [ -x "$$b" ] && "$$b"; done
