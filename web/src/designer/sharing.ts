// Taking the design out of the page: its code, its link and its picture to the clipboard, the picture
// as a download. Each says on the counter's line what it did, and only once it did it.
import type { Design, DesignerModel } from "./designer_model";
import type { PreviewCanvas } from "./preview_canvas";
import { tr } from "../shared/texts";

export class Sharing {
    // What was done ("Copied"), or what failed, in the browser's words.
    onDone: (sign: string) => void = () => {};
    onFailed: (error: string) => void = () => {};

    constructor(private readonly model: DesignerModel, private readonly design: Design, private readonly preview: PreviewCanvas) {}

    // The page's address with the design in its fragment.
    link(): string {
        return `${location.href.split("#")[0]}#${this.model.linkFragment(this.design.code())}`;
    }

    copyCode(): void {
        const code = this.design.code();
        if (code) this.copyText(code, tr("designer::SharingActions", "Copied"));
    }

    copyLink(): void {
        this.copyText(this.link(), tr("designer::SharingActions", "Link copied"));
    }

    copyPicture(): void {
        const picture = this.preview.panelPicture();
        navigator.clipboard
            .write([new ClipboardItem({ "image/png": picture })])
            .then(() => this.onDone(tr("designer::SharingActions", "Picture copied")), (error) => this.failed(error));
    }

    // A page writes no files: the browser downloads the picture, or asks where, as it is set to.
    savePicture(): void {
        const name = this.model.pictureFileName(this.design.text());
        this.preview.panelPicture().then((picture) => {
            const address = URL.createObjectURL(picture);
            const link = document.createElement("a");
            link.href = address;
            link.download = name;
            link.click();
            setTimeout(() => URL.revokeObjectURL(address), 60_000);
            this.onDone(tr("designer::SharingActions", "Saved: %1", name));
        }, (error) => this.failed(error));
    }

    private copyText(text: string, sign: string): void {
        navigator.clipboard.writeText(text).then(
            () => this.onDone(sign),
            (error) => {
                // Where the browser keeps its clipboard API from the page, the older way may still copy.
                if (copyByCommand(text)) this.onDone(sign);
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
        copied = document.execCommand("copy");
    } finally {
        field.remove();
        if (focused instanceof HTMLElement) focused.focus();
    }
    return copied;
}
