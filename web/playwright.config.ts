// The pages' tests: headless Chromium from Debian's package (Playwright downloads no browser), one
// worker (ctest runs the test files side by side), the site served by each test file's own server on a
// free port (see tests/web/fixtures.ts).
import { defineConfig } from "@playwright/test";

export default defineConfig({
    testDir: "../tests/web",
    testMatch: "*.test.ts",
    outputDir: process.env.ZENTIK_TEST_OUTPUT ?? "test-results",
    timeout: 60_000,
    expect: { timeout: 10_000 },
    workers: 1,
    reporter: [["list"]],
    use: {
        browserName: "chromium",
        launchOptions: {
            executablePath: process.env.ZENTIK_CHROMIUM ?? "/usr/bin/chromium",
            // Quiet on a machine without a network or a sandbox to spare: no background connections.
            args: [
                "--no-sandbox",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                "--no-first-run",
                "--disable-quic",
            ],
        },
        viewport: { width: 800, height: 700 },
        locale: "en-GB",
        permissions: ["clipboard-read", "clipboard-write"],
    },
});
