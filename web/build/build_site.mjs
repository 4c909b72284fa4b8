#!/usr/bin/env node
// Builds the site: the pages' scripts and styles (esbuild), their texts from translations/*.ts, the
// model's modules, the pictures, icons and fonts, a web app manifest for each page in each language,
// the service worker with the list of what it keeps, and beside each text file its compressed copies
// (.br, .gz), which a server that knows them sends in its place.
//   node web/build/build_site.mjs --modules DIR --fonts DIR --out DIR
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import * as esbuild from "esbuild";
import { pageTexts } from "./page_texts.mjs";

const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const root = resolve(web, "..");

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at < 0 || !process.argv[at + 1])
        throw new Error(`usage: build_site.mjs --modules DIR --fonts DIR --out DIR (${name} missing)`);
    return resolve(process.argv[at + 1]);
}
const modules = argument("--modules"),
    fonts = argument("--fonts"),
    out = argument("--out");

// Each program's page, its module and its icon.
const programs = [
    {
        page: "designer",
        icon: "zentik",
        short: "Zentik2",
        title: (tr) => tr("Nickname designer"),
        line: (tr) => tr("type a nickname, colour it, see it as the game shows it, and copy its code."),
    },
    {
        page: "picker",
        icon: "zentik-picker",
        short: "Zentik",
        title: (tr) => tr("Colour code picker"),
        line: (tr) => tr("pick a colour and get its three-digit code."),
    },
];

function files(dir) {
    return readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}

function copyInto(folder, ...paths) {
    mkdirSync(join(out, folder), { recursive: true });
    for (const path of paths) copyFileSync(path, join(out, folder, basename(path)));
}

// Each language's texts are a JSON text of their own in the bundle, which the page parses for its one
// language alone; the model's modules stay files of their own beside the pages' scripts, which import
// them.
function sitePlugin(texts) {
    const languageTexts = Object.fromEntries(
        Object.entries(texts.texts).map(([language, messages]) => [language, JSON.stringify(messages)]),
    );
    return {
        name: "zentik-site",
        setup(build) {
            build.onResolve({ filter: /^zentik:texts$/ }, () => ({
                path: "texts",
                namespace: "zentik-texts",
            }));
            build.onLoad({ filter: /.*/, namespace: "zentik-texts" }, () => ({
                contents: `export const languages = ${JSON.stringify(texts.languages)}; export const texts = ${JSON.stringify(languageTexts)};`,
                loader: "js",
            }));
            build.onResolve({ filter: /^\.\/(designer|picker)_model\.js$/ }, (found) => ({
                path: found.path,
                external: true,
            }));
        },
    };
}

// The designer's controls' faces and their places on the wide screen, which the model's table of designed
// places writes (designed_layout_css.js, run by Node.js), for the stylesheet's imports of
// "zentik:designed-faces" and "zentik:designed-places".
function designedLayoutPlugin() {
    return {
        name: "zentik-designed-layout",
        setup(build) {
            build.onResolve({ filter: /^zentik:designed-(faces|places)$/ }, (found) => ({
                path: found.path.slice("zentik:designed-".length),
                namespace: "zentik-designed-layout",
            }));
            build.onLoad({ filter: /.*/, namespace: "zentik-designed-layout" }, (found) => ({
                contents: execFileSync(
                    process.execPath,
                    [join(modules, "designed_layout_css.js"), found.path],
                    { encoding: "utf8" },
                ),
                loader: "css",
            }));
        },
    };
}

// A page's manifest in one language; manifests/ holds them, and their addresses are relative to it.
function manifest(program, language, tr) {
    return JSON.stringify({
        name: `${program.title(tr)} — Zentik`,
        short_name: program.short,
        description: program.line(tr),
        lang: language.replace("_", "-"),
        start_url: `../${program.page}.html`,
        scope: "../",
        display: "standalone",
        background_color: "#1b1b1b",
        theme_color: "#000000",
        icons: [128, 256].map((size) => ({
            src: `../icons/${program.icon}-${size}.png`,
            sizes: `${size}x${size}`,
            type: "image/png",
        })),
    });
}

