#!/usr/bin/env python3
"""The site in headless Chromium, used as a person would: the designer types a nickname, takes a gradient
through the colour dialog, fits it into 45, copies its code, loads another, copies and saves the picture
and shows the special symbols; the picker picks a colour and shows its card; a browser that prefers
Ukrainian, then Russian, gets Russian, sharp at twice the density. Screenshots go to the folder given;
the first frame and a keystroke are measured and printed.

   site_test.py SITE-DIR SCREENSHOT-DIR
"""
import asyncio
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


class Page:
    """A program's page: its window centred in the browser's viewport, points given in the window."""

    def __init__(self, browser, width, height):
        self.browser, self.width, self.height = browser, width, height

    async def origin(self):
        size = await self.browser.evaluate("[innerWidth, innerHeight]")
        return (size[0] - self.width) // 2, max(0, (size[1] - self.height) // 2)

    async def click(self, x, y, **options):
        left, top = await self.origin()
        await self.browser.click(left + x, top + y, **options)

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


async def open_program(browser, base, page_name, page, probe):
    """Opens a program's page and waits until its window is painted: the point probe, white in the
    window, is white on the page. Gives the seconds that took."""
    started = time.monotonic()
    await browser.open(base + page_name)
    await browser.wait_for("window.zentikStarted !== undefined", timeout=60)
    while await page.pixel(*probe) != (255, 255, 255):
        if time.monotonic() - started > 60:
            raise AssertionError(f"{page_name}: the window was never painted")
        await asyncio.sleep(0.02)
    return time.monotonic() - started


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


async def designer(browser, base, shots, downloads):
    page = Page(browser, 400, 400)
    first_frame = await open_program(browser, base, "designer.html", page, (60, 52))
    print(f"measured: the designer's first frame {first_frame:.2f} s after the page was opened")
    expect("the first frame within 5 s", first_frame <= 5.0, True)
    await asyncio.sleep(0.5)
    await page.shot(shots, "designer_start")

    # The name field: the nickname, typed.
    await page.click(108, 52)
    await browser.key("ctrl+a")
    await browser.type("Gradient test nick")
    expect("the typed nickname's code", await copied_code(page), "Gradient test nick")

    # A keystroke: the work the program does for it, from the key until the frame it paints is done.
    await page.click(108, 52)
    await browser.key("End")
    await browser.evaluate("""
        window.zentikKey = {};
        window.addEventListener('keydown', () => { zentikKey.down = performance.now(); },
                                {capture: true, once: true});
        window.addEventListener('keydown', () => {
            zentikKey.handled = performance.now();
            requestAnimationFrame((frame) => { zentikKey.painted = performance.now() - frame; });
        }, {once: true});""")
    await browser.key("x")
    await browser.wait_for("window.zentikKey.painted !== undefined")
    keystroke = await browser.evaluate("zentikKey.handled - zentikKey.down + zentikKey.painted")
    print(f"measured: a keystroke takes {keystroke:.1f} ms of work, its frame included")
    expect("a keystroke within a frame (16 ms)", keystroke < 16.0, True)
    await browser.key("Backspace")

    # A gradient from red to blue through the colour dialog.
    await page.click(304, 52)  # the operation list
    await browser.key("Down")
    await browser.key("Down")
    await browser.key("Enter")
    await asyncio.sleep(0.3)
    await page.click(8 + 112 + 12, 72 + 24 + 12)  # the first stop
    await answer_colour_dialog(browser, "#ff0000")
    await page.click(8 + 144 + 12, 72 + 24 + 12)  # the second stop
    await answer_colour_dialog(browser, "#0000ff")
    await page.shot(shots, "designer_gradient")
    await page.click(200, 380)
    await browser.key("ctrl+shift+c")
    code = await page.clipboard()
    expect("the gradient's code begins red", code[:4], "$F00")
    expect("the gradient's code is over 45", len(code) > 45, True)

    # Fit it into 45.
    await browser.key("ctrl+shift+f")
    await asyncio.sleep(0.3)
    fitted = await copied_code(page)
    expect("the fitted code fits", len(fitted) <= 45, True)
    await page.shot(shots, "designer_fitted")

    # Codes loaded from the clipboard: with Ctrl+Shift+V, and by a paste into the code field.
    await page.set_clipboard("$F00Red$0F0Green")
    await page.click(108, 52)
    await browser.key("ctrl+shift+v", commands=["paste"])
    await asyncio.sleep(0.5)
    expect("a code loaded by Ctrl+Shift+V, copied again", await copied_code(page), "$F00Red$0F0Green")
    await page.shot(shots, "designer_loaded")
    await page.set_clipboard("$00FBlue")
    await page.click(200, 380)
    await browser.key("ctrl+v", commands=["paste"])
    await asyncio.sleep(0.5)
    expect("a code pasted into the code field, copied again", await copied_code(page), "$00FBlue")

    # The picture: copied as a PNG, and saved as a download named after the nickname.
    await page.click(108, 52)
    await browser.key("ctrl+shift+i")
    await asyncio.sleep(0.5)
    types = await browser.evaluate(
        "navigator.clipboard.read().then((items) => items.map((item) => item.types.join()).join())",
        await_promise=True)
    expect("the copied picture", types, "image/png")
    await page.click(200, 200, button="right")  # the preview's menu, with both
    await asyncio.sleep(0.5)
    await page.shot(shots, "designer_picture_menu")
    await browser.key("Escape")
    await browser.key("ctrl+s")
    for _ in range(50):
        if os.path.exists(os.path.join(downloads, "Blue.png")):
            break
        await asyncio.sleep(0.1)
    saved = os.path.join(downloads, "Blue.png")
    with open(saved, "rb") if os.path.exists(saved) else open(os.devnull, "rb") as file:
        expect("the saved picture is a PNG", file.read(8), b"\x89PNG\r\n\x1a\n")

    # The special symbols, drawn in the fonts the page carries.
    await page.click(304, 52)
    for _ in range(3):
        await browser.key("Down")
    await browser.key("Enter")
    await asyncio.sleep(0.8)
    await page.shot(shots, "designer_symbols")
    expect("the page still runs", await browser.evaluate("window.zentikExited === undefined"), True)


