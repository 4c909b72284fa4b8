// The texts the pages show, taken from the programs' translations at build time: the pages' sources
// name each with tr("context", "source"), trAs("context", "source", "disambiguation") or
// trCount("context", "source", count) in literal strings, so that this finds them; a text some
// language lacks fails the build, as does a text of the pages' own ("Page") that lupdate would not keep.
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { messageKey, readLanguages } from "./translations.mjs";

const stringLiteral = String.raw`"((?:[^"\\]|\\.)*)"`;
const trCall = new RegExp(
    String.raw`\btr(As|Count)?\(\s*${stringLiteral}\s*,\s*${stringLiteral}(?:\s*,\s*${stringLiteral})?`,
    "g",
);

function sourceFiles(dir) {
    return readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? sourceFiles(path) : path.endsWith(".ts") ? [path] : [];
    });
}

function literal(text) {
    return JSON.parse(`"${text}"`);
}

// Every (context, source, disambiguation) the sources under the folders or in the files ask for.
export function textsAskedFor(places) {
    const asked = new Map();
    for (const file of places.flatMap((place) =>
        statSync(place).isDirectory() ? sourceFiles(place) : [place],
    ))
        for (const [, as, rawContext, rawSource, rawDisambiguation] of readFileSync(file, "utf8").matchAll(
            trCall,
        )) {
            const context = literal(rawContext),
                source = literal(rawSource);
            const disambiguation =
                as === "As" && rawDisambiguation !== undefined ? literal(rawDisambiguation) : "";
            asked.set(messageKey(context, source, disambiguation), { context, source, file });
        }
    return asked;
}

// The pages' own texts, as web/page_texts.h gives them to lupdate.
function pageTextsForLupdate(header) {
    const texts = new Set();
    const pattern = new RegExp(
        String.raw`QT_TRANSLATE_NOOP\(\s*${stringLiteral}\s*,\s*${stringLiteral}\s*\)`,
        "g",
    );
    for (const [, context, source] of readFileSync(header, "utf8").matchAll(pattern))
        texts.add(messageKey(literal(context), literal(source)));
    return texts;
}

// {languages: the language codes besides English, texts: {language: {key: translation}}} for the texts
// the sources (folders and files) ask for, or throws with every text that is missing somewhere.
export function pageTexts({ sources, translationsDir, pageTextsHeader }) {
    const asked = textsAskedFor(sources);
    const languages = readLanguages(translationsDir);
    const forLupdate = pageTextsForLupdate(pageTextsHeader);
    const problems = [];
    const texts = {};
    for (const [key, { context, source, file }] of asked) {
        if (context === "Page" && !forLupdate.has(key))
            problems.push(`${file}: "${source}" is not in ${pageTextsHeader}`);
        for (const [language, messages] of languages) {
            const translation = messages.get(key);
            if (translation === undefined) {
                problems.push(`${file}: "${context}" "${source}" has no ${language} translation`);
                continue;
            }
            (texts[language] ??= {})[key] = translation;
        }
    }
    if (problems.length) throw new Error(`Texts of the pages:\n${problems.join("\n")}`);
    return { languages: [...languages.keys()], texts };
}
