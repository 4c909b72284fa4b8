// What a program does differently as a web page (WebAssembly in a browser). Elsewhere each of these does
// what a desktop program does, so that the windows keep one code path.
#pragma once

#include <functional>

class QByteArray;
class QObject;
class QString;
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

// Whether the program may read the colours on the screen: not in a page, which a browser never lets see
// them, so that the colour dialog leaves out its screen colour picker there.
bool canReadScreen();

// A paste a page is handed: its text, and whether it came by Ctrl+Shift+V, which a browser passes on as a
// plain paste. The handler says whether it took the paste; one it leaves goes on to Qt as a paste does.
using PasteHandler = std::function<bool(const QString& text, bool meantToLoadCode)>;

// In a page, gives the handler every paste the page is handed while the owner lives, before Qt sees it
// (Qt's own handling of a paste cannot tell the two keys apart). Nothing elsewhere, where pastes come as
// Qt's key events.
void takePagePastes(QObject* owner, PasteHandler handler);

// In a page, hands the data to the browser as a download of that name; a page writes no files. Nothing
// elsewhere.
void offerDownload(const QByteArray& data, const QString& fileName);

// The page's address as the browser shows it, fragment ("#…") included; empty elsewhere.
QString pageAddress();

// In a page, gives the handler the page's address whenever its fragment changes without a reload (the
// player edited the address, or followed a link to the same page), while the owner lives. Nothing
// elsewhere.
using AddressHandler = std::function<void(const QString& address)>;
void followPageAddress(QObject* owner, AddressHandler handler);

// In a page, makes the fragment of the page's address this one (none for an empty one) without a step
// of the browser's history, so that a reload or a bookmark keeps it; nothing elsewhere.
void showPageAddressFragment(const QString& fragment);

} // namespace shared_ui
