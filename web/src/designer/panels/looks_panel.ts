// The looks: ready-made gradients as tiles, then the player's own (my looks) in the order saved. A click,
// Enter or Space applies one; with Shift, or from the tile's menu or (for a finger) its "Apply fitted"
// button, fitted into the limit; the menu's "Edit" applies it to be edited in the look editor, and has
// the rest of what can be done with a look. A tick says that the look fits as the nickname stands. The
// arrow keys, Page Up and Down, Home and End move among the tiles. My looks' rows continue below the
// panel's place, which scrolls them by whole rows: by the wheel, a finger, the keyboard's focus and a
// slim bar in the panel's margin.
import type { Blend, DesignerModel, Look, MyLookShown } from "../designer_model";
import { ContextMenu, type MenuItem } from "../../shared/context_menu";
import { cssColor } from "../../shared/colors";
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

const TilesInRow = 5;
const ReadyMade = 10;
const RowsShown = 2;

// The looks' names, by the English name the model gives each.
function nameOf(look: string): string {
    const names: Record<string, string> = {
        Rainbow: tr("designer::LooksPanel", "Rainbow"),
        Sunset: tr("designer::LooksPanel", "Sunset"),
        Ocean: tr("designer::LooksPanel", "Ocean"),
        Fire: tr("designer::LooksPanel", "Fire"),
        Ice: tr("designer::LooksPanel", "Ice"),
        Toxic: tr("designer::LooksPanel", "Toxic"),
        Gold: tr("designer::LooksPanel", "Gold"),
        Pastel: tr("designer::LooksPanel", "Pastel"),
        Neon: tr("designer::LooksPanel", "Neon"),
        Mono: tr("designer::LooksPanel", "Mono"),
    };
    return names[look] ?? look;
}

// A look as the tile paints it: CSS mixes the colours in the look's own blend.
function gradientOf(
    model: DesignerModel,
    stops: { color: number; position: number }[],
    blend: Blend,
): string {
    const space =
        blend === model.Blend.Oklab
            ? "in oklab "
            : blend === model.Blend.Oklch
              ? "in oklch "
              : blend === model.Blend.OklchLong
                ? "in oklch longer hue "
                : "";
    const colors = stops.map((stop) => `${cssColor(stop.color)} ${(stop.position * 100).toFixed(2)}%`);
    return `linear-gradient(${space}to right, ${colors.join(", ")})`;
}

// How long a finger holds a tile still for its menu, and how far it may stray meanwhile (a scroll).
const LongPressMs = 500;
const LongPressSlop = 10;

// After a finger's long press opened a menu, what the browser makes of the press until the next touch
// (or a while after it ends): the mouse's events of the tap that ends it (which would focus, and so
// close, the menu that opened under the finger, or run its item), and its own long press's menu.
let swallowUntil = -Infinity;
let swallowing = false;
function swallowThePress(): void {
    swallowUntil = Infinity;
    if (swallowing) return;
    swallowing = true;
    document.addEventListener("pointerdown", () => (swallowUntil = -Infinity), true);
    for (const type of ["mousedown", "mouseup", "click", "contextmenu"])
        document.addEventListener(
            type,
            (event) => {
                if (performance.now() >= swallowUntil) return;
                event.stopImmediatePropagation();
                event.preventDefault();
            },
            true,
        );
}

// Calls open with the page's point where a finger held the control still for a while.
function onLongPress(control: HTMLElement, open: (x: number, y: number) => void): void {
    let timer: number | undefined;
    let start = { x: 0, y: 0 };
    const stop = () => {
        clearTimeout(timer);
        timer = undefined;
        if (swallowUntil === Infinity) swallowUntil = performance.now() + 2 * LongPressMs;
    };
    control.addEventListener("pointerdown", (event) => {
        if (event.pointerType !== "touch") return;
        start = { x: event.clientX, y: event.clientY };
        clearTimeout(timer);
        timer = window.setTimeout(() => {
            timer = undefined;
            swallowThePress();
            open(start.x + window.scrollX, start.y + window.scrollY);
        }, LongPressMs);
    });
    control.addEventListener("pointermove", (event) => {
        if (
            timer !== undefined &&
            Math.hypot(event.clientX - start.x, event.clientY - start.y) > LongPressSlop
        )
            stop();
    });
    for (const type of ["pointerup", "pointercancel"]) control.addEventListener(type, stop);
}

