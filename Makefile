# The two commands of the project: make run, make test (make sanitize: the tests under ASan and UBSan).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps sanitize format

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)

# The sources must be as .clang-format writes them (scripts/check-format; clang-format -i fixes a file).
test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600
	@scripts/check-format

format:
	@git ls-files -- '*.cpp' '*.h' | xargs -P $(JOBS) -n 20 clang-format -i

# A build of its own, checked by AddressSanitizer and UndefinedBehaviorSanitizer. Leaks are reported
# except those of the third-party libraries listed in scripts/lsan.supp; any undefined behaviour stops.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOVANT_SANITIZE=ON \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" >/dev/null
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest -j $(JOBS) --output-on-failure --timeout 900
