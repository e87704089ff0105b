# Quorva: build, run and test. Every target installs what it needs first.

PACKAGES := g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            console-setup-linux hershey-fonts-data \
            python3 python3-dbfread xvfb xauth xdotool x11-apps
# Only the libFuzzer targets need these.
FUZZ_PACKAGES := clang libclang-rt-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: deps fuzz-deps build run test bench fuzz corpus-compare clean

# Installs the packages of $(1) that are missing.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target quorva

run: build
	$(RELEASE_DIR)/quorva examples/demo.rip

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORVA_SANITIZE=ON -DQUORVA_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DQUORVA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)

# Renders the corpus scenes that have reference pictures and reports the share of
# differing pixels (needs ../shared/corpus, or CORPUS=folder).
CORPUS ?= ../shared/corpus
corpus-compare: build
	python3 bench/corpus_png_compare.py $(RELEASE_DIR)/quorva $(CORPUS)

clean:
	rm -rf build
