// My looks between the page and the browser: the store the model keeps them in (the browser's storage,
// its failures in the page's words), and the looks file a player downloads or chooses to import.
import type { PageLooksStore } from "./designer_model";
import { LooksStorage, type LooksProblem } from "./looks_storage";
import { tr } from "../shared/texts";

function problemText(problem: LooksProblem["problem"]): string {
    return problem === "full"
        ? tr("Page", "the browser's storage is full")
        : tr("Page", "the browser's storage is switched off");
}

// The model's store over the browser's: a write is an update whose change is the text the model chose
// (the model read the value in the same turn).
export function pageLooksStore(storage: LooksStorage): PageLooksStore {
    return {
        read() {
            const read = storage.read();
            return "value" in read ? read : { problem: problemText(read.problem) };
        },
        write(text) {
            const written = storage.update(() => text);
            return "written" in written ? written : { problem: problemText(written.problem) };
        },
        setAside() {
            const aside = storage.setAside();
            return "key" in aside ? aside : { problem: problemText(aside.problem) };
        },
    };
}

export const LooksFileName = "my-looks.json";

// Downloads the looks file's text.
export function downloadLooks(text: string): void {
    const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = LooksFileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

export type ChosenFile = { text: string } | { unreadable: true };

// Asks for a looks file and reads at most limit bytes and one more of it, which is enough for the model
// to know a file too big; done hears its text, or that it could not be read, and nothing when no file
// was chosen.
export function chooseLooksFile(limit: number, done: (file: ChosenFile) => void): void {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.hidden = true;
    input.addEventListener("change", () => {
        const file = input.files?.item(0);
        input.remove();
        if (!file) return;
        file.slice(0, limit + 1)
            .text()
            .then(
                (text) => done({ text }),
                () => done({ unreadable: true }),
            );
    });
    input.addEventListener("cancel", () => input.remove());
    document.body.append(input);
    input.click();
}
