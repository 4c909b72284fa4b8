#!/usr/bin/env python3
"""The page holds up in the moments a player meets: a change of the pixel density, the keyboard after a
colour dialog and after Back, text that arrives as input events, a phone held upright and sideways, the
looks by keyboard, by a finger and zoomed, a screen reader, a slow or broken connection; it offers nothing the page cannot do and keeps nothing.
Screenshots go to the folder given; the first frame on a throttled line is measured and printed.

   page_test.py SITE-DIR SCREENSHOT-DIR [STEP...]   (steps by their function's name; all by default)
"""
import asyncio
import os
import sys
import time
import urllib.request

from harness import (DESIGNER, FIRST_SWATCH, LOOKS, RAINBOW_TILE, SOLID_FILL, Page, choose_operation, copied_code,
                     expect, finish, open_designer, open_picker, reload, session)

PAGE_BACKGROUND = (0x33, 0x33, 0x33)
# Points of even colour in the designer's window (the name field, the operation panel, the black round
# the result's caption, the code field) and just outside it, on the page.
WINDOW_POINTS = ((195, 52), (330, 100), (380, 340), (200, 385), (-6, 200), (406, 200), (200, 406))


async def window_points(page):
    return [await page.pixel(x, y) for x, y in WINDOW_POINTS]


# How many pixels wide the page's windows' canvases are.
CANVAS_WIDTHS = """[...document.querySelector('#qt-shadow-container').shadowRoot.querySelectorAll('canvas')]
    .map((canvas) => canvas.width)"""


def alike(colours, reference):
    return all(max(abs(a - b) for a, b in zip(colour, wanted)) <= 8 for colour, wanted in zip(colours, reference))


async def density_changes(browser, base, shots):
    """The window stays whole, at its place and size and in its colours, as the density changes alone
    (a move to another monitor), from 1 to 1.5 and back."""
    page = await open_designer(browser, base)
    reference = await window_points(page)
    expect("the page round the window", reference[-3:], [PAGE_BACKGROUND] * 3)
    for scale, name in ((1.5, "1.5"), (1, "1 again")):
        await browser.set_metrics(browser.width, browser.height, scale=scale)
        await asyncio.sleep(1.0)
        pixels = await browser.evaluate(CANVAS_WIDTHS)
        expect(f"the window drawn anew at {name} (its canvas {400 * scale:.0f} pixels wide)",
               400 * scale in pixels, True)
        seen = await window_points(page)
        expect(f"the window whole after a change to {name}", alike(seen, reference), True)
        if not alike(seen, reference):
            print(f"   seen {seen}\n   instead of {reference}")
        if scale != 1:
            await page.shot(shots, "page_density_1.5")
    expect("typing still reaches the name field", await typed_code(browser, page, "z"), True)


async def typed_code(browser, page, text):
    """Types at the end of the name field and says whether the code ends with it."""
    await page.click(180, 52)
    await browser.key("End")
    await browser.type(text)
    return (await copied_code(page)).endswith(text)


