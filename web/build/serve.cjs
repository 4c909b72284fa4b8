#!/usr/bin/env node
// Serves the site's folder as static files on 127.0.0.1. Where the site holds a compressed copy of a
// file (name.br, name.gz) and the browser takes that encoding, the copy is sent, with its
// Content-Encoding, as a static host set up for it does.
// (CommonJS, so that the pages' tests can load it too.)
//   node web/build/serve.cjs SITE-DIR [PORT]   (port 0, the default, takes a free one)
"use strict";
const { createServer } = require("node:http");
const { existsSync, readFileSync, statSync } = require("node:fs");
const { extname, join, normalize, resolve } = require("node:path");

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
};
// Best first: what each copy's suffix is, as Content-Encoding names it.
const encodings = [
    [".br", "br"],
    [".gz", "gzip"],
];

// Starts serving the site; resolves to the server once it listens (its address() gives the port).
// onSent, if given, hears of every body sent: its path and its size as sent, in bytes.
function serveSite(site, port = 0, onSent = undefined) {
    const folder = resolve(site);
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        let file = normalize(join(folder, path));
        if (!file.startsWith(folder)) {
            response.writeHead(403).end();
            return;
        }
        if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
        if (!existsSync(file)) {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("Not found");
            return;
        }
        // Checked again on every use, and answered "not modified" while it is the same.
        const stat = statSync(file);
        const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
        const headers = {
            "Content-Type": types[extname(file)] ?? "application/octet-stream",
            "Cache-Control": "no-cache",
            ETag: tag,
            Vary: "Accept-Encoding",
        };
        if (request.headers["if-none-match"] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        const accepted = (request.headers["accept-encoding"] ?? "")
            .split(",")
            .map((part) => part.split(";")[0].trim());
        const copy = encodings.find(([suffix, name]) => accepted.includes(name) && existsSync(file + suffix));
        if (copy) {
            file += copy[0];
            headers["Content-Encoding"] = copy[1];
        }
        const body = readFileSync(file);
        headers["Content-Length"] = body.length;
        onSent?.(path, body.length);
        response.writeHead(200, headers);
        response.end(request.method === "HEAD" ? undefined : body);
    });
    return new Promise((ready) => server.listen(port, "127.0.0.1", () => ready(server)));
}

module.exports = { serveSite };

if (require.main === module) {
    const [site, port] = process.argv.slice(2);
    if (!site) {
        console.error("usage: serve.cjs SITE-DIR [PORT]");
        process.exit(2);
    }
    serveSite(site, Number(port ?? 0)).then((server) =>
        console.log(`Serving ${site} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`),
    );
}
