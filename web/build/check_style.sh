#!/usr/bin/env bash
# Checks the pages' formatting (Prettier) and lints their scripts and tests (ESLint), with the packages
# that web/package-lock.json pins (npm ci installs them in web/node_modules); the tests, which the site's
# build does not compile, are type-checked here first. --fix formats the files and applies ESLint's fixes
# in place instead.
#   web/build/check_style.sh [--fix]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="$root/web/node_modules/.bin"
cd "$root"
prettier=("$bin/prettier" --config web/.prettierrc.json --ignore-path web/.prettierignore --log-level warn)
eslint=("$bin/eslint" --config web/eslint.config.mjs --max-warnings 0)
"$root/web/node_modules/.bin/tsc" -p web/tsconfig.tests.json
if [ "${1:-}" = --fix ]; then
    "${prettier[@]}" --write web tests/web
    "${eslint[@]}" --fix web tests/web
else
    "${prettier[@]}" --check web tests/web
    "${eslint[@]}" web tests/web
fi
