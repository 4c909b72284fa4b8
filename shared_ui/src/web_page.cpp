#include "shared_ui/web_page.h"

#include <QWidget>

#ifdef Q_OS_WASM
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include <emscripten/val.h>
#endif

namespace shared_ui {

#ifdef Q_OS_WASM

namespace {

void centre(QWidget& window) {
    const QRect page = window.screen()->availableGeometry();
    // A window taller than the page keeps its top on it.
    window.move(page.left() + (page.width() - window.width()) / 2,
                page.top() + std::max(0, (page.height() - window.height()) / 2));
}

} // namespace

void showMainWindow(QWidget& window) {
    // No title bar: its buttons would close or move the page's one window.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    centre(window);
    QObject::connect(window.screen(), &QScreen::availableGeometryChanged, &window,
                     [&window] { centre(window); });
    // A page would show it full-screen; it keeps its designed size.
    window.showNormal();
}

void registerCarriedFonts() {
    const QDir fonts(":/fonts/carried");
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

bool canReadClipboardAtWill() {
    return false;
}

bool pasteWasMeantToLoadCode() {
    // The page's script notes Shift on every Ctrl+V before the browser turns it into a paste.
    emscripten::val window = emscripten::val::global("window");
    const emscripten::val noted = window["zentikPasteLoadsCode"];
    window.set("zentikPasteLoadsCode", false);
    return noted.isTrue();
}

#else

void showMainWindow(QWidget& window) {
    window.show();
}

void registerCarriedFonts() {}

bool canReadClipboardAtWill() {
    return true;
}

bool pasteWasMeantToLoadCode() {
    return false;
}

#endif

} // namespace shared_ui
