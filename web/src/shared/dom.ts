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

// Marks an element as the window's control of that name, whose designed place the wide layout gives it.
export function placed<T extends HTMLElement>(control: T, name: string): T {
    control.dataset.place = name;
    return control;
}

// Shows or hides a control. One that had the keyboard's focus hands it on to the next control Tab reaches,
// as a window's controls do, so that a player on the keyboard keeps their place instead of starting over.
export function setHiddenKeepingFocus(control: HTMLElement, hidden: boolean): void {
    const hadFocus = hidden && !control.hidden && control.contains(document.activeElement);
    control.hidden = hidden;
    if (!hadFocus) return;
    const reachable = [
        ...document.querySelectorAll<HTMLElement>("button, input, select, a[href], [tabindex='0']"),
    ].filter(
        (candidate) =>
            candidate.tabIndex >= 0 &&
            !candidate.matches(":disabled") &&
            candidate.checkVisibility({ visibilityProperty: true }),
    );
    const next = reachable.find(
        (candidate) => control.compareDocumentPosition(candidate) & Node.DOCUMENT_POSITION_FOLLOWING,
    );
    (next ?? reachable[0])?.focus({ preventScroll: true });
}

export interface Choice<Value> {
    text: string;
    value: Value;
}

// A drop-down list whose items carry their values; it takes no typing.
export class ChoiceList<Value> {
    readonly select: HTMLSelectElement;
    onChange: (value: Value) => void = () => {};

    constructor(
        id: string,
        name: string,
        private readonly choices: readonly Choice<Value>[],
    ) {
        this.select = element("select", { id, title: name });
        this.select.setAttribute("aria-label", name);
        choices.forEach((choice, index) =>
            this.select.append(element("option", { value: String(index) }, choice.text)),
        );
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
