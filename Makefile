# One-command set-up: `make test` and `make demo` install what the build needs
# (on Debian, as root), configure with CMake and Ninja, build and run.
BUILD_DIR ?= build
CMAKE_ARGS ?=
ifeq ($(SANITIZE),1)
BUILD_DIR := build-san
CMAKE_ARGS += -DKIT_SANITIZE=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test demo clean

all: build

deps:
	@sh scripts/ensure-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIT_WERROR=ON $(CMAKE_ARGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

demo: build
	@sh scripts/demo.sh $(BUILD_DIR)

clean:
	rm -rf build build-san
