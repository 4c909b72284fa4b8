// The list of special symbols: two long lines that scroll sideways (the wheel moves them along). A
// double-click, a tap, or Enter on the chosen symbol puts it into the name; a click or the arrow keys
// choose one, and copying copies it. The list is filled when it first shows.
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

export class SpecialSymbolsPanel {
    onSymbolChosen: (symbol: string) => void = () => {};
    private readonly list: HTMLElement;
    private rows: HTMLElement[][] = [];
    private active: HTMLElement | undefined;

    constructor(
        readonly panel: HTMLElement,
        private readonly lines: () => string[],
    ) {
        this.list = placed(element("div", { id: "special-symbols", tabIndex: 0 }), "specialSymbolsEdit");
        this.list.setAttribute("role", "listbox");
        this.list.setAttribute(
            "aria-label",
            tr("designer::SpecialSymbolsPanel", "Special symbols for the nickname"),
        );
        panel.append(this.list);
        this.list.addEventListener("click", (event) => {
            const option = this.optionAt(event.target);
            if (!option) return;
            this.choose(option);
            // A finger has no double-click: its tap puts the symbol in.
            if (event.pointerType === "touch" || event.pointerType === "pen")
                this.onSymbolChosen(option.textContent);
        });
        this.list.addEventListener("dblclick", (event) => {
            const option = this.optionAt(event.target);
            if (option) this.onSymbolChosen(option.textContent);
        });
        this.list.addEventListener("keydown", (event) => this.keyPressed(event));
        this.list.addEventListener("copy", (event) => {
            if (!this.active) return;
            event.clipboardData?.setData("text/plain", this.active.textContent);
            event.preventDefault();
        });
        this.list.addEventListener(
            "wheel",
            (event) => {
                // The list has no room to scroll up and down: the wheel moves it along.
                if (
                    event.deltaX === 0 &&
                    this.list.scrollWidth > this.list.clientWidth &&
                    this.list.scrollHeight <= this.list.clientHeight
                ) {
                    this.list.scrollLeft += event.deltaY;
                    event.preventDefault();
                }
            },
            { passive: false },
        );
    }

    // Fills the list when its panel first shows.
    shown(): void {
        if (this.rows.length) return;
        let count = 0;
        for (const line of this.lines()) {
            const row = element("div", { className: "symbols-line" });
            row.setAttribute("role", "presentation");
            const options: HTMLElement[] = [];
            for (const symbol of line) {
                if (symbol === " ") {
                    row.append(" ");
                    continue;
                }
                const option = element("span", { id: `symbol-${++count}` }, symbol);
                option.setAttribute("role", "option");
                option.setAttribute("aria-selected", "false");
                options.push(option);
                row.append(option);
            }
            this.rows.push(options);
            this.list.append(row);
        }
        this.choose(this.rows[0][0], false);
    }

    private optionAt(target: EventTarget | null): HTMLElement | undefined {
        return target instanceof HTMLElement && target.getAttribute("role") === "option" ? target : undefined;
    }

    private choose(option: HTMLElement, scroll = true): void {
        this.active?.setAttribute("aria-selected", "false");
        this.active = option;
        option.setAttribute("aria-selected", "true");
        this.list.setAttribute("aria-activedescendant", option.id);
        if (scroll) option.scrollIntoView({ block: "nearest", inline: "nearest" });
    }

    private keyPressed(event: KeyboardEvent): void {
        const active = this.active;
        if (!active) return;
        const row = this.rows.findIndex((options) => options.includes(active));
        const index = this.rows[row].indexOf(active);
        const at = (r: number, i: number) => this.rows[r][Math.max(0, Math.min(i, this.rows[r].length - 1))];
        let next: HTMLElement | undefined;
        switch (event.key) {
            case "ArrowLeft":
                next = index > 0 ? at(row, index - 1) : row > 0 ? at(row - 1, Infinity) : undefined;
                break;
            case "ArrowRight":
                next =
                    index + 1 < this.rows[row].length
                        ? at(row, index + 1)
                        : row + 1 < this.rows.length
                          ? at(row + 1, 0)
                          : undefined;
                break;
            case "ArrowUp":
                next = row > 0 ? at(row - 1, index) : undefined;
                break;
            case "ArrowDown":
                next = row + 1 < this.rows.length ? at(row + 1, index) : undefined;
                break;
            case "Home":
                next = at(event.ctrlKey ? 0 : row, 0);
                break;
            case "End":
                next = at(event.ctrlKey ? this.rows.length - 1 : row, Infinity);
                break;
            case "Enter":
                event.preventDefault();
                this.onSymbolChosen(active.textContent);
                return;
            default:
                return;
        }
        event.preventDefault();
        if (next) this.choose(next);
    }
}
