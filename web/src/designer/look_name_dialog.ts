// The small dialog that asks for a look's name, to save a look as mine or to rename one: 1 to 40
// characters of any script, by the model's rule (the field counts characters, not UTF-16 units, and
// Save waits for a name the model takes). Escape or Cancel asks nothing; the focus goes back where it was.
import type { DesignerModel } from "./designer_model";
import { element } from "../shared/dom";
import { tr } from "../shared/texts";

export type NameAsked = "save" | "rename";

export class LookNameDialog {
    private readonly dialog: HTMLDialogElement;
    private readonly title: HTMLElement;
    private readonly input: HTMLInputElement;
    private readonly accept: HTMLButtonElement;
    private done: ((name: string) => void) | undefined;
    private given: string | undefined; // the name Save took

    constructor(private readonly model: DesignerModel) {
        this.title = element("h2", { id: "look-name-title" });
        this.input = element("input", {
            type: "text",
            id: "look-name",
            autocomplete: "off",
            spellcheck: false,
        });
        const hint = element(
            "p",
            { id: "look-name-hint", className: "hint" },
            tr("designer::LookNameDialog", "1 to 40 characters"),
        );
        this.input.setAttribute("aria-describedby", hint.id);
        this.accept = element("button", { type: "submit", className: "push", value: "accept" });
        const cancel = element(
            "button",
            { type: "button", className: "push" },
            tr("designer::LookNameDialog", "Cancel"),
        );
        const form = element(
            "form",
            { method: "dialog" },
            this.title,
            element(
                "p",
                { className: "field" },
                element("label", { htmlFor: this.input.id }, tr("designer::LookNameDialog", "Name:")),
                this.input,
            ),
            hint,
            element("p", { className: "buttons" }, this.accept, cancel),
        );
        this.dialog = element("dialog", { className: "look-name-dialog" }, form);
        this.dialog.setAttribute("aria-labelledby", this.title.id);
        document.body.append(this.dialog);

        this.input.addEventListener("input", () => this.held());
        cancel.addEventListener("click", () => this.dialog.close());
        form.addEventListener("submit", (event) => {
            if (this.taken()) this.given = this.input.value;
            else event.preventDefault();
        });
        // Told once closed, the focus back on the control that asked, so that a tile made again for the
        // name takes the focus on.
        this.dialog.addEventListener("close", () => {
            const [done, given] = [this.done, this.given];
            this.done = this.given = undefined;
            if (given !== undefined) done?.(given);
        });
    }

    // Asks for a name, the field holding name to start with; done hears the name given.
    ask(asked: NameAsked, name: string, done: (name: string) => void): void {
        this.title.textContent =
            asked === "save"
                ? tr("designer::LookNameDialog", "Save as my look")
                : tr("designer::LookNameDialog", "Rename look");
        this.accept.textContent =
            asked === "save"
                ? tr("designer::LookNameDialog", "Save")
                : tr("designer::LookNameDialog", "Rename");
        this.input.value = name;
        this.held();
        this.done = done;
        this.given = undefined;
        this.dialog.showModal();
        this.input.select();
    }

    // The field holds no more than a name's characters; Save takes only a name.
    private held(): void {
        // Code points, as the model counts a name's characters.
        const characters = Array.from(this.input.value);
        if (characters.length > this.model.maxLookNameLength)
            this.input.value = characters.slice(0, this.model.maxLookNameLength).join("");
        this.accept.disabled = !this.taken();
    }

    private taken(): boolean {
        const name = this.input.value.trim();
        return name !== "" && this.model.isLookName(name);
    }
}
