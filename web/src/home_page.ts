// The site's first page, in the browser's language.
import { chooseLanguage, tr } from "./shared/texts";

chooseLanguage();
document.getElementById("designer-link")!.textContent = tr("Page", "Nickname designer");
document.getElementById("designer-line")!.textContent = tr(
    "Page",
    "type a nickname, colour it, see it as the game shows it, and copy its code.",
);
document.getElementById("picker-link")!.textContent = tr("Page", "Colour code picker");
document.getElementById("picker-line")!.textContent = tr(
    "Page",
    "pick a colour and get its three-digit code.",
);
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("service_worker.js").catch(() => undefined);