async def dialog_buttons(browser):
    """Where the open colour dialog's OK and Cancel buttons are, found as a screen reader finds them."""
    found = {}
    for role, name, node in await browser.accessibility_tree():
        if role == "button" and name in ("OK", "Cancel"):
            box = await browser.call("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])
            quad = box["model"]["border"]
            found[name] = ((quad[0] + quad[4]) / 2, (quad[1] + quad[5]) / 2)
    return found


async def switch_on_screen_reader(browser):
    """Finds Qt's screen reader button in the accessibility tree, in the page's language, and presses it
    as a screen reader does (a click on it); true when there was one."""
    wanted = await browser.evaluate("zentikText('screenReader')")
    for role, name, node in await browser.accessibility_tree():
        if role == "button" and name == wanted:
            await browser.press_node(node)
            await asyncio.sleep(0.5)
            return True
    return False


async def keys_after_a_dialog(browser, base, shots):
    """Keys reach the program straight after the colour dialog closes (by its OK, by Enter, by its Cancel)
    and after the preview's menu closes by Escape."""
    for closing in ("OK", "Enter", "Cancel", "a menu's Escape"):
        page = await open_designer(browser, base)
        if closing in ("OK", "Cancel"):
            await switch_on_screen_reader(browser)  # to find the dialog's buttons
        await page.click(180, 52)
        if closing == "a menu's Escape":
            await page.click(200, 200, button="right")
            await asyncio.sleep(0.5)
            await browser.key("Escape")
        else:
            await choose_operation(browser, page, SOLID_FILL)
            await page.click(*FIRST_SWATCH)
            await asyncio.sleep(0.8)
            if closing == "Enter":
                await browser.key("Enter")
            else:
                buttons = await dialog_buttons(browser)
                expect(f"the dialog's {closing} button found", closing in buttons, True)
                if closing in buttons:
                    await browser.click(*buttons[closing])
        await asyncio.sleep(0.5)
        if closing == "OK":
            await page.shot(shots, "page_after_dialog")
        await page.set_clipboard("nothing yet")
        await browser.key("ctrl+shift+c")
        await asyncio.sleep(0.3)
        code = await page.clipboard()
        expect(f"Ctrl+Shift+C straight after {closing} closed it", code != "nothing yet", True)


async def keys_after_back(browser, base, shots):
    page = await open_designer(browser, base)
    await page.click(180, 52)
    await browser.type("Q")
    started = await browser.evaluate("window.zentikStarted")
    await browser.evaluate("document.querySelector('#hint a').click()")
    await asyncio.sleep(1.0)
    await browser.evaluate("history.back()")
    await asyncio.sleep(1.5)
    expect("Back returns to the page as it was (not loaded again)",
           await browser.evaluate("window.zentikStarted"), started)
    await page.set_clipboard("nothing yet")
    await browser.key("ctrl+shift+c")
    await asyncio.sleep(0.3)
    expect("Ctrl+Shift+C straight after Back", (await page.clipboard()).endswith("Q"), True)
    expect("typing after Back and a click on the name field", await typed_code(browser, page, "W"), True)


async def text_from_input_events(browser, base, shots):
    page = await open_designer(browser, base)
    await page.click(180, 52)
    await browser.key("End")
    await browser.insert_text("é😀")
    expect("text inserted as input events reaches the name field", (await copied_code(page)).endswith("é😀"), True)


async def phone_upright(browser, base, shots):
    await browser.set_metrics(360, 640, scale=2, mobile=True)
    page = await open_designer(browser, base)
    await page.shot(shots, "page_phone_360x640")
    left, top = await page.origin()
    viewport = await browser.evaluate("[visualViewport.width, visualViewport.scale]")
    expect("the whole window shows on a 360 px phone", left >= 0 and left + DESIGNER[0] <= viewport[0], True)
    expect("the page is scaled down to the phone's width", viewport[1] < 1, True)
    expect("the page may be zoomed", "user-scalable" in await browser.evaluate(
        "document.querySelector('meta[name=viewport]').content"), False)
    windows = len(await page.windows())
    await page.tap(300, 52)  # the operation list, on its text
    expect("a tap on a drop-down opens its list", len(await page.windows()), windows + 1)
    await page.shot(shots, "page_phone_list")
    await page.tap(300, 52)
    await page.tap(100, 52)  # the name field
    focused = await browser.evaluate("""(() => {
        let element = document.activeElement;
        while (element && element.shadowRoot && element.shadowRoot.activeElement)
            element = element.shadowRoot.activeElement;
        return element ? element.tagName : null; })()""")
    expect("a tap on the name field gives the page a text input (a phone's keyboard opens)",
           focused in ("INPUT", "TEXTAREA"), True)
    before = await browser.evaluate("visualViewport.scale")
    await browser.spread(180, 600)  # on the page below the window
    expect("a pinch zooms the page in", await browser.evaluate("visualViewport.scale") > before, True)


async def phone_sideways(browser, base, shots):
    await browser.set_metrics(640, 360, scale=2, mobile=True)
    page = await open_designer(browser, base)
    scrollable = await browser.evaluate("document.scrollingElement.scrollHeight - innerHeight")
    expect("the page scrolls on a phone held sideways", scrollable > 0, True)
    await browser.evaluate("scrollTo(0, document.scrollingElement.scrollHeight)")
    await asyncio.sleep(0.5)
    await page.shot(shots, "page_phone_640x360_scrolled")
    left, top = await page.origin()
    expect("scrolled down, the code field's copy button shows", top + 392 <= 360, True)
    await page.set_clipboard("nothing yet")
    await page.tap(385, 380)
    expect("a tap on the copy button copies the code", await page.clipboard() != "nothing yet", True)


async def looks_by_keyboard_finger_and_zoom(browser, base, shots):
    """The looks' tiles answer the keyboard alone, a finger on a phone and a zoomed page, and a reload keeps
    the look a tile gave."""
    page = await open_designer(browser, base)
    await choose_operation(browser, page, LOOKS)
    # Keyboard: from the code field, Tab reaches the first tile, the arrows the next, Enter applies it.
    await page.click(200, 380)
    for key in ("Tab", "Tab", "Right", "Enter"):
        await browser.key(key)
    await asyncio.sleep(0.3)
    await page.shot(shots, "page_looks_keyboard")
    sunset = await copied_code(page)
    expect("Tab, an arrow and Enter apply the second look", sunset.startswith("$FD5"), True)
    # Zoomed: the page at 1.5 times, a click on the first tile.
    await browser.set_metrics(browser.width, browser.height, scale=1.5)
    await asyncio.sleep(1.0)
    await page.click(*RAINBOW_TILE)
    await asyncio.sleep(0.3)
    await page.shot(shots, "page_looks_zoomed")
    rainbow = await copied_code(page)
    expect("a click applies the rainbow at 1.5", rainbow.startswith("$F00"), True)
    await reload(browser, page)
    expect("a reload keeps the look", await copied_code(page), rainbow)
    # A finger on a phone held upright.
    await browser.set_metrics(360, 640, scale=2, mobile=True)
    await asyncio.sleep(1.0)
    await choose_operation(browser, page, LOOKS)
    await page.tap(RAINBOW_TILE[0] + 75 * 3, RAINBOW_TILE[1])  # fire, the fourth tile
    await asyncio.sleep(0.3)
    await page.shot(shots, "page_looks_phone")
    expect("a tap applies a look on a phone", (await copied_code(page)).startswith("$FF3"), True)


async def screen_reader(browser, base, shots):
    page = await open_designer(browser, base)
    expect("Qt's screen reader button, in the page's language", await switch_on_screen_reader(browser), True)
    named = [(role, name) for role, name, _ in await browser.accessibility_tree()]
    for role, name in (("textbox", "Enter a name"), ("textbox", "Nickname code for the game"),
                       ("combobox", "Choice of operation"), ("button", "Copy the code (Ctrl+Shift+C)")):
        expect(f"the screen reader meets the {role} \"{name}\"", (role, name) in named, True)
    # A page cannot read the screen: the colour dialog offers no screen colour picker.
    await choose_operation(browser, page, SOLID_FILL)
    await page.click(*FIRST_SWATCH)
    await asyncio.sleep(0.8)
    names = {name for _, name, _ in await browser.accessibility_tree()}
    expect("the colour dialog is read out", "OK" in names, True)
    expect("no screen colour picker in the colour dialog", "Pick Screen Color" in names, False)
    await browser.key("Escape")


async def no_paste_in_the_pickers_menu(browser, base, shots):
    page = await open_picker(browser, base)
    await switch_on_screen_reader(browser)
    await page.click(150, 20, button="right")
    await asyncio.sleep(0.5)
    await page.shot(shots, "page_picker_menu")
    entries = [name.split("\t")[0] for role, name, _ in await browser.accessibility_tree() if role == "menuitem"]
    expect("the picker's field menu offers Copy", any(entry.startswith("Copy") for entry in entries), True)
    expect("the picker's field menu offers no Paste", any(entry.startswith("Paste") for entry in entries), False)
    await browser.key("Escape")


async def nothing_kept(browser, base, shots):
    """After the tools, the colour dialog in both programs, copying, fitting, saving and undoing, the page
    has stored nothing."""
    for opener in (open_designer, open_picker):
        page = await opener(browser, base)
        if opener is open_designer:
            await choose_operation(browser, page, SOLID_FILL)
            await page.click(*FIRST_SWATCH)
            await asyncio.sleep(0.8)
            await browser.key("Escape")
            await page.click(*FIRST_SWATCH)
            await asyncio.sleep(0.8)
            await browser.key("Enter")
            await asyncio.sleep(0.5)
            for keys in ("ctrl+shift+c", "ctrl+shift+i", "ctrl+shift+f", "ctrl+s", "ctrl+z"):
                await browser.key(keys)
                await asyncio.sleep(0.3)
        else:
            await page.click(52, 20)
            await asyncio.sleep(0.8)
            await browser.key("Enter")
        await asyncio.sleep(0.5)
    kept = await browser.evaluate("""(async () => [localStorage.length, sessionStorage.length, document.cookie,
        (await indexedDB.databases()).length])()""", await_promise=True)
    expect("nothing in local storage, session storage, cookies or IndexedDB", kept, [0, 0, "", 0])


async def titles(browser, base, shots):
    await open_designer(browser, base)
    expect("the designer's title", await browser.evaluate("document.title"), "Nickname designer — Zentik")
    await open_picker(browser, base)
    expect("the picker's title", await browser.evaluate("document.title"), "Colour code picker — Zentik")
    await browser.call("Network.setUserAgentOverride", userAgent=await browser.evaluate("navigator.userAgent"),
                       acceptLanguage="ru-RU,ru")
    await open_designer(browser, base)
    expect("the designer's title in Russian", await browser.evaluate("document.title"), "Конструктор ника — Zentik")
    await browser.call("Network.setUserAgentOverride", userAgent=await browser.evaluate("navigator.userAgent"),
                       acceptLanguage="en-US,en")


async def loading_on_a_slow_line(browser, base, shots):
    """At 10 Mbit/s the page tells how much has arrived, and shows the window within 8 s."""
    await browser.call("Network.enable")
    await browser.call("Network.emulateNetworkConditions", offline=False, latency=40,
                       downloadThroughput=10e6 / 8, uploadThroughput=2e6 / 8)
    await browser.call("Network.setCacheDisabled", cacheDisabled=True)
    started = time.monotonic()
    await browser.open(base + "designer.html")
    seen = []
    while not await browser.evaluate("window.zentikStarted !== undefined"):
        state = await browser.evaluate("""[document.querySelector('#statusText')?.textContent,
            document.querySelector('#progress')?.value]""")
        if state and state[0] and (not seen or seen[-1] != state):
            seen.append(state)
        if len(seen) == 4:
            await browser.screenshot(os.path.join(shots, "page_loading.png"))
        if time.monotonic() - started > 30:
            break
        await asyncio.sleep(0.2)
    page = Page(browser, *DESIGNER)
    while await page.pixel(195, 52) != (255, 255, 255) and time.monotonic() - started < 30:
        await asyncio.sleep(0.05)
    first_frame = time.monotonic() - started
    print(f"measured: the designer's first frame {first_frame:.2f} s after the page was opened at 10 Mbit/s")
    expect("the first frame at 10 Mbit/s within 8 s", first_frame <= 8.0, True)
    told = [text for text, _ in seen if "%" in text and "MB" in text]
    expect("the page tells how much has arrived, of how much", len(told) >= 2, True)
    fractions = [value for _, value in seen if value]
    expect("the bar fills", len(fractions) >= 2 and fractions[-1] > fractions[0], True)
    encoding = await browser.evaluate("fetch('zentik2.wasm').then((r) => r.headers.get('Content-Encoding'))",
                                      await_promise=True)
    expect("the module travels compressed (brotli)", encoding, "br")
    await browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                       uploadThroughput=-1)


