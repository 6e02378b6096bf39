# Front door: `make test` builds everything and runs every test; see README.md.
BUILD ?= build
JOBS  ?= $(shell nproc)

# Debian packages the build and the tests need.
DEB_PACKAGES := cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                libsqlite3-dev sqlite3 libfreetype-dev libfontconfig-dev libpng-dev \
                fonts-dejavu-core fonts-liberation2 libhowardhinnant-date-dev tzdata libsdl2-dev libx11-dev \
                xvfb xdotool libpq-dev postgresql xdg-utils clang

.PHONY: all deps configure build test install sanitize bench demo designer clean

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing Debian packages. Run:"; \
	    echo "  sudo apt-get update && sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log 2>&1 \
	  || { cat $(BUILD).configure.log; exit 1; }

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Installs the libraries, public headers, CMake package, pkg-config files and the demo under
# PREFIX (default /usr/local); DESTDIR stages the tree elsewhere, as packagers do.
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The whole test suite once more, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report stops the program and fails its test. The only
# leak allowed is the one in .ci/lsan.supp (fontconfig's initialisation); matching it needs the
# slow unwinder. Benchmarks are left out of this build.
SAN_BUILD ?= build-sanitize
SAN_ENV := ASAN_OPTIONS=halt_on_error=1:fast_unwind_on_malloc=0 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVRQ_SANITIZE=ON -DVRQ_BUILD_BENCH=OFF > $(SAN_BUILD).configure.log 2>&1 \
	  || { cat $(SAN_BUILD).configure.log; exit 1; }
	$(SAN_ENV) cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

# The sample application: a window when a display is there, else a rendered PNG of its form.
# Options for the program: make demo DEMO_ARGS="--database FILE --screenshot FILE --headless"
demo: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log 2>&1 \
	  || { cat $(BUILD).configure.log; exit 1; }
	cmake --build $(BUILD) -j $(JOBS) --target demo
	$(BUILD)/bin/demo $(DEMO_ARGS)

# The form designer: a window when a display is there. Options for the program:
#   make designer DESIGNER_ARGS="myform.form --plugin FILE"
#   make designer DESIGNER_ARGS="--script FILE --render FILE"   (headless)
designer: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log 2>&1 \
	  || { cat $(BUILD).configure.log; exit 1; }
	cmake --build $(BUILD) -j $(JOBS) --target designer
	$(BUILD)/bin/designer $(DESIGNER_ARGS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD).configure.log $(SAN_BUILD) $(SAN_BUILD).configure.log
