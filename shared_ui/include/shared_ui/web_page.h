// What a program does differently as a web page (WebAssembly in a browser). Elsewhere each of these does
// what a desktop program does, so that the windows keep one code path.
#pragma once

class QWidget;

namespace shared_ui {

// Shows the program's one window: on the desktop as designed; in a page without a frame, centred in
// the page and kept there as the page changes size.
void showMainWindow(QWidget& window);

// Registers the fonts a page carries in its resources (":/fonts/"), since a page sees no system fonts;
// nothing elsewhere.
void registerCarriedFonts();

// Whether the program may read the clipboard whenever it likes: not in a page, which the browser hands
// the clipboard only with a paste (Ctrl+V), so that menu entries that would read it are left out there.
bool canReadClipboardAtWill();

// Whether the paste the page was just handed came by Ctrl+Shift+V, which a browser passes on as a plain
// Ctrl+V; it asks once. Always false elsewhere, where Ctrl+Shift+V arrives as itself.
bool pasteWasMeantToLoadCode();

} // namespace shared_ui
