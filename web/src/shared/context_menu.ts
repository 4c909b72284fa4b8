// A small context menu of the page's own: its items are buttons, the arrow keys move among them, Enter
// or a click runs one, and Escape, a click elsewhere or the focus leaving closes it, giving the focus
// back to where it was.
import { element } from "./dom";

export interface MenuItem {
    text: string;
    shortcut?: string;
    run: () => void;
}

let open: ContextMenu | undefined;

export class ContextMenu {
    private readonly menu: HTMLElement;
    private readonly returnFocus: Element | null;

    private constructor(items: readonly MenuItem[], x: number, y: number) {
        this.returnFocus = document.activeElement;
        this.menu = element("div", { className: "context-menu" });
        this.menu.setAttribute("role", "menu");
        for (const item of items) {
            const button = element(
                "button",
                { type: "button", tabIndex: -1 },
                element("span", {}, item.text),
            );
            button.setAttribute("role", "menuitem");
            if (item.shortcut) button.append(element("span", { className: "shortcut" }, item.shortcut));
            button.addEventListener("click", () => {
                this.close();
                item.run();
            });
            this.menu.append(button);
        }
        document.body.append(this.menu);
        const width = this.menu.offsetWidth,
            height = this.menu.offsetHeight;
        this.menu.style.left = `${Math.max(0, Math.min(x, window.scrollX + document.documentElement.clientWidth - width))}px`;
        this.menu.style.top = `${Math.max(0, Math.min(y, window.scrollY + document.documentElement.clientHeight - height))}px`;
        this.menu.addEventListener("keydown", (event) => this.keyPressed(event));
        this.menu.addEventListener("focusout", (event) => {
            if (!this.menu.contains(event.relatedTarget as Node | null)) this.close(false);
        });
        this.buttons()[0]?.focus();
    }

    // Opens the menu at the pointer (or under the element, from the keyboard), closing any other.
    static openAt(event: MouseEvent | KeyboardEvent, items: readonly MenuItem[]): ContextMenu {
        event.preventDefault();
        open?.close(false);
        let x: number, y: number;
        if (event instanceof MouseEvent && (event.clientX || event.clientY)) {
            x = event.pageX;
            y = event.pageY;
        } else {
            const box = (event.target as Element).getBoundingClientRect();
            x = box.left + window.scrollX;
            y = box.bottom + window.scrollY;
        }
        open = new ContextMenu(items, x, y);
        return open;
    }

    // Opens the menu at a point of the page (a finger's long press).
    static openAtPoint(x: number, y: number, items: readonly MenuItem[]): ContextMenu {
        open?.close(false);
        open = new ContextMenu(items, x, y);
        return open;
    }

    // Opens the menu under a control, as its button's menu.
    static openUnder(control: Element, items: readonly MenuItem[]): ContextMenu {
        open?.close(false);
        const box = control.getBoundingClientRect();
        open = new ContextMenu(items, box.left + window.scrollX, box.bottom + window.scrollY);
        return open;
    }

    close(giveFocusBack = true): void {
        if (open !== this) return;
        // Taken off first: removing the focused item blurs it, and the focus leaving closes the menu.
        open = undefined;
        this.menu.remove();
        if (giveFocusBack && this.returnFocus instanceof HTMLElement) this.returnFocus.focus();
    }

    private buttons(): HTMLButtonElement[] {
        return [...this.menu.querySelectorAll("button")];
    }

    private keyPressed(event: KeyboardEvent): void {
        const buttons = this.buttons();
        const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
        if (event.key === "Escape") this.close();
        else if (event.key === "ArrowDown") buttons[(at + 1) % buttons.length].focus();
        else if (event.key === "ArrowUp") buttons[(at - 1 + buttons.length) % buttons.length].focus();
        else if (event.key === "Home") buttons[0].focus();
        else if (event.key === "End") buttons[buttons.length - 1].focus();
        else if (event.key === "Tab") this.close();
        else return;
        event.preventDefault();
    }
}
