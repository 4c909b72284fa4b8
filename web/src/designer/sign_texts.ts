// What the counter's line says of a sign, in the page's language, with the count where it has one.
import type { DesignerModel, Shown } from "./designer_model";
import { tr } from "../shared/texts";

export function signText(model: DesignerModel, shown: Shown): string {
    const s = model.Sign;
    switch (shown.sign) {
        case s.Fitted:
            return tr("designer::DesignerWindow", "Fitted in %1 (%2/%1)", model.codeLimit, shown.codeLength);
        case s.Brightened:
            return tr(
                "designer::DesignerWindow",
                "Brightened for the panel (%1/%2)",
                shown.codeLength,
                model.codeLimit,
            );
        case s.CodeCopied:
            return tr("designer::SharingActions", "Copied");
        case s.LinkCopied:
            return tr("designer::SharingActions", "Link copied");
        case s.PictureCopied:
            return tr("designer::SharingActions", "Picture copied");
        case s.PictureSaved:
            return tr("designer::SharingActions", "Saved: %1", shown.signDetail);
        default:
            return "";
    }
}
