# The front door; CMake does the work.
SOURCES = $(shell find src tests $(wildcard bench) -name '*.h' -o -name '*.cpp')
JOBS := $(shell nproc)

.PHONY: all run test balance bench soak web serve packages format check-format tidy clean

all: build/release/build.ninja
	cmake --build --preset release --target dumbwaiter

run: all
	build/release/dumbwaiter

test: check-format all build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)
	$(MAKE) web
	cmake --build --preset web --target dumbwaiter_mix_page
	ctest --preset web
	node --test tests/web/harness.test.mjs tests/web/damaged.test.mjs tests/web/cut_download.test.mjs \
	    tests/web/frame_loop.test.mjs tests/web/update.test.mjs tests/web/save.test.mjs tests/web/phone.test.mjs \
	    tests/web/context.test.mjs tests/web/program_type.test.mjs tests/web/browser_check.test.mjs \
	    tests/web/music_stream.test.mjs tests/web/service_worker.test.mjs tests/web/first_visit.test.mjs \
	    tests/web/mix.test.mjs bench/web/host_server.test.mjs

balance: build/release/build.ninja
	cmake --build --preset release --target dumbwaiter_balance
	build/release/dumbwaiter_balance $(JOBS)

# The display is for the launches of the real program. The web build is measured after it, against its own floor
# and beside the native ratios. It takes about a quarter of an hour.
bench: build/release/build.ninja web
	cmake --build --preset release --target dumbwaiter_bench
	cmake --build --preset web --target dumbwaiter_fight_page dumbwaiter_web_floor
	mkdir -p build/bench
	xvfb-run -a -s "-screen 0 1280x1200x24" build/release/dumbwaiter_bench \
	    --benchmark_out=build/bench/native.json --benchmark_out_format=json
	node bench/web/bench.mjs build/bench/native.json

soak: build/sanitize/build.ninja web
	cmake --build --preset sanitize --target dumbwaiter_soak
	tests/soak/soak.sh build/sanitize/dumbwaiter_soak $(JOBS) $(SEED)
	node tests/soak/browser_kills.mjs 50 $(SEED)

# The game as a page in build/web, for any static host.
web: | packages
	tools/web_deps.sh
	cmake --preset web
	cmake --build --preset web

PORT ?= 8000
serve: web
	@echo "Serving the game on http://localhost:$(PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory build/web $(PORT)

packages:
	@tools/install_packages.sh

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: build/release/build.ninja
	run-clang-tidy -quiet -p build/release -j $(JOBS) '/src/'

clean:
	rm -rf build

build/%/build.ninja: | packages
	cmake --preset $*
