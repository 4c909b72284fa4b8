// The counter under the preview: the code's length against the limit, or for a moment what was just
// done ("Copied").
import { tr } from "../shared/texts";

const SignMs = 2000;

export class CounterLine {
    private count = "";
    private signTimer: number | undefined;

    constructor(private readonly element: HTMLElement, private readonly limit: number) {
        element.title = tr("designer::CounterLine", "Length of the nickname code");
    }

    showCount(codeLength: number, overLimit: boolean): void {
        this.count = overLimit
            ? tr("designer::CounterLine", "Warning! Character limit exceeded (%1/%2)", codeLength, this.limit)
            : tr("designer::CounterLine", "Character limit (%1/%2)", codeLength, this.limit);
        if (this.signTimer === undefined && this.element.textContent !== this.count) this.element.textContent = this.count;
    }

    showSign(sign: string): void {
        window.clearTimeout(this.signTimer);
        this.element.textContent = sign;
        this.signTimer = window.setTimeout(() => {
            this.signTimer = undefined;
            this.element.textContent = this.count;
        }, SignMs);
    }
}
