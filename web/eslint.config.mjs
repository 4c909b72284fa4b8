// The pages' linter: typescript-eslint's strict type-checked rules over the pages' scripts and tests (each
// file checked against its own tsconfig), ESLint's recommended rules over the build's own scripts.
// Run from the repository's root, as web/build/check_style.sh does.
import js from "@eslint/js";
import globals from "globals";
import tseslint from "typescript-eslint";

const web = import.meta.dirname;

export default tseslint.config(
    { ignores: ["web/node_modules/", "build*/", "web/test-results/"] },
    {
        files: ["web/src/**/*.ts", "web/playwright.config.ts", "tests/web/**/*.ts"],
        extends: [js.configs.recommended, ...tseslint.configs.strictTypeChecked],
        languageOptions: {
            parserOptions: {
                project: ["./tsconfig.json", "./tsconfig.worker.json", "./tsconfig.tests.json"],
                tsconfigRootDir: web,
            },
        },
        rules: {
            // A handler written `() => this.run()` returns nothing on purpose; only longer bodies are judged.
            "@typescript-eslint/no-confusing-void-expression": ["error", { ignoreArrowShorthand: true }],
            // Numbers in templates are the pages' CSS lengths and counts, always meant as decimals.
            "@typescript-eslint/restrict-template-expressions": ["error", { allowNumber: true }],
        },
    },
    {
        files: ["web/build/**/*.{mjs,cjs}", "web/eslint.config.mjs"],
        extends: [js.configs.recommended],
        languageOptions: { globals: globals.node },
    },
    {
        files: ["web/build/**/*.cjs"],
        languageOptions: { sourceType: "commonjs" },
    },
    {
        files: ["web/playwright.config.ts", "tests/web/**/*.ts"],
        rules: {
            // In a test an element or value that is not there fails the test where it is used, as it should.
            "@typescript-eslint/no-non-null-assertion": "off",
        },
    },
);
