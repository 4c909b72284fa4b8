// The looks: ready-made gradients as tiles. A click, Enter or Space applies one; with Shift, or from the
// tile's menu or (for a finger) its "Apply fitted" button, fitted into the limit; the menu's "Edit"
// applies it to be edited in the look editor. A tick says that the
// look fits as the nickname stands. The arrow keys move among the tiles.
import type { Look } from "../designer_model";
import { ContextMenu } from "../../shared/context_menu";
import { cssColor } from "../../shared/colors";
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

const TilesInRow = 5;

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

interface Tile {
    button: HTMLButtonElement;
    state: HTMLElement;
    name: string;
    fits?: boolean;
}

export class LooksPanel {
    onLookChosen: (look: number, fitted: boolean) => void = () => {};
    onLookEdited: (look: number) => void = () => {};
    private readonly tiles: Tile[] = [];

    constructor(
        readonly panel: HTMLElement,
        private readonly limit: number,
        looks: readonly Look[],
    ) {
        const grid = element("div", { className: "look-tiles" });
        looks.forEach((look, index) => {
            const name = nameOf(look.name);
            const nameId = `look-name-${index + 1}`;
            // Read as the tile's description, not as text of its own.
            const state = element("span", { id: `look-state-${index + 1}` });
            state.hidden = true;
            const button = element(
                "button",
                { type: "button", className: "look-tile" },
                element("span", { className: "look-name", id: nameId }, name),
                element("span", { className: "tick" }),
            );
            placed(button, `lookTile${index + 1}`);
            button.setAttribute("aria-describedby", state.id);
            const stops = look.colors.map(cssColor);
            button.style.setProperty("--look", `linear-gradient(to right, ${stops.join(", ")})`);
            button.addEventListener("click", (event) => this.onLookChosen(index, event.shiftKey));
            button.addEventListener("keydown", (event) => this.keyPressed(event, index));
            button.addEventListener("contextmenu", (event) =>
                ContextMenu.openAt(event, [
                    { text: tr("designer::LookTile", "Apply"), run: () => this.onLookChosen(index, false) },
                    {
                        text: tr("designer::LookTile", "Apply fitted"),
                        run: () => this.onLookChosen(index, true),
                    },
                    { text: tr("designer::LookTile", "Edit"), run: () => this.onLookEdited(index) },
                ]),
            );
            const fitted = element(
                "button",
                { type: "button", className: "push apply-fitted" },
                tr("designer::LookTile", "Apply fitted"),
            );
            fitted.setAttribute("aria-describedby", nameId);
            fitted.addEventListener("click", () => this.onLookChosen(index, true));
            grid.append(element("span", { className: "look" }, button, fitted, state));
            this.tiles.push({ button, state, name });
        });
        panel.append(grid);
    }

    showFits(fits: (look: number) => boolean): void {
        this.tiles.forEach((tile, index) => {
            const fit = fits(index);
            if (fit === tile.fits) return;
            tile.fits = fit;
            tile.button.classList.toggle("fits", fit);
            const state = fit
                ? tr("designer::LookTile", "fits in %1", this.limit)
                : tr("designer::LookTile", "over %1: Shift+click fits it", this.limit);
            tile.state.textContent = state;
            tile.button.title = tr("designer::LookTile", "%1: %2", tile.name, state);
        });
    }

    private keyPressed(event: KeyboardEvent, index: number): void {
        let step = 0;
        switch (event.key) {
            case "Enter":
            case " ":
                event.preventDefault();
                this.onLookChosen(index, event.shiftKey);
                return;
            case "ArrowLeft":
                step = -1;
                break;
            case "ArrowRight":
                step = 1;
                break;
            case "ArrowUp":
                step = -TilesInRow;
                break;
            case "ArrowDown":
                step = TilesInRow;
                break;
            default:
                return;
        }
        event.preventDefault();
        this.tiles[index + step]?.button.focus();
    }
}
