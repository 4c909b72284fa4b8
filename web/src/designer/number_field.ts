// The symbol number field, with the window's habits: it reads the integer its text spells (1 when it
// spells none), typing takes two characters among digits, signs and decimal points, the arrows (keys
// and buttons) step by one within 1 and the maximum, and leaving the field pulls a typed number into
// that range; while the two bounds are equal, neither applies.
import { element } from "../shared/dom";

const Minimum = 1;
const MaxTypedCharacters = 2;

function parseInteger(text: string): number | undefined {
    return /^[+-]?[0-9]+$/.test(text) ? parseInt(text, 10) : undefined;
}

export class NumberField {
    onChange: (value: number) => void = () => {};
    readonly element: HTMLElement;
    readonly input: HTMLInputElement;
    private maximum = 45;
    private shownText = "1";

    constructor(id: string, name: string) {
        this.input = element("input", { id, type: "text", value: "1", autocomplete: "off", title: name });
        this.input.inputMode = "numeric";
        this.input.setAttribute("role", "spinbutton");
        this.input.setAttribute("aria-label", name);
        const up = element("button", { type: "button", tabIndex: -1, className: "push step up" }, "▲");
        const down = element("button", { type: "button", tabIndex: -1, className: "push step down" }, "▼");
        for (const button of [up, down]) button.setAttribute("aria-hidden", "true");
        up.addEventListener("click", () => this.stepBy(1));
        down.addEventListener("click", () => this.stepBy(-1));
        this.element = element(
            "span",
            { className: "number-field" },
            this.input,
            element("span", { className: "steps" }, up, down),
        );

        this.input.addEventListener("beforeinput", (event) => {
            const data = event.data ?? "";
            if (data && !/^[0-9+\-.,]*$/.test(data)) event.preventDefault();
        });
        this.input.addEventListener("input", () => {
            if (this.input.value.length > MaxTypedCharacters) this.input.value = this.shownText;
            else this.changed();
        });
        this.input.addEventListener("keydown", (event) => {
            if (event.key === "ArrowUp" || event.key === "ArrowDown") {
                event.preventDefault();
                this.stepBy(event.key === "ArrowUp" ? 1 : -1);
            }
        });
        this.input.addEventListener("blur", () => {
            const typed = this.value;
            if (this.bounded(typed) !== typed) this.write(typed);
        });
        this.describe();
    }

    get value(): number {
        return parseInteger(this.input.value) ?? Minimum;
    }

    setMaximum(maximum: number): void {
        if (maximum === this.maximum) return;
        this.maximum = maximum;
        this.describe();
    }

    private stepBy(steps: number): void {
        this.write(this.value + steps);
        this.input.select();
    }

    private write(value: number): void {
        this.input.value = String(this.bounded(value));
        this.changed();
    }

    private changed(): void {
        if (this.input.value === this.shownText) return;
        this.shownText = this.input.value;
        this.describe();
        this.onChange(this.value);
    }

    private bounded(value: number): number {
        if (Minimum === this.maximum) return value;
        return Math.min(Math.max(value, Minimum), this.maximum);
    }

    private describe(): void {
        this.input.setAttribute("aria-valuenow", String(this.value));
        this.input.setAttribute("aria-valuemin", String(Minimum));
        this.input.setAttribute("aria-valuemax", String(Math.max(this.maximum, Minimum)));
    }
}
