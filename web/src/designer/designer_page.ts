// The designer's page: its texts, the model, the preview's first font, then the view, which opens the
// design the address holds.
import createModel from "./designer_model.js";
import type { DesignerModel } from "./designer_model";
import { DesignerView, FingerLayout } from "./designer_view";
import { loadCodeLine } from "./load_code";
import { PreviewFonts } from "./preview_fonts";
import { markShown, startPage, withModel } from "../shared/page_start";
import { byId, element } from "../shared/dom";
import { language, tr } from "../shared/texts";

// How long the page waits for the preview's font before it measures with what it has (it measures again
// when the font comes).
const FontWaitMs = 3000;

// A moment for the browser between the steps of the start, so that none holds the page up for long.
function nextTask(): Promise<void> {
    return new Promise((done) => setTimeout(done));
}

startPage(() => ({
    manifest: "designer",
    title: `${tr("Page", "Nickname designer")} — Zentik`,
    heading: tr("Page", "Nickname designer"),
    line: (line) => {
        const picker = element("a", { href: "picker.html" }, tr("Page", "Colour code picker"));
        const finger = matchMedia(FingerLayout);
        const show = () => line.replaceChildren(loadCodeLine(finger.matches), " ", picker);
        show();
        finger.addEventListener("change", show);
    },
}));
// Over the picture until the design shows.
byId("loading").textContent = tr("Page", "Loading…");

void withModel(
    () => createModel(),
    async (model: DesignerModel) => {
        await nextTask();
        const fonts = new PreviewFonts(model, model.previewFontPixelSize);
        const start = language() === "ru" ? model.startNickname : model.englishStartNickname;
        const firstFont = fonts.font({
            face: model.FontFace.ArialUnicodeMS.value,
            bold: false,
            italic: false,
        });
        // A font that cannot be had leaves the system's in its place.
        const fontLoaded = fonts.load(firstFont, start).catch(() => undefined);
        await Promise.race([fontLoaded, new Promise((done) => setTimeout(done, FontWaitMs))]);
        const view = new DesignerView(model, new model.Design(fonts.measure, start), fonts);
        view.start(location.href);
        markShown();
        view.takeFirstFocus();
        // The first frame with the controls and the preview, for the page's measurements.
        requestAnimationFrame(() => setTimeout(() => performance.mark("designer-shown")));
    },
);
