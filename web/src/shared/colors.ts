// Colours as the model keeps them (0x00BBGGRR) and as the page writes them ("#rrggbb").

export function cssColor(color: number): string {
    const red = color & 0xff,
        green = (color >> 8) & 0xff,
        blue = (color >> 16) & 0xff;
    return `#${((red << 16) | (green << 8) | blue).toString(16).padStart(6, "0")}`;
}

// The colour a colour input gives ("#rrggbb"), laid out 0x00BBGGRR.
export function modelColor(css: string): number {
    const rgb = parseInt(css.slice(1), 16);
    return ((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16);
}

// Whether black shows better than white on the colour (by its luminance).
export function isLight(color: number): boolean {
    const linear = (component: number) => {
        const c = component / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    const luminance =
        0.2126 * linear(color & 0xff) +
        0.7152 * linear((color >> 8) & 0xff) +
        0.0722 * linear((color >> 16) & 0xff);
    return luminance > 0.18;
}