async def picker(browser, base, shots):
    page = Page(browser, 225, 82)
    await open_program(browser, base, "picker.html", page, (150, 20))
    await asyncio.sleep(0.5)
    await page.click(52, 20)  # the colour button
    await answer_colour_dialog(browser, "#ff0000")
    await page.click(150, 20)  # the code field
    await browser.key("ctrl+a")
    await browser.key("ctrl+c")
    expect("the picked colour's code", await page.clipboard(), "$F00")
    await page.click(60, 55)  # the link to the card
    await asyncio.sleep(0.5)
    await page.shot(shots, "picker_card")


async def another_language_at_twice_the_density(browser, base, shots, accept, language, start, name):
    await browser.call("Emulation.setDeviceMetricsOverride", width=browser.width, height=browser.height,
                       deviceScaleFactor=2, mobile=False)
    await browser.call("Network.setUserAgentOverride", userAgent=await browser.evaluate("navigator.userAgent"),
                       acceptLanguage=accept)
    await browser.open(base + "index.html")
    await asyncio.sleep(0.5)
    expect(f"the index speaks {language}", await browser.evaluate("document.documentElement.lang"), language)
    await browser.screenshot(os.path.join(shots, f"index_{name}@2x.png"))
    page = Page(browser, 400, 400)
    await open_program(browser, base, "designer.html", page, (60, 52))
    await asyncio.sleep(0.5)
    expect(f"the start nickname's code in {language}", await copied_code(page), start)
    await page.shot(shots, f"designer_{name}@2x")
    await open_program(browser, base, "picker.html", Page(browser, 225, 82), (150, 20))
    await Page(browser, 225, 82).click(60, 55)
    await asyncio.sleep(0.5)
    await page.shot(shots, f"picker_card_{name}@2x")


async def main(site, shots):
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
        await browser.open(base + "index.html")
        await asyncio.sleep(0.5)
        await Page(browser, 0, 0).shot(shots, "index")
        await designer(browser, base, shots, downloads)
        await picker(browser, base, shots)
        # Ukrainian before Russian gives Ukrainian, with the English start nickname; Russian its own.
        await another_language_at_twice_the_density(browser, base, shots, "uk-UA,uk,ru", "uk", "Ȩηtȩr α ηick", "uk")
        await another_language_at_twice_the_density(browser, base, shots, "ru-RU,ru", "ru", "Ввȩдитȩ ηик", "ru")
        await another_language_at_twice_the_density(browser, base, shots, "de-AT,de", "de", "Ȩηtȩr α ηick", "de")
    finally:
        await browser.close()
        server.shutdown()
    if failures:
        print(f"FAILED: {len(failures)} check(s)")
        sys.exit(1)
    print("All checks in the browser passed.")


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2]))
