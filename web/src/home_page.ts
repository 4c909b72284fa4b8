// The site's first page, in the browser's language.
import { byId } from "./shared/dom";
import { chooseLanguage, tr } from "./shared/texts";

chooseLanguage();
byId("designer-link").textContent = tr("Page", "Nickname designer");
byId("designer-line").textContent = tr(
    "Page",
    "type a nickname, colour it, see it as the game shows it, and copy its code.",
);
byId("picker-link").textContent = tr("Page", "Colour code picker");
byId("picker-line").textContent = tr("Page", "pick a colour and get its three-digit code.");
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("service_worker.js").catch(() => undefined);
