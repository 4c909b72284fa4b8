// Taking the design out of the page: its code, its link and its picture to the clipboard, the picture
// as a download. Each says on the counter's line what it did, and only once it did it.
import type { Design, DesignerModel, Sign } from "./designer_model";
import type { PreviewCanvas } from "./preview_canvas";

export class Sharing {
    // What was done (a sign, the file name of a saved picture), or what failed, in the browser's words.
    onDone: (sign: Sign, detail: string) => void = () => {};
    onFailed: (error: string) => void = () => {};

    constructor(
        private readonly model: DesignerModel,
        private readonly design: Design,
        private readonly preview: PreviewCanvas,
    ) {}

    // The page's address with the design in its fragment.
    link(): string {
        return `${location.href.split("#")[0]}#${this.model.linkFragment(this.design.shown().code)}`;
    }

    copyCode(): void {
        const code = this.design.shown().code;
        if (code) this.copyText(code, this.model.Sign.CodeCopied);
    }

    copyLink(): void {
        this.copyText(this.link(), this.model.Sign.LinkCopied);
    }

    // A look's link: the page's address with the look's fragment.
    copyLookLink(fragment: string): void {
        if (fragment) this.copyText(`${location.href.split("#")[0]}#${fragment}`, this.model.Sign.LinkCopied);
    }

    copyPicture(): void {
        const picture = this.preview.panelPicture();
        navigator.clipboard.write([new ClipboardItem({ "image/png": picture })]).then(
            () => this.onDone(this.model.Sign.PictureCopied, ""),
            (error: unknown) => this.failed(error),
        );
    }

    // A page writes no files: the browser downloads the picture, or asks where, as it is set to.
    savePicture(): void {
        const name = this.model.pictureFileName(this.design.shown().text);
        this.preview.panelPicture().then(
            (picture) => {
                const address = URL.createObjectURL(picture);
                const link = document.createElement("a");
                link.href = address;
                link.download = name;
                link.click();
                setTimeout(() => URL.revokeObjectURL(address), 60_000);
                this.onDone(this.model.Sign.PictureSaved, name);
            },
            (error: unknown) => this.failed(error),
        );
    }

    private copyText(text: string, sign: Sign): void {
        navigator.clipboard.writeText(text).then(
            () => this.onDone(sign, ""),
            (error: unknown) => {
                // Where the browser keeps its clipboard API from the page, the older way may still copy.
                if (copyByCommand(text)) this.onDone(sign, "");
                else this.failed(error);
            },
        );
    }

    private failed(error: unknown): void {
        this.onFailed(error instanceof Error ? error.message : String(error));
    }
}

function copyByCommand(text: string): boolean {
    const focused = document.activeElement;
    const field = document.createElement("textarea");
    field.value = text;
    field.setAttribute("readonly", "");
    field.style.position = "fixed";
    field.style.opacity = "0";
    document.body.append(field);
    field.select();
    let copied = false;
    try {
        // eslint-disable-next-line @typescript-eslint/no-deprecated -- the fallback where the clipboard API is refused
        copied = document.execCommand("copy");
    } finally {
        field.remove();
        if (focused instanceof HTMLElement) focused.focus();
    }
    return copied;
}
