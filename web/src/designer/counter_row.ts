// The line on letters hard to read takes the counter's row up to Brighten, a gap apart, as the window's
// does; how wide Brighten and Fit in 45 are is their captions' and their face's to say, so the page hands
// that to the stylesheet whenever it changes.
import { parentOf } from "../shared/dom";

export function followCounterButtons(row: HTMLElement, buttons: readonly HTMLElement[]): void {
    const window = parentOf(row);
    const measure = () => {
        const left = Math.min(
            ...buttons.map((button) => (button.offsetWidth > 0 ? button.offsetLeft : row.clientWidth)),
        );
        window.style.setProperty("--counter-buttons-width", `${row.clientWidth - left}px`);
    };
    const observer = new ResizeObserver(measure);
    for (const button of buttons) observer.observe(button);
}
