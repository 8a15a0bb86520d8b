# lee-wave: `make run` starts the program, `make test` runs every test, `make bench` the benchmarks,
# `make translations` brings the English translation up to date with the sources, `make package`
# the Debian package.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
WERROR     := $(if $(CI),ON,OFF)

.PHONY: deps build test bench run clean fuzz soak translations package

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLEE_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory package
	scripts/check-package $(BUILD)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DLEE_SANITIZE=ON -DLEE_BENCH=OFF -DLEE_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The package of the Release build, made afresh: an older version's package is removed first.
package: build
	rm -f $(BUILD)/lee-wave_*.deb
	cmake --build $(BUILD) -j $(JOBS) --target package

bench: build
	$(BUILD)/bench/lee_bench
	$(BUILD)/bench/maze_bench
	$(BUILD)/bench/routing_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/overlay_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/lab_view_bench

# Each fuzz target runs FUZZ_SECONDS from its seeds; what it finds that crashes lands in
# fuzz/crashes/<target>/, which make test replays.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := png_open_fuzz routing_fuzz course_fuzz

fuzz:
	@scripts/install-deps fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
	  -DLEE_SANITIZE=ON -DLEE_FUZZ=ON -DLEE_BENCH=OFF -DLEE_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p fuzz/crashes/$$t $(FUZZ_BUILD)/corpus/$$t; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $$(test -f fuzz/$$t.dict && echo -dict=fuzz/$$t.dict) \
	    -artifact_prefix=fuzz/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

translations: build
	cmake --build $(BUILD) --target translations

soak: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/ui_soak --actions 100000

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset); without a desktop try: xvfb-run -s '-screen 0 1920x1080x24' $(BUILD)/ui/lee-wave"; \
	  exit 1; \
	fi
	$(BUILD)/ui/lee-wave

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
