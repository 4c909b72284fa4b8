// Reads the programs' translations (translations/*.ts, Qt Linguist's files, the one source of every text
// a user sees) for the pages: which languages there are, and each message's translation.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";

const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function unescapeXml(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
        return entities[name] ?? whole;
    });
}

function element(xml, name) {
    const found = xml.match(new RegExp(`<${name}(\\s[^>]*)?>([\\s\\S]*?)</${name}>`));
    return found ? { attributes: found[1] ?? "", text: unescapeXml(found[2]), inner: found[2] } : undefined;
}

// A translation's text, or for a message whose text depends on a count (numerus="yes") its forms, in the
// order Qt gives the language's plural forms.
function translationText(translation, numerus) {
    if (!numerus) return translation.text;
    return [...translation.inner.matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map(([, form]) =>
        unescapeXml(form),
    );
}

// The key a message is found by: its context, its source text and its disambiguation, as Qt's
// translate() takes them.
export function messageKey(context, source, disambiguation = "") {
    return `${context}\u0004${source}\u0004${disambiguation}`;
}

// The messages of one .ts file: key -> translation (its forms for a count's), leaving out those without a
// finished translation.
export function readTranslationFile(path) {
    const xml = readFileSync(path, "utf8");
    const messages = new Map();
    for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = element(context, "name").text;
        for (const [, attributes, message] of context.matchAll(/<message(\s[^>]*)?>([\s\S]*?)<\/message>/g)) {
            const translation = element(message, "translation");
            if (!translation || /type="(unfinished|vanished|obsolete)"/.test(translation.attributes))
                continue;
            const comment = element(message, "comment")?.text ?? "";
            const numerus = /numerus="yes"/.test(attributes ?? "");
            messages.set(
                messageKey(name, element(message, "source").text, comment),
                translationText(translation, numerus),
            );
        }
    }
    return messages;
}

// The languages the programs speak besides English, as the designer's translations name them ("ru",
// "pt_BR"), each with its messages from both programs' files.
export function readLanguages(translationsDir) {
    const languages = new Map();
    for (const file of readdirSync(translationsDir).sort()) {
        const found = file.match(/^(zentik2?)_([a-zA-Z_]+)\.ts$/);
        if (!found) continue;
        const messages = languages.get(found[2]) ?? new Map();
        for (const [key, text] of readTranslationFile(join(translationsDir, file))) messages.set(key, text);
        languages.set(found[2], messages);
    }
    return languages;
}
