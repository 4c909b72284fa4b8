#!/usr/bin/env python3
"""The site in headless Chromium, used as a person would: the designer types a nickname, takes a gradient
through the colour dialog, fits it into 45, copies its code, loads another, copies and saves the picture,
shows the special symbols and takes the rainbow look fitted; the picker picks a colour and shows its card; a browser that prefers
Ukrainian, then Russian, gets Ukrainian, sharp at twice the density. Screenshots go to the folder given;
the first frame and a keystroke are measured and printed.

   site_test.py SITE-DIR SCREENSHOT-DIR
"""
import asyncio
import os
import sys
import time

from harness import (DESIGNER, FIRST_SWATCH, GRADIENT_FILL, LOOKS, PICKER, RAINBOW_TILE, SECOND_SWATCH,
                     SPECIAL_SYMBOLS, Page, answer_colour_dialog, choose_operation, copied_code, expect, finish,
                     open_picker, open_program, session)


async def designer(browser, base, shots, downloads):
    page = Page(browser, *DESIGNER)
    first_frame = await open_program(browser, base, "designer.html", page, (195, 52))
    print(f"measured: the designer's first frame {first_frame:.2f} s after the page was opened")
    expect("the first frame within 3 s", first_frame <= 3.0, True)
    await asyncio.sleep(0.5)
    await page.shot(shots, "designer_start")

    # The name field: the nickname, typed.
    await page.click(108, 52)
    await browser.key("ctrl+a")
    await browser.type("Gradient test nick")
    expect("the typed nickname's code", await copied_code(page), "Gradient test nick")

    # A keystroke: the work the program does for it, from the key until the frame it paints is done; the
    # median of ten.
    await page.click(108, 52)
    await browser.key("End")
    times = []
    for letter in "keystrokes":
        await browser.evaluate("""
            window.zentikKey = {};
            window.addEventListener('keydown', () => { zentikKey.down = performance.now(); },
                                    {capture: true, once: true});
            window.addEventListener('keydown', () => {
                zentikKey.handled = performance.now();
                requestAnimationFrame((frame) => { zentikKey.painted = performance.now() - frame; });
            }, {once: true});""")
        await browser.key(letter)
        await browser.wait_for("window.zentikKey.painted !== undefined")
        times.append(await browser.evaluate("zentikKey.handled - zentikKey.down + zentikKey.painted"))
    keystroke = sorted(times)[len(times) // 2]
    print(f"measured: a keystroke takes {keystroke:.1f} ms of work, its frame included (median of ten; "
          f"{min(times):.1f} to {max(times):.1f})")
    expect("a keystroke within a frame (16 ms)", keystroke < 16.0, True)
    for _ in times:
        await browser.key("Backspace")

    # A gradient from red to blue through the colour dialog.
    await choose_operation(browser, page, GRADIENT_FILL)
    await page.click(*FIRST_SWATCH)
    await answer_colour_dialog(browser, "#ff0000")
    await page.click(*SECOND_SWATCH)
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
    saved = os.path.join(downloads, "Blue.png")
    for _ in range(50):
        if os.path.exists(saved):
            break
        await asyncio.sleep(0.1)
    with open(saved, "rb") if os.path.exists(saved) else open(os.devnull, "rb") as file:
        expect("the saved picture is a PNG", file.read(8), b"\x89PNG\r\n\x1a\n")

    # The special symbols, drawn in the fonts the page carries.
    await choose_operation(browser, page, SPECIAL_SYMBOLS - GRADIENT_FILL)
    await asyncio.sleep(0.5)
    await page.shot(shots, "designer_symbols")

    # The looks: a long nickname takes the rainbow fitted into 45 with one Shift+click.
    name = "Rainbow nickname of thirty"
    await page.click(108, 52)
    await browser.key("ctrl+a")
    await browser.type(name)
    await choose_operation(browser, page, LOOKS - SPECIAL_SYMBOLS)
    await page.click(*RAINBOW_TILE, shift=True)
    await asyncio.sleep(0.3)
    looks = await copied_code(page)
    expect("the rainbow fitted into 45", len(name) < len(looks) <= 45 and looks.startswith("$F"), True)
    await page.shot(shots, "designer_looks")
    expect("the page still runs", await browser.evaluate("window.zentikExited === undefined"), True)


async def picker(browser, base, shots):
    page = await open_picker(browser, base)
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
    await browser.set_metrics(browser.width, browser.height, scale=2)
    await browser.call("Network.setUserAgentOverride", userAgent=await browser.evaluate("navigator.userAgent"),
                       acceptLanguage=accept)
    await browser.open(base + "index.html")
    await asyncio.sleep(0.5)
    expect(f"the index speaks {language}", await browser.evaluate("document.documentElement.lang"), language)
    await browser.screenshot(os.path.join(shots, f"index_{name}@2x.png"))
    page = Page(browser, *DESIGNER)
    await open_program(browser, base, "designer.html", page, (195, 52))
    await asyncio.sleep(0.5)
    expect(f"the start nickname's code in {language}", await copied_code(page), start)
    await page.shot(shots, f"designer_{name}@2x")
    picker_page = Page(browser, *PICKER)
    await open_program(browser, base, "picker.html", picker_page, (150, 20))
    await picker_page.click(60, 55)
    await asyncio.sleep(0.5)
    await picker_page.shot(shots, f"picker_card_{name}@2x")


async def main(site, shots):
    async with session(site) as (browser, base, downloads):
        await browser.open(base + "index.html")
        await asyncio.sleep(0.5)
        await Page(browser, 0, 0).shot(shots, "index")
        await designer(browser, base, shots, downloads)
        await picker(browser, base, shots)
        # Ukrainian before Russian gives Ukrainian, with the English start nickname; Russian its own.
        await another_language_at_twice_the_density(browser, base, shots, "uk-UA,uk,ru", "uk", "Ȩηtȩr α ηick", "uk")
        await another_language_at_twice_the_density(browser, base, shots, "ru-RU,ru", "ru", "Ввȩдитȩ ηик", "ru")
        await another_language_at_twice_the_density(browser, base, shots, "de-AT,de", "de", "Ȩηtȩr α ηick", "de")
    finish()


if __name__ == "__main__":
    started = time.monotonic()
    asyncio.run(main(sys.argv[1], sys.argv[2]))
