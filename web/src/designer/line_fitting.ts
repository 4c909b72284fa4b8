// What the note and the readability line share: each stands on one line, or on two in a smaller face
// where one cannot hold it, and chooses again whenever its width changes. A page opened from a link
// shows its first design while the controls are still hidden, which measures nothing, and a window
// widened or narrowed, or a zoom, moves the room; the first showing is a change of width too.

// Tries one line, then two (the element's data-lines, which its CSS turns into a place and a face);
// says whether what shows fits in the one it settled on.
export function chooseLines(element: HTMLElement, shown: HTMLElement = element): boolean {
    for (const lines of ["one", "two"]) {
        element.dataset.lines = lines;
        if (shown.scrollHeight <= shown.clientHeight + 1) return true;
    }
    return false;
}

// Calls fit whenever the element's width changes.
export function refitOnResize(element: HTMLElement, fit: () => void): void {
    let width = element.clientWidth;
    new ResizeObserver(() => {
        if (element.clientWidth === width) return;
        width = element.clientWidth;
        fit();
    }).observe(element);
}
