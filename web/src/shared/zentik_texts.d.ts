// The pages' texts, generated at build time from translations/*.ts.
declare module "zentik:texts" {
    // The languages besides English, as the translations name them ("ru", "pt_BR").
    export const languages: string[];
    // Per language: a JSON text of the translation of each text the page asks for, by context, source and
    // disambiguation.
    export const texts: Partial<Record<string, string>>;
}