// A ready-made look by its number, or one of mine by its id.
export type LookRef = { ready: number } | { mine: string };

export interface LooksActions {
    apply(look: LookRef, fitted: boolean): void;
    edit(look: LookRef): void;
    saveAsMine(ready: number, name: string): void; // asks for the name
    rename(id: string, name: string): void; // asks for the new name
    remove(id: string): void;
    copyLink(look: LookRef, name: string): void;
    exportLooks(): void;
    importLooks(): void;
}

interface Tile {
    look: LookRef;
    button: HTMLButtonElement;
    state: HTMLElement;
    name: string;
    fits?: boolean;
}

export class LooksPanel {
    private readonly grid: HTMLElement;
    private readonly mine: HTMLElement;
    private readonly bar: HTMLElement;
    private readonly thumb: HTMLElement;
    private readonly readyTiles: Tile[] = [];
    private myTiles: Tile[] = [];
    private myLooksNumber = -1;
    // Other tiles of mine may be in sight: the grid or the page scrolled.
    onScrolled: () => void = () => undefined;

    constructor(
        readonly panel: HTMLElement,
        private readonly model: DesignerModel,
        looks: readonly Look[],
        private readonly actions: LooksActions,
    ) {
        this.grid = element("div", { className: "look-tiles", id: "look-tiles" });
        looks.forEach((look, index) => {
            const stops = look.colors.map((color, k) => ({ color, position: k / (look.colors.length - 1) }));
            this.readyTiles.push(
                this.makeTile(
                    index + 1,
                    { ready: index },
                    nameOf(look.name),
                    gradientOf(model, stops, model.Blend.Classic),
                    this.grid,
                ),
            );
        });
        this.mine = element("div", { className: "my-looks" });
        this.mine.setAttribute("role", "group");
        this.mine.setAttribute("aria-label", tr("designer::LooksPanel", "My looks"));
        this.mine.hidden = true;
        this.grid.append(this.mine);

        this.thumb = element("span", { className: "thumb" });
        this.bar = placed(element("div", { className: "look-scroll-bar" }, this.thumb), "lookTilesScrollBar");
        this.bar.setAttribute("role", "scrollbar");
        this.bar.setAttribute("aria-controls", this.grid.id);
        this.bar.setAttribute("aria-orientation", "vertical");
        this.bar.setAttribute("aria-valuemin", "0");
        this.bar.setAttribute("aria-label", tr("designer::LooksPanel", "My looks"));
        this.bar.hidden = true;
        this.grid.addEventListener("scroll", () => {
            this.showScroll();
            this.onScrolled();
        });
        // On a phone the tiles stand in the page's own column, which scrolls instead.
        window.addEventListener("scroll", () => this.onScrolled(), { passive: true });
        this.grid.addEventListener("focusin", (event) => this.scrollToTile(event.target));
        // The snap to rows may lose to another scroll that cut in (a drag of the bar during a wheel's
        // glide): a scroll that ends between rows goes on to the nearest.
        this.grid.addEventListener("scrollend", () => {
            const step = this.rowStep(),
                top = Math.round(this.grid.scrollTop / step) * step;
            if (top !== this.grid.scrollTop) this.grid.scrollTo({ top, behavior: "instant" });
        });
        this.dragBar();
        panel.append(this.grid, this.bar);
    }

    // Which of my looks' tiles are in sight, within the grid's band and the page's: the first's index
    // among my looks and how many from it; none while the panel is hidden.
    myLooksInSight(): [number, number] {
        if (this.panel.hidden || this.myTiles.length === 0) return [0, 0];
        const band = this.grid.getBoundingClientRect();
        const top = Math.max(band.top, 0),
            bottom = Math.min(band.bottom, window.innerHeight);
        let first = -1,
            last = -1;
        this.myTiles.forEach((tile, index) => {
            const box = tile.button.getBoundingClientRect();
            if (box.height > 0 && box.bottom > top && box.top < bottom) {
                if (first < 0) first = index;
                last = index;
            }
        });
        return first < 0 ? [0, 0] : [first, last - first + 1];
    }

