BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)
# Seconds one test may take before CTest stops it as failed, so that a hang
# costs that much and not the whole run. The slowest test takes about 3 s.
TEST_TIMEOUT ?= 30
# Settings put before ctest (the sanitizer run's options).
TEST_ENV ?=

.PHONY: deps configure build run test sanitize fuzz bench format format-check clean

deps:
	@./deps/install

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/Domivo

test: build
	cd $(BUILD) && $(TEST_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of their own; a finding ends its test with a report. Frames
# used after their return and statics used before their initialisation are
# looked for too. Leaks are not: those LeakSanitizer finds were allocated by
# Qt plugins and SANE backends that are unloaded before it looks, so their
# stacks have no names left and no suppression could single them out.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
SANITIZE_OPTIONS = detect_leaks=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1

sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(SANITIZE_BUILD) TEST_TIMEOUT=60 \
	  CMAKE_FLAGS="$(CMAKE_FLAGS) '-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)'" \
	  TEST_ENV="ASAN_OPTIONS=$(SANITIZE_OPTIONS) UBSAN_OPTIONS=print_stacktrace=1"

# Every fuzz target (fuzz/, one per file reader) built with clang for
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own, then each run for FUZZ_SECONDS on its corpus there; a crash, a
# sanitizer finding or an input slower than FUZZ_TIMEOUT seconds fails the
# run and leaves the input in $(FUZZ_BUILD)/fuzz-runs/<target>/artifacts/.
# FUZZ_TARGETS="termine_fuzz ..." runs only those.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TIMEOUT ?= 10
FUZZ_TARGETS ?=

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDOMIVO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	FUZZ_TIMEOUT=$(FUZZ_TIMEOUT) ./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# Every C++ file git knows, in the style of .clang-format.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format-check: every file is formatted"

clean:
	rm -rf $(BUILD)
