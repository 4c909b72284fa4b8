#!/usr/bin/env python3
"""The designer's page keeps its design in its address: a link opens the design, an edit rewrites the
address without a step of the browser's history, a reload keeps it, Copy link copies it, and a fragment
that holds no code loads nothing and says so. Screenshots go to the folder given.

   link_test.py SITE-DIR SCREENSHOT-DIR [STEP...]   (steps by their function's name; all by default)
"""
import asyncio
import sys

from harness import (FIRST_SWATCH, SOLID_FILL, answer_colour_dialog, choose_operation, copied_code, expect, finish,
                     open_designer, reload, session)
from page_test import switch_on_screen_reader

NO_CODE_NOTE = "the link holds no nickname code"


async def fragment(browser):
    return await browser.evaluate("location.hash")


async def address_follows_the_design(browser, base, shots, site):
    page = await open_designer(browser, base, "#%24F00Red")
    expect("the link's code is loaded", await copied_code(page), "$F00Red")
    steps = await browser.evaluate("history.length")
    await page.click(180, 52)
    await browser.key("End")
    await browser.type("Dé")
    await asyncio.sleep(0.3)
    # What is typed after the red takes the default colour.
    expect("after typing, the address holds the new code", await fragment(browser), "#%24F00Red%24gD%C3%A9")
    expect("typing adds no step to the browser's history", await browser.evaluate("history.length"), steps)
    await reload(browser, page)
    expect("a reload keeps the design", await copied_code(page), "$F00Red$gDé")
    await page.set_clipboard("nothing yet")
    await page.click(180, 52)
    await browser.key("ctrl+shift+l")
    await asyncio.sleep(0.3)
    expect("Ctrl+Shift+L copies the page's address", await page.clipboard(),
           base + "designer.html#%24F00Red%24gD%C3%A9")
    await page.shot(shots, "page_link_copied")
    await browser.evaluate("location.hash = '#%24F00Blue'")  # as a player edits the address
    await asyncio.sleep(0.5)
    expect("an address edited in place loads its code", await copied_code(page), "$F00Blue")
    for _ in range(4):
        await browser.key("ctrl+z")
    await asyncio.sleep(0.3)
    expect("back at the start nickname, the address is bare", await fragment(browser), "")


async def one_tab_to_another(browser, base, shots, site):
    """A design made in one tab opens whole from its copied link in another."""
    page = await open_designer(browser, base)
    await page.click(180, 52)
    await browser.key("ctrl+a")
    await browser.type("Zentik")
    await choose_operation(browser, page, SOLID_FILL)
    await page.click(*FIRST_SWATCH)
    await answer_colour_dialog(browser, "#00ff00")
    await browser.key("ctrl+shift+l")
    await asyncio.sleep(0.3)
    link, code = await page.clipboard(), await copied_code(page)
    expect("the design is coloured", code.startswith("$0F0"), True)
    expect("the link is the page's address", link.startswith(base + "designer.html#"), True)
    async with session(site) as (other, other_base, _):
        other_page = await open_designer(other, other_base, link[len(base + "designer.html"):])
        expect("the link opens the same design in another browser", await copied_code(other_page), code)
        await other_page.shot(shots, "page_link_opened")


async def fragments_without_a_code(browser, base, shots, site):
    start = await copied_code(await open_designer(browser, base))
    for what, fragment_text in (("plain text", "Hello"), ("broken percent-encoding", "%24F00%E0%A4"),
                                ("5,000 characters", "%24F00" + "a" * 4994)):
        await browser.open("about:blank")  # so that the page is opened anew, not only its fragment changed
        page = await open_designer(browser, base, "#" + fragment_text)
        if what == "plain text":
            await page.shot(shots, "page_link_without_code")
        await switch_on_screen_reader(browser)
        names = {name for _, name, _ in await browser.accessibility_tree()}
        expect(f"{what}: the note says the link holds no code", any(NO_CODE_NOTE in name.lower() for name in names), True)
        expect(f"{what}: the start nickname", await copied_code(page), start)


async def main(site, shots, chosen):
    for step in (address_follows_the_design, one_tab_to_another, fragments_without_a_code):
        if chosen and step.__name__ not in chosen:
            continue
        print(f"== {step.__name__.replace('_', ' ')}")
        async with session(site) as (browser, base, _):
            await step(browser, base, shots, site)
    finish()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
