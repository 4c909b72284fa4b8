#!/usr/bin/env bash
# Builds the web pages into build-web/site/: the model compiled to WebAssembly with Debian's emscripten,
# the pages' scripts and styles (TypeScript and esbuild from npm), the fonts they carry, and beside each
# text file its compressed copies; then runs the pages' tests in headless Chromium, serves the site on
# 127.0.0.1, or measures it against its budgets (docs/PERFORMANCE.md).
#   scripts/web.sh            builds the site and runs the pages' tests
#   scripts/web.sh --no-test  only builds the site
#   scripts/web.sh --serve    builds the site and serves it on 127.0.0.1 (port ZENTIK_WEB_PORT, 8480)
#   scripts/web.sh --measure  builds the site and measures it (with Lighthouse, which npm installs then)
set -euo pipefail
source "$(dirname "$0")/common.sh"

mode=test
case "${1:-}" in
    "") ;;
    --no-test) mode=build ;;
    --serve) mode=serve ;;
    --measure) mode=measure ;;
    *)
        echo "usage: scripts/web.sh [--no-test | --serve | --measure]" >&2
        exit 2
        ;;
esac
[ $# -le 1 ] || { echo "usage: scripts/web.sh [--no-test | --serve | --measure]" >&2; exit 2; }

build="$ZENTIK_ROOT/build-web"
if [ "$mode" = build ] || [ "$mode" = serve ]; then
    zentik_install_missing "${ZENTIK_PAGE_PACKAGES[@]}"
else
    zentik_install_missing "${ZENTIK_PAGE_TEST_PACKAGES[@]}"
fi
zentik_install_node

tests=ON
[ "$mode" = test ] || tests=OFF
cmake -S "$ZENTIK_ROOT/web" -B "$build" -DZENTIK_WERROR=ON -DZENTIK_BUILD_TESTS="$tests" >/dev/null
cmake --build "$build" --parallel "$(zentik_jobs)"

case "$mode" in
    test) ctest --test-dir "$build" --output-on-failure --parallel "$(zentik_jobs)" ;;
    serve)
        echo "Serving the pages: the designer at http://127.0.0.1:${ZENTIK_WEB_PORT:-8480}/designer.html"
        exec node "$ZENTIK_ROOT/web/build/serve.cjs" "$build/site" "${ZENTIK_WEB_PORT:-8480}"
        ;;
    measure) exec "$ZENTIK_ROOT/tests/bench/pages/measure.sh" "$build/site" ;;
esac