    // The ticks of the ready-made looks, by their numbers.
    showFits(fits: (look: number) => boolean): void {
        this.readyTiles.forEach((tile, index) => this.showFit(tile, fits(index)));
    }

    // My looks: their tiles made again only when the looks changed (the number says), else their ticks.
    showMyLooks(looks: readonly MyLookShown[], number: number): void {
        if (number !== this.myLooksNumber) {
            this.myLooksNumber = number;
            const focused = this.myTiles.findIndex((tile) => tile.button === document.activeElement);
            this.mine.replaceChildren();
            this.myTiles = looks.map((look, index) =>
                this.makeTile(
                    ReadyMade + index + 1,
                    { mine: look.id },
                    look.name,
                    gradientOf(this.model, look.stops, look.blend),
                    this.mine,
                ),
            );
            this.mine.hidden = looks.length === 0;
            this.bar.hidden = looks.length === 0;
            const total = ReadyMade + looks.length;
            const rows = Math.ceil(total / TilesInRow);
            this.bar.setAttribute("aria-valuemax", String(Math.max(0, rows - RowsShown)));
            // A focused tile whose look went hands the focus to the tile now in its place.
            if (focused >= 0)
                (
                    this.myTiles.at(Math.min(focused, looks.length - 1)) ?? this.readyTiles[ReadyMade - 1]
                ).button.focus();
            this.showScroll();
        }
        this.myTiles.forEach((tile, index) => this.showFit(tile, looks[index].fits));
    }

    private get tiles(): Tile[] {
        return [...this.readyTiles, ...this.myTiles];
    }

    // The tile of the number'th look, ready-made ones first.
    private makeTile(
        number: number,
        look: LookRef,
        name: string,
        gradient: string,
        parent: HTMLElement,
    ): Tile {
        const nameId = `look-name-${number}`;
        // Read as the tile's description, not as text of its own.
        const state = element("span", { id: `look-state-${number}` });
        state.hidden = true;
        const button = element(
            "button",
            { type: "button", className: "look-tile" },
            element("span", { className: "look-name", id: nameId }, name),
            element("span", { className: "tick" }),
        );
        placed(button, `lookTile${number}`);
        button.setAttribute("aria-describedby", state.id);
        button.style.setProperty("--look", gradient);
        button.addEventListener("click", (event) => this.actions.apply(look, event.shiftKey));
        button.addEventListener("keydown", (event) => this.keyPressed(event, button));
        button.addEventListener("contextmenu", (event) => ContextMenu.openAt(event, this.menuOf(look, name)));
        onLongPress(button, (x, y) => ContextMenu.openAtPoint(x, y, this.menuOf(look, name)));
        const fitted = element(
            "button",
            { type: "button", className: "push apply-fitted" },
            tr("designer::LookTile", "Apply fitted"),
        );
        fitted.setAttribute("aria-describedby", nameId);
        fitted.addEventListener("click", () => this.actions.apply(look, true));
        parent.append(element("span", { className: "look" }, button, fitted, state));
        return { look, button, state, name };
    }

    private menuOf(look: LookRef, name: string): MenuItem[] {
        const a = this.actions;
        const items: MenuItem[] = [
            { text: tr("designer::LookTile", "Apply"), run: () => a.apply(look, false) },
            { text: tr("designer::LookTile", "Apply fitted"), run: () => a.apply(look, true) },
            { text: tr("designer::LookTile", "Edit"), run: () => a.edit(look) },
        ];
        if ("ready" in look)
            items.push({
                text: tr("designer::LookTile", "Save as my look…"),
                run: () => a.saveAsMine(look.ready, name),
            });
        else
            items.push(
                { text: tr("designer::LookTile", "Rename…"), run: () => a.rename(look.mine, name) },
                { text: tr("designer::LookTile", "Delete"), run: () => a.remove(look.mine) },
            );
        items.push(
            { text: tr("designer::LookTile", "Copy look link"), run: () => a.copyLink(look, name) },
            { text: tr("designer::LooksPanel", "Export my looks…"), run: () => a.exportLooks() },
            { text: tr("designer::LooksPanel", "Import looks…"), run: () => a.importLooks() },
        );
        return items;
    }

