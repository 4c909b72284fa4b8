// The model as the page runs it, compiled to WebAssembly: a few cases through the module, against the
// values the model's own tests hold, so that the page's build of the model answers as the desktop's.
import { expect, test } from "./fixtures";
import type createModel from "../../web/src/designer/designer_model";
import type { Design, DesignerModel } from "../../web/src/designer/designer_model";

test.beforeEach(async ({ page }) => {
    await page.goto("designer.html");
});

interface Row {
    what: string;
    run: string; // a function body over the module m and a fresh design d (the text "ab")
    expected: unknown;
}

// Each row is run in the page; the module measures every glyph as 10 pixels wide.
const rows: Row[] = [
    {
        what: "red then the default colour",
        run: "d.paintSymbol(1, 0x0000ff); return d.shown().code;",
        expected: "$F00a$gb",
    },
    {
        what: "a space keeps the run",
        run: "d.setText('a b', m.EditKind.Typing); d.paintSegment(1, 1, 0x0000ff); return d.shown().code;",
        expected: "$F00a b",
    },
    {
        what: "italic and bold codes",
        run: "d.setStyle(m.Style.Italic, true); d.setStyle(m.Style.Bold, true); return d.shown().code;",
        expected: "$i$wab",
    },
    {
        what: "a link before a bracket",
        run: "d.setText('[x]Name', m.EditKind.Typing); d.setStyle(m.Style.Link, true); return d.shown().code;",
        expected: "$l$g[x]Name",
    },
    {
        what: "a reset after the first symbol loads as the default colour",
        run: "d.load('$F00ab$zcd', m.LoadSource.Clipboard); return d.shown().code;",
        expected: "$F00ab$gcd",
    },
    {
        what: "a link's code loads",
        run: "return [d.load('https://example.org/zentik/designer.html#%24F00Red', m.LoadSource.Clipboard) === m.Change.Design, d.shown().code, d.shown().note];",
        expected: [true, "$F00Red", []],
    },
    {
        what: "a short colour is noted",
        run: "d.load('$F0x', m.LoadSource.Clipboard); const note = d.shown().note; return [d.shown().code, note.length, note[0].phrase === m.NotePhrase.ShortColor];",
        expected: ["$F00x", 1, true],
    },
    {
        what: "a text without a code loads nothing and says so",
        run: "return [d.load('', m.LoadSource.PastedText) === m.Change.Messages, d.shown().code, d.shown().note[0].phrase === m.NotePhrase.NoCodeInText];",
        expected: [true, "ab", true],
    },
    {
        what: "the rainbow fitted into 45",
        run: "d.setText('Rainbow nickname of thirty', m.EditKind.Typing); d.applyLook(0, true); return d.shown().code;",
        expected: "$F51Rain$gbow $4E3nickname $0BBof $77Fthirty",
    },
    {
        what: "a gradient fitted into 45",
        run: "d.setText('ZentikNickname!', m.EditKind.Typing); d.paintGradientStop(3, 0, 1, 0x0000ff, 0x0000ff, 0x00ffff); d.paintGradientStop(3, 0, 2, 0x0000ff, 0x00ffff, 0xff0000); d.paintGradientStop(3, 0, 3, 0x00ffff, 0xff0000, 0xff0000); const before = d.shown().code; d.fit(); return [before.length, d.shown().code];",
        expected: [75, "$F30Zen$F81ti$gk$EE3Nic$9A6kn$768a$44Bm$11Ee!"],
    },
    {
        what: "the link of a Cyrillic code",
        run: "return m.linkFragment('$F00Ник');",
        expected: "%24F00%D0%9D%D0%B8%D0%BA",
    },
    {
        what: "the link of a plain nickname",
        run: "return m.linkFragment('Ca$$h');",
        expected: "%24gCa%24%24h",
    },
    {
        what: "a picture's file name",
        run: "return [m.pictureFileName('<a>\"b\\\\c|d?e*\\t'), m.pictureFileName('con')];",
        expected: ["_a__b_c_d_e__.png", "con_.png"],
    },
    {
        what: "colour codes",
        run: "return [0xffffff, 0x0023c3fc, 0x00ddaaff, 0x0028befa].map((color) => m.colorCode(color));",
        expected: ["$FFF", "$FB2", "$FAD", "$FB2"],
    },
    {
        what: "a name holds 45 units, never half a pair",
        run: "return [m.holdNameEdit('', 'x'.repeat(44) + '\\u{1F600}', 46), m.holdNameEdit('x'.repeat(45), 'x'.repeat(46), 46)];",
        expected: [{ text: "x".repeat(44), cursor: 44 }, null],
    },
    {
        what: "undo takes a load back",
        run: "d.load('$F00Red', m.LoadSource.Clipboard); d.undo(); return [d.shown().code, d.shown().canRedo];",
        expected: ["ab", true],
    },
];

for (const row of rows)
    test(row.what, async ({ page }) => {
        const result = await page.evaluate(async (body) => {
            const module = (await import(`${location.origin}/designer_model.js`)) as {
                default: typeof createModel;
            };
            const m = await module.default();
            const d = new m.Design(() => 10, "ab");
            try {
                // eslint-disable-next-line @typescript-eslint/no-implied-eval -- a row's body is text: only text passes into the page
                const run = new Function("m", "d", body) as (m: DesignerModel, d: Design) => unknown;
                return run(m, d);
            } finally {
                d.delete();
            }
        }, row.run);
        expect(result).toEqual(row.expected);
    });
