# The two everyday commands: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian machine.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
RELEASE_TEST_DIR := build/release-tests
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 20

.PHONY: all deps test run bench bench-cost fuzz fuzz-build fuzz-smoke release clean

all: release

deps:
	scripts/install-deps

$(DEBUG_DIR)/build.ninja:
	cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELLISAND_SANITIZE=ON -DVELLISAND_BENCH=OFF

$(RELEASE_DIR)/build.ninja:
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLISAND_TESTS=OFF

# The test programs built as the core is (-O2, link-time optimisation), in a folder of their own.
$(RELEASE_TEST_DIR)/build.ninja:
	cmake -S . -B $(RELEASE_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLISAND_BENCH=OFF

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, every test in a process of
# its own; then the optimised test programs, each run whole and shuffled; then the fuzz smoke run.
test: deps $(DEBUG_DIR)/build.ninja $(RELEASE_TEST_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(DEBUG_DIR) --output-on-failure -j$(JOBS)
	cmake --build $(RELEASE_TEST_DIR) -j $(JOBS)
	scripts/run-test-programs $(RELEASE_TEST_DIR) $(JOBS)
	$(MAKE) fuzz-smoke

release: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The main job: RetroArch with the core and no content, an empty field ready to draw. Only the
# core is built (its information file is copied beside it as part of that).
run: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target vellisand_libretro
	scripts/install-deps --run
	scripts/run-core $(RELEASE_DIR)

bench: release
	$(RELEASE_DIR)/vellisand_bench

# Instructions per particle and frame, per draw and per render, counted by callgrind. Valgrind
# comes first: the cost driver built with its header runs its setup uninstrumented.
bench-cost:
	scripts/install-deps --cost
	$(MAKE) release
	scripts/bench-cost $(RELEASE_DIR)

fuzz-build:
	scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELLISAND_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: deps fuzz-build
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Every harness at once for FUZZ_SMOKE_SECONDS from its seeds; a crash fails the target and
# leaves the input as $(FUZZ_DIR)/<harness>-crash-*. Output of each run: $(FUZZ_DIR)/<harness>.log.
fuzz-smoke: fuzz-build
	@status=0; pids=""; \
	for harness in $(FUZZ_DIR)/fuzz_*; do \
		[ -x "$$harness" ] || continue; \
		name=$$(basename "$$harness"); \
		mkdir -p "$(FUZZ_DIR)/smoke/$$name"; \
		seeds=""; [ -d "fuzz/corpus/$$name" ] && seeds="fuzz/corpus/$$name"; \
		echo "fuzz-smoke: $$name for $(FUZZ_SMOKE_SECONDS)s"; \
		"$$harness" -max_total_time=$(FUZZ_SMOKE_SECONDS) -close_fd_mask=3 -print_final_stats=1 \
			-artifact_prefix="$(FUZZ_DIR)/$$name-" "$(FUZZ_DIR)/smoke/$$name" $$seeds \
			> "$(FUZZ_DIR)/$$name.log" 2>&1 & \
		pids="$$pids $$!:$$name"; \
	done; \
	[ -n "$$pids" ] || { echo "fuzz-smoke: no harnesses built" >&2; exit 1; }; \
	for entry in $$pids; do \
		pid=$${entry%%:*}; name=$${entry#*:}; \
		if wait $$pid; then \
			echo "fuzz-smoke: $$name ok ($$(grep -o 'stat::number_of_executed_units: *[0-9]*' $(FUZZ_DIR)/$$name.log | grep -o '[0-9]*$$') runs)"; \
		else \
			echo "fuzz-smoke: $$name FAILED, see $(FUZZ_DIR)/$$name.log" >&2; tail -n 40 "$(FUZZ_DIR)/$$name.log" >&2; status=1; \
		fi; \
	done; \
	exit $$status

clean:
	rm -rf build
