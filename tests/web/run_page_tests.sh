#!/usr/bin/env bash
# Runs one file of the pages' tests against a built site, in a home of its own (the browser's profile
# and caches go there, never into the user's), and leaves its screenshots and traces in RESULTS.
#   tests/web/run_page_tests.sh SITE TEST-FILE RESULTS
set -euo pipefail
site="$1" test_file="$2" results="$3"
web="$(cd "$(dirname "$0")/../../web" && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$results"
cd "$web"
HOME="$home" ZENTIK_SITE="$site" ZENTIK_TEST_OUTPUT="$results" NODE_PATH="$web/node_modules" \
    exec "$web/node_modules/.bin/playwright" test -c playwright.config.ts "$test_file"
