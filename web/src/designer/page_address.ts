// The page's address follows the design: its fragment becomes the design's code, percent-encoded,
// without a step of the browser's history, so that a reload or a bookmark keeps the design; the start
// nickname leaves the address bare. The address is written when the page is idle, not on every
// keystroke (a browser takes its time over it), and at the latest as the page is left.
export class PageAddress {
    private pending: string | undefined;
    private scheduled = false;

    constructor(private readonly startCode: string, private readonly fragmentOf: (code: string) => string) {
        const flush = () => this.flush();
        window.addEventListener("pagehide", flush);
        document.addEventListener("visibilitychange", flush);
    }

    follow(code: string): void {
        this.pending = code === this.startCode ? location.pathname + location.search : `#${this.fragmentOf(code)}`;
        if (this.scheduled) return;
        this.scheduled = true;
        const write = () => this.flush();
        if ("requestIdleCallback" in window) requestIdleCallback(write, { timeout: 500 });
        else setTimeout(write, 100);
    }

    flush(): void {
        this.scheduled = false;
        const address = this.pending;
        this.pending = undefined;
        if (address === undefined) return;
        const now = location.hash ? location.hash : location.pathname + location.search;
        if (address !== now) history.replaceState(history.state, "", address);
    }
}
