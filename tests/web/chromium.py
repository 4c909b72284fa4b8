"""Headless Chromium driven through its DevTools protocol, over one websocket: enough to open a page,
click and type into its canvas as a person would, read the page's clipboard and take screenshots."""
import asyncio
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import struct
import urllib.request
import zlib

import websockets


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# Keys by name: (key, code, Windows virtual key code).
NAMED_KEYS = {
    "Enter": ("Enter", "Enter", 13), "Tab": ("Tab", "Tab", 9), "Escape": ("Escape", "Escape", 27),
    "Backspace": ("Backspace", "Backspace", 8), "Down": ("ArrowDown", "ArrowDown", 40),
    "Up": ("ArrowUp", "ArrowUp", 38), "Right": ("ArrowRight", "ArrowRight", 39),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "Home": ("Home", "Home", 36), "End": ("End", "End", 35),
}
MODIFIER_BITS = {"alt": 1, "ctrl": 2, "meta": 4, "shift": 8}


class Chromium:
    """One browser with one page; every method waits for the browser's answer."""

    def __init__(self, width=1000, height=760):
        self.port = free_port()
        self.profile = tempfile.mkdtemp(prefix="zentik-chromium-")
        self.width, self.height = width, height
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             f"--user-data-dir={self.profile}", f"--remote-debugging-port={self.port}",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.events = []
        self.socket = None

    async def connect(self):
        deadline = time.monotonic() + 30
        while True:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as answer:
                    pages = [t for t in json.load(answer) if t["type"] == "page"]
                if pages:
                    break
            except OSError:
                pass
            if time.monotonic() > deadline:
                raise RuntimeError("Chromium did not start")
            await asyncio.sleep(0.2)
        self.socket = await websockets.connect(pages[0]["webSocketDebuggerUrl"], max_size=None)
        await self.call("Page.enable")
        await self.call("Runtime.enable")
        await self.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                        deviceScaleFactor=1, mobile=False)
        # As a window in front: the page keeps the focus, which the clipboard asks for.
        await self.call("Emulation.setFocusEmulationEnabled", enabled=True)

    async def close(self):
        if self.socket:
            await self.socket.close()
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    async def call(self, method, **params):
        self.next_id += 1
        request = self.next_id
        await self.socket.send(json.dumps({"id": request, "method": method, "params": params}))
        while True:
            message = json.loads(await self.socket.recv())
            if message.get("id") == request:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    async def evaluate(self, expression, await_promise=False):
        result = await self.call("Runtime.evaluate", expression=expression, awaitPromise=await_promise,
                                 returnByValue=True, userGesture=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_for(self, expression, timeout=30):
        deadline = time.monotonic() + timeout
        while not await self.evaluate(expression):
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {expression}")
            await asyncio.sleep(0.1)

    async def open(self, url):
        await self.call("Page.navigate", url=url)

    async def click(self, x, y, button="left", count=1, shift=False):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            await self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                            clickCount=count if kind != "mouseMoved" else 0, modifiers=8 if shift else 0)
        await asyncio.sleep(0.15)

    async def tap(self, x, y):
        """A finger's tap at a point of the viewport."""
        point = [dict(x=x, y=y, radiusX=4, radiusY=4, force=1, id=0)]
        await self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        await asyncio.sleep(0.05)
        await self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        await asyncio.sleep(0.3)

    async def spread(self, x, y, distance=200):
        """Two fingers spreading apart round a point, which zooms a page in a mobile browser."""
        def fingers(apart):
            return [dict(x=x - apart / 2, y=y, id=0, radiusX=4, radiusY=4, force=1),
                    dict(x=x + apart / 2, y=y, id=1, radiusX=4, radiusY=4, force=1)]
        await self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=fingers(40))
        for apart in range(40, 40 + distance, 10):
            await self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=fingers(apart))
            await asyncio.sleep(0.016)
        await self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        await asyncio.sleep(0.5)

    async def insert_text(self, text):
        """Text that arrives as an input event alone (an emoji panel, an input method, a phone's keyboard)."""
        await self.call("Input.insertText", text=text)
        await asyncio.sleep(0.2)

    async def set_metrics(self, width, height, scale=1, mobile=False):
        """The viewport's size and pixel density; a mobile one also takes touch and the page's viewport tag."""
        await self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=scale, mobile=mobile, screenWidth=width, screenHeight=height)
        await self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    async def accessibility_tree(self):
        """The page's accessibility tree, as a screen reader reads it: (role, name, node) for every node
        that is not ignored, shadow roots included."""
        await self.call("Accessibility.enable")
        nodes = (await self.call("Accessibility.getFullAXTree"))["nodes"]
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""), n)
                for n in nodes if not n.get("ignored")]

    async def press_node(self, node):
        """Presses the element behind an accessibility node as a screen reader does: a click on it."""
        element = await self.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])
        await self.call("Runtime.callFunctionOn", objectId=element["object"]["objectId"],
                        functionDeclaration="function () { this.click(); }", userGesture=True)

    async def wheel(self, x, y, delta_y):
        await self.call("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=0, deltaY=delta_y)
        await asyncio.sleep(0.15)

    async def key(self, combination, commands=None):
        """Presses a key with modifiers, such as "ctrl+shift+c", "Enter" or "a"."""
        *modifiers, name = combination.split("+") if combination != "+" else ["+"]
        bits = sum(MODIFIER_BITS[m] for m in modifiers)
        if name in NAMED_KEYS:
            key, code, vk = NAMED_KEYS[name]
            text = "\r" if name == "Enter" else ""
        else:
            key = name.upper() if "shift" in modifiers and len(name) == 1 else name
            code = f"Key{name.upper()}" if name.isalpha() and name.isascii() else ""
            vk = ord(name.upper()) if len(name) == 1 and name.isascii() else 0
            text = key if not (bits & (MODIFIER_BITS["ctrl"] | MODIFIER_BITS["alt"])) else ""
        down = dict(type="keyDown" if text else "rawKeyDown", key=key, code=code, modifiers=bits,
                    windowsVirtualKeyCode=vk, text=text)
        if commands:
            down["commands"] = commands
        await self.call("Input.dispatchKeyEvent", **down)
        await self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, modifiers=bits,
                        windowsVirtualKeyCode=vk)
        await asyncio.sleep(0.05)

    async def type(self, text):
        for character in text:
            await self.key(character)

    async def pixel(self, x, y):
        """The colour (r, g, b) the page shows at a point of the viewport."""
        result = await self.call("Page.captureScreenshot", format="png",
                                 clip=dict(x=x, y=y, width=1, height=1, scale=1))
        png = base64.b64decode(result["data"])
        position, data, colour_type = 8, b"", 2
        while position < len(png):
            length, kind = struct.unpack(">I4s", png[position:position + 8])
            chunk = png[position + 8:position + 8 + length]
            if kind == b"IHDR":
                colour_type = chunk[9]
            elif kind == b"IDAT":
                data += chunk
            position += 12 + length
        row = zlib.decompress(data)  # one row: its filter byte, then the pixel
        return tuple(row[1:4]) if colour_type in (2, 6) else (row[1],) * 3

    async def screenshot(self, path):
        result = await self.call("Page.captureScreenshot", format="png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(base64.b64decode(result["data"]))
        return path
