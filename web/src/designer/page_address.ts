// The page's address follows the design: its fragment becomes the design's code, percent-encoded,
// without a step of the browser's history, so that a reload or a bookmark keeps the design; the start
// nickname leaves the address bare. It is written at once after each edit: a reload starts from the
// address the browser holds, before the page hears of it.
//
// Browsers limit how often a page may change its address (Chromium ignores changes past 200 in 10 s,
// Firefox and Safari refuse them past 200 and 100), which a held key spends in seconds: past a burst
// of Burst writes the address is written at most once every RefillMs, with the latest design, so that
// no 10 s hold more than 90 writes.
const Burst = 50;
const RefillMs = 250;
// A refused write is tried again after this, unless an edit comes first.
const RetryMs = 1000;

export class PageAddress {
    private wanted: string | undefined; // the address for the design shown, not written yet
    private timer: number | undefined;
    private writes = Burst; // what the budget allows now
    private refilledAt = performance.now();

    constructor(
        private readonly startCode: string,
        private readonly fragmentOf: (code: string) => string,
    ) {
        const flush = () => this.flush();
        window.addEventListener("pagehide", flush);
        document.addEventListener("visibilitychange", flush);
    }

    // The address for the design with this code, written now unless the budget is spent.
    follow(code: string): void {
        this.wanted =
            code === this.startCode ? location.pathname + location.search : `#${this.fragmentOf(code)}`;
        if (this.timer === undefined) this.write();
    }

    // What waits is written now, budget or not: the page is being left.
    flush(): void {
        clearTimeout(this.timer);
        this.timer = undefined;
        this.put();
    }

    private write(): void {
        this.timer = undefined;
        const now = performance.now();
        const refills = Math.floor((now - this.refilledAt) / RefillMs);
        this.writes = Math.min(Burst, this.writes + refills);
        this.refilledAt = this.writes === Burst ? now : this.refilledAt + refills * RefillMs;
        if (this.writes === 0)
            this.timer = window.setTimeout(() => this.write(), this.refilledAt + RefillMs - now);
        else if (this.put()) --this.writes;
    }

    // Writes the address wanted, if it is not the address already; says whether it wrote.
    private put(): boolean {
        const address = this.wanted;
        if (address === undefined) return false;
        this.wanted = undefined;
        if (address === (location.hash || location.pathname + location.search)) return false;
        try {
            history.replaceState(history.state, "", address);
            return true;
        } catch {
            // A browser that counts otherwise refused it.
            this.wanted = address;
            this.timer ??= window.setTimeout(() => this.write(), RetryMs);
            return false;
        }
    }
}
