// Small helpers that find and make the page's elements.

type ElementKind<T extends Element> = abstract new (...args: never[]) => T;

// The element the page's HTML gives this id, of the kind it is there: a page without it is broken, and
// says so at once rather than later, on a property of nothing.
export function byId(id: string): HTMLElement;
export function byId<T extends Element>(id: string, kind: ElementKind<T>): T;
export function byId(id: string, kind: ElementKind<Element> = HTMLElement): Element {
    const found = document.getElementById(id);
    if (!(found instanceof kind)) throw new Error(`the page has no ${kind.name} #${id}`);
    return found;
}

// The element this one stands in, which the page's HTML always gives it.
export function parentOf(child: Element): HTMLElement {
    const parent = child.parentElement;
    if (!parent) throw new Error(`#${child.id} stands in no element`);
    return parent;
}

// A canvas's 2D context, which a browser gives every canvas that has not taken another kind.
export function context2d(canvas: HTMLCanvasElement): CanvasRenderingContext2D {
    const context = canvas.getContext("2d");
    if (!context) throw new Error("the browser gives no 2D canvas");
    return context;
}

// The first element under this one that matches the selector, of that kind, which the page's HTML or its
// own code always puts there.
export function childOf<T extends Element>(parent: ParentNode, selector: string, kind: ElementKind<T>): T {
    const found = parent.querySelector(selector);
    if (!(found instanceof kind)) throw new Error(`no ${kind.name} ${selector} where the page puts one`);
    return found;
}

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
    (next ?? reachable.at(0))?.focus({ preventScroll: true });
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
