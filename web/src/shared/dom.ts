// Small helpers that make the page's elements.

export function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    properties: Partial<HTMLElementTagNameMap[K]> & { className?: string } = {},
    ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    made.append(...children);
    return made;
}

export interface Choice<Value> {
    text: string;
    value: Value;
}

// A drop-down list whose items carry their values; it takes no typing.
export class ChoiceList<Value> {
    readonly select: HTMLSelectElement;
    onChange: (value: Value) => void = () => {};

    constructor(id: string, name: string, private readonly choices: readonly Choice<Value>[]) {
        this.select = element("select", { id, title: name });
        this.select.setAttribute("aria-label", name);
        choices.forEach((choice, index) => this.select.append(element("option", { value: String(index) }, choice.text)));
        this.select.addEventListener("change", () => this.onChange(this.value));
    }

    get value(): Value {
        return this.choices[this.select.selectedIndex].value;
    }

    // Shows the item of that value, as if picked, without telling anyone.
    showValue(value: Value): void {
        const index = this.choices.findIndex((choice) => choice.value === value);
        if (index >= 0) this.select.selectedIndex = index;
    }
}
