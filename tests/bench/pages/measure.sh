#!/usr/bin/env bash
# Measures the pages against their budgets (docs/PERFORMANCE.md): page_bench.mjs for what the designer's
# page transfers, its first frames and a keystroke, then Lighthouse's mobile run (installed here by npm
# from this folder's lock file) for the designer's and the picker's page, each served compressed on a
# free port of 127.0.0.1.
#   tests/bench/pages/measure.sh SITE [RUNS]
set -euo pipefail
site="$(cd "$1" && pwd)" runs="${2:-5}"
here="$(cd "$(dirname "$0")" && pwd)"
web="$here/../../../web"

node "$here/page_bench.mjs" "$site" "$runs"

(cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
reports="$(mktemp -d)"
port_file="$reports/port"
node -e '
    const { serveSite } = require(process.argv[1]);
    serveSite(process.argv[2]).then((server) => require("fs").writeFileSync(process.argv[3], String(server.address().port)));
' "$web/build/serve.cjs" "$site" "$port_file" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$reports"' EXIT
while [ ! -s "$port_file" ]; do sleep 0.1; done
port="$(cat "$port_file")"
for page in designer picker; do
    HOME="$reports" "$here/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/$page.html" \
        --chrome-path=/usr/bin/chromium \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu --disable-background-networking --no-first-run" \
        --only-categories=performance,accessibility,best-practices --output=json \
        --output-path="$reports/$page.json" --quiet
    node -e '
        const report = require(process.argv[1]);
        const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
        console.log(`Lighthouse, mobile, ${process.argv[2]}: ${scores.join(", ")}`);
        for (const audit of Object.values(report.audits))
            if (audit.score !== null && audit.score < 0.9 && ["binary", "numeric", "metricSavings"].includes(audit.scoreDisplayMode))
                console.log(`  ${audit.title}: ${audit.displayValue ?? audit.score}`);
    ' "$reports/$page.json" "$page"
done
