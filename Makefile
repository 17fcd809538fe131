# One-command set-up: `make test` and `make demo` install what the build needs
# (on Debian, as root), configure with CMake and Ninja, build and run.
# `make install` puts the kit under PREFIX (staged under DESTDIR when given);
# `make uninstall` removes what the last install put there.
BUILD_DIR ?= build
PREFIX ?= /usr/local
CMAKE_ARGS ?=
ifeq ($(SANITIZE),1)
BUILD_DIR := build-san
CMAKE_ARGS += -DKIT_SANITIZE=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Every configure states the settings, so a new PREFIX (compiled into kessari's
# style search) or a test run after a demo reaches an existing build folder.
GENERATOR = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-G Ninja)
CONFIGURE = cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKIT_WERROR=ON -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_ARGS)

.PHONY: all deps deps-test configure build test demo install uninstall clean

all: build

deps:
	@sh scripts/ensure-deps.sh build

deps-test:
	@sh scripts/ensure-deps.sh test

configure: deps
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps-test
	$(CONFIGURE) -DKIT_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

demo: build
	@sh scripts/demo.sh $(BUILD_DIR)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)

uninstall:
	@sh scripts/uninstall.sh $(BUILD_DIR)/install_manifest.txt "$(DESTDIR)"

clean:
	rm -rf build build-san build-release