async def compressed_copies(browser, base, shots):
    """The server sends the copy the browser takes, the file itself to one that takes none."""
    for accepted, encoding in (("br, gzip", "br"), ("gzip", "gzip"), ("", None)):
        request = urllib.request.Request(base + "zentik2.wasm", headers={"Accept-Encoding": accepted})
        with urllib.request.urlopen(request) as answer:
            expect(f"the module for a browser that takes {accepted or 'no encoding'}",
                   (answer.headers.get("Content-Encoding"), answer.headers.get("Content-Type")),
                   (encoding, "application/wasm"))


async def loading_that_fails(browser, base, shots):
    # The module cannot be fetched: the page says so in words and offers another try, which works.
    await browser.call("Network.enable")
    await browser.call("Network.setBlockedURLs", urls=["*zentik2.wasm"])
    await browser.open(base + "designer.html")
    await browser.wait_for("document.querySelector('#retry')?.hidden === false", timeout=20)
    await browser.screenshot(os.path.join(shots, "page_fetch_failed.png"))
    text = await browser.evaluate("document.querySelector('#statusText').textContent")
    expect("a failed download is told in words", text.startswith("Could not download the program"), True)
    await browser.call("Network.setBlockedURLs", urls=[])
    await browser.evaluate("document.querySelector('#retry').click()")
    await browser.wait_for("window.zentikStarted !== undefined", timeout=30)
    expect("another try loads the program", True, True)
    # A browser that cannot run WebAssembly is told so.
    script = await browser.call("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
    await browser.open(base + "designer.html")
    await browser.wait_for("document.querySelector('#retry')?.hidden === false", timeout=20)
    text = await browser.evaluate("document.querySelector('#statusText').textContent")
    expect("a browser without WebAssembly is told so", text.startswith("This browser cannot run the program"), True)
    await browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script["identifier"])


async def main(site, shots, chosen):
    steps = (density_changes, keys_after_a_dialog, keys_after_back, text_from_input_events, screen_reader,
             no_paste_in_the_pickers_menu, nothing_kept, titles, compressed_copies, loading_on_a_slow_line,
             loading_that_fails, phone_upright, phone_sideways, looks_by_keyboard_finger_and_zoom)
    for step in steps:
        if chosen and step.__name__ not in chosen:
            continue
        print(f"== {step.__name__.replace('_', ' ')}")
        # Each in a browser of its own: a fresh profile, nothing left from the step before.
        async with session(site) as (browser, base, _):
            await step(browser, base, shots)
    finish()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
