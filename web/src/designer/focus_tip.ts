// What a button's tooltip says, also where no pointer hovers: a line that shows while the button has the
// keyboard's focus (or, for a finger, after a tap) and that a screen reader hears as its description.
import { element } from "../shared/dom";

export function addFocusTip(button: HTMLButtonElement): HTMLElement {
    const tip = element("p", { id: `${button.id}-tip`, className: "focus-tip" });
    button.setAttribute("aria-describedby", tip.id);
    button.after(tip); // the style sheet shows it as the button's next sibling
    return tip;
}
