// The texts only the web pages show, for lupdate, which keeps them in translations/*.ts beside the
// windows' own (the pages take every text from there). Never compiled.
#pragma once

#define QT_TRANSLATE_NOOP(context, text) text

inline const char* const PageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "Nickname designer"),
    QT_TRANSLATE_NOOP("Page", "Colour code picker"),
    QT_TRANSLATE_NOOP("Page", "type a nickname, colour it, see it as the game shows it, and copy its code."),
    QT_TRANSLATE_NOOP("Page", "pick a colour and get its three-digit code."),
    QT_TRANSLATE_NOOP("Page", "Ctrl+Shift+V, or a paste into the code field, loads a nickname code."),
    QT_TRANSLATE_NOOP("Page", "The page could not start (%1). Check your connection and try again."),
    QT_TRANSLATE_NOOP("Page", "this browser has no WebAssembly"),
    QT_TRANSLATE_NOOP("Page", "Try again"),
    QT_TRANSLATE_NOOP("Page", "could not copy: %1"),
    QT_TRANSLATE_NOOP("Page", "Loading…"),
};
