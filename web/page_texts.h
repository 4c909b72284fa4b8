// The texts only the web pages show, for lupdate, which keeps them in translations/*.ts beside the
// windows' own (the pages take every text from there). Never compiled.
#pragma once

#define QT_TRANSLATE_NOOP(context, text) text

inline const char* const PageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "Nickname designer"),
    QT_TRANSLATE_NOOP("Page", "Colour code picker"),
    QT_TRANSLATE_NOOP("Page", "type a nickname, colour it, see it as the game shows it, and copy its code."),
    QT_TRANSLATE_NOOP("Page", "pick a colour and get its three-digit code."),
    //: %1: the key that loads a code, such as Ctrl+Shift+V
    QT_TRANSLATE_NOOP("Page", "%1, or a paste into the code field, loads a nickname code."),
    QT_TRANSLATE_NOOP("Page", "The page could not start (%1). Check your connection and try again."),
    QT_TRANSLATE_NOOP("Page", "this browser has no WebAssembly"),
    QT_TRANSLATE_NOOP("Page", "Try again"),
    QT_TRANSLATE_NOOP("Page", "could not copy: %1"),
    QT_TRANSLATE_NOOP("Page", "The “%1” button loads a code from the clipboard."),
    QT_TRANSLATE_NOOP("Page", "looks like a nickname code: the “%1” button loads it"),
    QT_TRANSLATE_NOOP("Page", "Paste the nickname code here"),
    QT_TRANSLATE_NOOP("Page", "Load"),
    QT_TRANSLATE_NOOP("Page", "Cancel"),
    QT_TRANSLATE_NOOP("Page", "the text holds no nickname code"),
    //: For a finger: the line on letters hard to read on the panel (%1), then those letters (%2)
    QT_TRANSLATE_NOOP("Page", "%1: %2"),
    QT_TRANSLATE_NOOP("Page", "Loading…"),
    // The lines of the picker's card of formatting codes: each code (%1: $i, $L, $s, $w, $n, $m, $g, $o,
    // $z, $t, $$ in turn) and what it does.
    QT_TRANSLATE_NOOP("Page", "%1: italic"),
    QT_TRANSLATE_NOOP("Page", "%1: link"),
    QT_TRANSLATE_NOOP("Page", "%1: semi-transparent"),
    QT_TRANSLATE_NOOP("Page", "%1: stretched"),
    QT_TRANSLATE_NOOP("Page", "%1: narrow"),
    //: Of the letters' width: neither stretched nor narrow.
    QT_TRANSLATE_NOOP("Page", "%1: normal"),
    QT_TRANSLATE_NOOP("Page", "%1: default colour"),
    QT_TRANSLATE_NOOP("Page", "%1: semi-bold"),
    QT_TRANSLATE_NOOP("Page", "%1: reset all"),
    QT_TRANSLATE_NOOP("Page", "%1: all letters capital"),
    QT_TRANSLATE_NOOP("Page", "%1: write a dollar sign"),
    //: The Ctrl key, as the language's keyboards print it, in the page's keys ("Ctrl+Shift+F")
    QT_TRANSLATE_NOOP("Page", "Ctrl"),
    //: The Shift key, as the language's keyboards print it, in the page's keys ("Ctrl+Shift+F")
    QT_TRANSLATE_NOOP("Page", "Shift"),
    // The look editor.
    QT_TRANSLATE_NOOP("Page", "Colour of stop %1"),
    // Why the page's note says the player's looks cannot be kept.
    QT_TRANSLATE_NOOP("Page", "the browser's storage is switched off"),
    QT_TRANSLATE_NOOP("Page", "the browser's storage is full"),
};