    private showFit(tile: Tile, fit: boolean): void {
        if (fit === tile.fits) return;
        tile.fits = fit;
        tile.button.classList.toggle("fits", fit);
        const limit = this.model.codeLimit;
        const state = fit
            ? tr("designer::LookTile", "fits in %1", limit)
            : tr("designer::LookTile", "over %1: Shift+click fits it", limit);
        tile.state.textContent = state;
        tile.button.title = tr("designer::LookTile", "%1: %2", tile.name, state);
    }

    private keyPressed(event: KeyboardEvent, button: HTMLButtonElement): void {
        const tiles = this.tiles;
        const index = tiles.findIndex((tile) => tile.button === button);
        let to: number;
        switch (event.key) {
            case "Enter":
            case " ":
                event.preventDefault();
                this.actions.apply(tiles[index].look, event.shiftKey);
                return;
            case "ArrowLeft":
                to = index - 1;
                break;
            case "ArrowRight":
                to = index + 1;
                break;
            case "ArrowUp":
                to = index - TilesInRow;
                break;
            case "ArrowDown":
                to = index + TilesInRow;
                break;
            case "PageUp":
                to = Math.max(index % TilesInRow, index - TilesInRow * RowsShown);
                break;
            case "PageDown": {
                const below = index + TilesInRow * RowsShown;
                to =
                    below < tiles.length
                        ? below
                        : Math.max(index, tiles.length - 1 - ((tiles.length - 1 - index) % TilesInRow));
                break;
            }
            case "Home":
                to = 0;
                break;
            case "End":
                to = tiles.length - 1;
                break;
            default:
                return;
        }
        event.preventDefault();
        tiles[to]?.button.focus({ preventScroll: true });
    }

    // The focused tile's row scrolled into the two shown, by as few whole rows as it takes.
    private scrollToTile(target: EventTarget | null): void {
        const index = this.tiles.findIndex((tile) => tile.button === target);
        if (index < 0) return;
        const step = this.rowStep(),
            row = Math.floor(index / TilesInRow);
        const first = Math.round(this.grid.scrollTop / step);
        const top = row < first ? row : row >= first + RowsShown ? row - RowsShown + 1 : first;
        if (top * step !== this.grid.scrollTop) this.grid.scrollTo({ top: top * step, behavior: "instant" });
    }

    // The rows the tiles are scrolled by, and how many there are past the two shown.
    private rowStep(): number {
        const first = this.readyTiles[0].button,
            below = this.readyTiles[TilesInRow].button;
        return below.offsetTop - first.offsetTop || 1;
    }

    private showScroll(): void {
        const rows = Math.ceil((ReadyMade + this.myTiles.length) / TilesInRow);
        const hidden = Math.max(0, rows - RowsShown);
        const row = Math.min(hidden, Math.round(this.grid.scrollTop / this.rowStep()));
        this.bar.setAttribute("aria-valuenow", String(row));
        this.thumb.style.setProperty("--thumb-size", `${(RowsShown / Math.max(rows, RowsShown)) * 100}%`);
        this.thumb.style.setProperty(
            "--thumb-at",
            `${hidden === 0 ? 0 : (row / hidden) * (1 - RowsShown / rows) * 100}%`,
        );
    }

    // The bar's thumb follows the pointer held on the bar, a whole row at a time.
    private dragBar(): void {
        const scrollTo = (clientY: number) => {
            const rows = Math.ceil((ReadyMade + this.myTiles.length) / TilesInRow);
            const hidden = rows - RowsShown;
            if (hidden <= 0) return;
            const box = this.bar.getBoundingClientRect();
            const thumb = (box.height * RowsShown) / rows;
            const fraction = (clientY - box.top - thumb / 2) / Math.max(1, box.height - thumb);
            const row = Math.round(Math.min(1, Math.max(0, fraction)) * hidden);
            this.grid.scrollTo({ top: row * this.rowStep(), behavior: "instant" });
        };
        this.bar.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            this.bar.setPointerCapture(event.pointerId);
            scrollTo(event.clientY);
        });
        this.bar.addEventListener("pointermove", (event) => {
            if (this.bar.hasPointerCapture(event.pointerId)) scrollTo(event.clientY);
        });
    }
}