// Each page's script, with the texts its own sources and the shared ones ask for.
const shared = join(web, "src/shared");
const pageScripts = [
    {
        name: "designer",
        entry: join(web, "src/designer/designer_page.ts"),
        sources: [join(web, "src/designer"), shared],
    },
    {
        name: "picker",
        entry: join(web, "src/picker/picker_page.ts"),
        sources: [join(web, "src/picker"), shared],
    },
    { name: "home", entry: join(web, "src/home_page.ts"), sources: [join(web, "src/home_page.ts"), shared] },
];
const textsOf = (sources) =>
    pageTexts({
        sources,
        translationsDir: join(root, "translations"),
        pageTextsHeader: join(web, "page_texts.h"),
    });
const texts = textsOf(pageScripts.flatMap((script) => script.sources));

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

const bundle = {
    outdir: out,
    bundle: true,
    format: "esm",
    minify: true,
    target: ["es2020", "chrome90", "firefox90", "safari15"],
    external: ["*.woff2", "*.png", "*.jpg"],
    logLevel: "warning",
};
for (const script of pageScripts)
    await esbuild.build({
        ...bundle,
        entryPoints: { [script.name]: script.entry },
        plugins: [sitePlugin(textsOf(script.sources))],
    });
await esbuild.build({
    ...bundle,
    entryPoints: {
        "designer.css": join(web, "pages/designer.css"),
        "picker.css": join(web, "pages/picker.css"),
        "home.css": join(web, "pages/home.css"),
    },
    plugins: [designedLayoutPlugin()],
});
// esbuild names a CSS entry "x.css.css".
for (const page of ["designer", "picker", "home"]) {
    const bundled = join(out, `${page}.css.css`);
    copyFileSync(bundled, join(out, `${page}.css`));
    rmSync(bundled);
}

copyInto(".", ...["index.html", "designer.html", "picker.html"].map((page) => join(web, "pages", page)));
copyInto(
    ".",
    ...["designer", "picker"].flatMap((model) => [
        join(modules, `${model}_model.js`),
        join(modules, `${model}_model.wasm`),
    ]),
);
copyInto(
    "pictures",
    ...readdirSync(join(root, "assets"))
        .filter((name) => name.endsWith(".jpg"))
        .map((name) => join(root, "assets", name)),
);
copyInto(
    "fonts",
    ...readdirSync(fonts)
        .filter((name) => name.endsWith(".woff2"))
        .map((name) => join(fonts, name)),
);
mkdirSync(join(out, "icons"), { recursive: true });
for (const program of programs)
    for (const size of [32, 128, 256])
        copyFileSync(
            join(root, `assets/icons/hicolor/${size}x${size}/apps/${program.icon}.png`),
            join(out, `icons/${program.icon}-${size}.png`),
        );

mkdirSync(join(out, "manifests"), { recursive: true });
for (const language of ["en", ...texts.languages]) {
    const messages = texts.texts[language] ?? {};
    const tr = (source) => messages[`Page\u0004${source}\u0004`] ?? source;
    for (const program of programs)
        writeFileSync(
            join(out, "manifests", `${program.page}.${language}.webmanifest`),
            manifest(program, language, tr),
        );
}

// The worker keeps the pages, their scripts, styles, modules and manifests from the start, and every
// font, since a page without a network can ask for any face the moment a style box is ticked (its
// first copy waits until a page is shown, so that no face a page does not show is fetched before);
// pictures as a page uses them. Its version is a fingerprint of the whole site, so that any change
// makes a new worker, which browsers take as a new version.
const site = files(out).map((path) => relative(out, path).split("\\").join("/"));
const core = site.filter((path) => /\.(html|js|css|wasm|webmanifest|woff2)$/.test(path));
const fingerprint = createHash("sha256");
for (const path of site.sort()) fingerprint.update(path).update(readFileSync(join(out, path)));
await esbuild.build({
    entryPoints: [join(web, "src/service_worker.ts")],
    outfile: join(out, "service_worker.js"),
    bundle: true,
    minify: true,
    target: ["es2020"],
    define: {
        SITE_VERSION: JSON.stringify(fingerprint.digest("hex").slice(0, 12)),
        SITE_CORE: JSON.stringify(["./", ...core]),
    },
    logLevel: "warning",
});

for (const path of files(out).filter((path) => /\.(html|js|css|wasm|webmanifest)$/.test(path))) {
    const content = readFileSync(path);
    writeFileSync(`${path}.gz`, gzipSync(content, { level: 9 }));
    writeFileSync(
        `${path}.br`,
        brotliCompressSync(content, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
    );
}
console.log(`Site in ${out}`);
