"""What the site's browser tests share: checks that are counted, the site served on a free port to one
headless Chromium, and a program's page whose points are given in its window, as a person sees it."""
import asyncio
import contextlib
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web"))

from chromium import Chromium  # noqa: E402
from serve import make_server  # noqa: E402

failures = []


def expect(what, actual, expected):
    if actual == expected:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}: got {actual!r}, expected {expected!r}")
        failures.append(what)


def finish():
    if failures:
        print(f"FAILED: {len(failures)} check(s)")
        sys.exit(1)
    print("All checks in the browser passed.")


@contextlib.asynccontextmanager
async def session(site):
    """The site served on 127.0.0.1 and a browser that may use its clipboard and download from it; gives
    (browser, base address, downloads folder)."""
    server = make_server(site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    downloads = tempfile.mkdtemp(prefix="zentik-downloads-")
    browser = Chromium()
    try:
        await browser.connect()
        await browser.call("Browser.grantPermissions", origin=base.rstrip("/"),
                           permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        await browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        yield browser, base, downloads
    finally:
        await browser.close()
        server.shutdown()


# The program's windows in the page, each [left, top, width, height] in the page's CSS pixels.
WINDOWS = """[...(document.querySelector('#qt-shadow-container')?.shadowRoot?.querySelectorAll('.qt-window') ?? [])]
    .map((w) => { const r = w.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })"""


class Page:
    """A program's page: points are given in its main window (the one of the window's size)."""

    def __init__(self, browser, width, height):
        self.browser, self.width, self.height = browser, width, height

    async def windows(self):
        return await self.browser.evaluate(WINDOWS)

    async def origin(self):
        for left, top, width, height in await self.windows():
            if abs(width - self.width) < 1 and abs(height - self.height) < 1:
                return left, top
        raise AssertionError(f"no window of {self.width} x {self.height} in the page")

    async def click(self, x, y, **options):
        left, top = await self.origin()
        await self.browser.click(left + x, top + y, **options)

    async def tap(self, x, y):
        left, top = await self.origin()
        await self.browser.tap(left + x, top + y)

    async def pixel(self, x, y):
        left, top = await self.origin()
        return await self.browser.pixel(left + x, top + y)

    async def clipboard(self):
        return await self.browser.evaluate("navigator.clipboard.readText()", await_promise=True)

    async def set_clipboard(self, text):
        await self.browser.evaluate(f"navigator.clipboard.writeText({text!r})", await_promise=True)

    async def shot(self, folder, name):
        path = await self.browser.screenshot(os.path.join(folder, name + ".png"))
        print(f"screenshot: {path}")


DESIGNER = (400, 400)
PICKER = (225, 82)


async def open_program(browser, base, page_name, page, probe, timeout=60):
    """Opens a program's page and waits until its window is painted: the point probe, white in the
    window, is white on the page. Gives the seconds that took."""
    started = time.monotonic()
    await browser.open(base + page_name)
    await browser.wait_for("window.zentikStarted !== undefined", timeout=timeout)
    while True:
        try:
            if await page.pixel(*probe) == (255, 255, 255):
                break
        except AssertionError:
            pass  # the window is not there yet
        if time.monotonic() - started > timeout:
            raise AssertionError(f"{page_name}: the window was never painted")
        await asyncio.sleep(0.02)
    return time.monotonic() - started


async def open_designer(browser, base, fragment=""):
    """Opens the designer's page, with that fragment of its address ("#…") when one is given."""
    page = Page(browser, *DESIGNER)
    await open_program(browser, base, "designer.html" + fragment, page, (195, 52))
    await asyncio.sleep(0.3)
    return page


async def reload(browser, page):
    """Reloads the page and waits until the designer's name field is painted again."""
    started = await browser.evaluate("window.zentikStarted")
    await browser.call("Page.reload")
    await browser.wait_for(f"window.zentikStarted !== undefined && window.zentikStarted !== {started}", timeout=60)
    while True:  # until the name field is painted
        try:
            if await page.pixel(195, 52) == (255, 255, 255):
                break
        except AssertionError:
            pass  # the window is not there yet
        await asyncio.sleep(0.05)
    await asyncio.sleep(0.3)


async def open_picker(browser, base):
    page = Page(browser, *PICKER)
    await open_program(browser, base, "picker.html", page, (150, 20))
    await asyncio.sleep(0.3)
    return page


async def answer_colour_dialog(browser, html_colour):
    # The dialog's "HTML:" field takes the colour; Enter accepts it.
    await asyncio.sleep(0.6)
    await browser.key("alt+h")
    await browser.key("ctrl+a")
    await browser.type(html_colour)
    await browser.key("Enter")
    await asyncio.sleep(0.4)


async def copied_code(page):
    await page.click(385, 380)  # the code field's copy button
    return await page.clipboard()


async def choose_operation(browser, page, downs):
    """Picks the operation that many items below the one shown from the operation list, by its keys."""
    await page.click(304, 52)
    for _ in range(downs):
        await browser.key("Down")
    await browser.key("Enter")
    await asyncio.sleep(0.3)


SOLID_FILL, GRADIENT_FILL, SINGLE_SYMBOL, TEXT_STYLE, SPECIAL_SYMBOLS, LOOKS = 1, 2, 3, 4, 5, 6
RAINBOW_TILE = (8 + 8 + 34, 72 + 6 + 11)
FIRST_SWATCH = (8 + 112 + 12, 72 + 24 + 12)
SECOND_SWATCH = (8 + 144 + 12, 72 + 24 + 12)
