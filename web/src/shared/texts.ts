// The page's language and its texts. The texts come from the programs' translations (built into
// "zentik:texts"); a page names each text by a call of tr(), trAs() or trCount() with literal strings.
import { languages, texts } from "zentik:texts";

// A text, or the forms of one that counts something, in the order Qt gives the language's plural forms.
let current: Record<string, string | string[]> | undefined;
let currentCode = "en";

// The language of the first preferred language the programs speak, by its primary subtag ("pt-PT" is
// Brazilian Portuguese, "uk-UA" Ukrainian); English when they speak none of them.
export function languageFor(preferred: readonly string[]): string {
    for (const tag of preferred) {
        const subtag = tag.split(/[-_]/)[0].toLowerCase();
        if (subtag === "en") return "en";
        const found = languages.find((language) => language.split("_")[0].toLowerCase() === subtag);
        if (found) return found;
    }
    return "en";
}

// Chooses the page's language from the browser's preferred ones and marks the document with it.
export function chooseLanguage(
    preferred: readonly string[] = navigator.languages.length > 0
        ? navigator.languages
        : [navigator.language],
): string {
    currentCode = languageFor(preferred);
    const translations = texts[currentCode];
    current =
        translations === undefined
            ? undefined
            : (JSON.parse(translations) as Record<string, string | string[]>);
    document.documentElement.lang = currentCode.replace("_", "-");
    return currentCode;
}

export function language(): string {
    return currentCode;
}

// The text in the page's language, its "%1", "%2"… replaced by the arguments, as Qt's arg() does.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
    return trAs(context, source, "", ...args);
}

// The same for a text the programs tell apart from another of the same words by a disambiguation.
export function trAs(
    context: string,
    source: string,
    disambiguation: string,
    ...args: (string | number)[]
): string {
    const text = current?.[`${context}\u0004${source}\u0004${disambiguation}`];
    return withArguments(typeof text === "string" ? text : source, args);
}

// A text that counts something, as Qt's tr() with a count: the language's form for the count, its "%n"
// the count, its "%1"… the arguments.
export function trCount(
    context: string,
    source: string,
    count: number,
    ...args: (string | number)[]
): string {
    const forms = current?.[`${context}\u0004${source}\u0004`];
    const form = Array.isArray(forms) ? forms[Math.min(pluralForm(count), forms.length - 1)] : source;
    return withArguments(form.replace(/%n/g, String(count)), args);
}

// Qt's forms follow the language's plural categories in the order the Unicode plural rules list them
// (one, few, many, other); a category past the translation's forms (Czech's "other", which Qt writes as
// its third) takes the last.
function pluralForm(count: number): number {
    const rules = new Intl.PluralRules(currentCode.replace("_", "-"));
    const categories = rules.resolvedOptions().pluralCategories;
    const order = ["zero", "one", "two", "few", "many", "other"].filter((category) =>
        categories.includes(category as Intl.LDMLPluralRule),
    );
    return Math.max(0, order.indexOf(rules.select(count)));
}

function withArguments(text: string, args: (string | number)[]): string {
    return text.replace(/%([1-9])/g, (whole, n: string) => {
        const arg = args.at(Number(n) - 1);
        return arg === undefined ? whole : String(arg);
    });
}
