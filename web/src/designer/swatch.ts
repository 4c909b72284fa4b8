// A colour swatch: the browser's own colour input (the system's picker on a phone), opening at the
// swatch's colour and drawn as the window's swatches are, with the colour's three-digit code beside it.
import { cssColor, modelColor } from "../shared/colors";

export class Swatch {
    onPicked: (color: number) => void = () => {};
    readonly element: HTMLElement;
    private readonly input: HTMLInputElement;
    private readonly code: HTMLElement;
    private current = 0;

    constructor(
        name: string,
        color: number,
        private readonly codeOf: (color: number) => string,
    ) {
        this.element = document.createElement("span");
        this.element.className = "swatch";
        this.input = document.createElement("input");
        this.input.type = "color";
        this.input.setAttribute("aria-label", name);
        this.code = document.createElement("span");
        this.code.className = "swatch-code";
        this.code.setAttribute("aria-hidden", "true");
        this.element.append(this.input, this.code);
        this.setColor(color);
        this.input.addEventListener("change", () => {
            this.setColor(modelColor(this.input.value));
            this.onPicked(this.current);
        });
    }

    get color(): number {
        return this.current;
    }

    get visible(): boolean {
        return !this.element.hidden;
    }

    set visible(visible: boolean) {
        this.element.hidden = !visible;
    }

    setColor(color: number): void {
        this.current = color;
        this.input.value = cssColor(color);
        const code = this.codeOf(color);
        this.code.textContent = code;
        this.input.title = code;
    }
}
