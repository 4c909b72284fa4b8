#!/usr/bin/env python3
"""Serves the site's folder as static files on 127.0.0.1 and prints the address. Where the site holds a
compressed copy of a file (name.br, name.gz) and the browser takes that encoding, the copy is sent, with
its Content-Encoding, as a static host set up for it does.

   serve.py SITE-DIR [PORT]   (port 0, the default, takes a free one)
"""
import functools
import http.server
import os
import sys

# Best first: what each copy's suffix is, as Content-Encoding names it.
ENCODINGS = ((".br", "br"), (".gz", "gzip"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # A browser compiles a module as it arrives only when it is served as WebAssembly.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def accepted_encodings(self):
        header = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in header.split(",")}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            accepted = self.accepted_encodings()
            for suffix, encoding in ENCODINGS:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self.send_compressed(path, path + suffix, encoding)
        return super().send_head()

    def send_compressed(self, path, copy, encoding):
        file = open(copy, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file

    def log_message(self, format, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops a download it no longer needs is no error of the site's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def make_server(site, port=0):
    handler = functools.partial(SiteHandler, directory=site)
    return SiteServer(("127.0.0.1", port), handler)


if __name__ == "__main__":
    server = make_server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    print(f"Serving {sys.argv[1]} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
