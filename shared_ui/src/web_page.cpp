#include "shared_ui/web_page.h"

#include <QWidget>

#ifdef Q_OS_WASM
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include <emscripten/bind.h>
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

struct PasteTaker {
    QPointer<QObject> owner;
    PasteHandler handler;
};

PasteTaker& pasteTaker() {
    static PasteTaker taker;
    return taker;
}

// Called by the page's script for each paste, before Qt's own handling: true when the program took it.
bool pasted(const std::string& text, bool meantToLoadCode) {
    const PasteTaker& taker = pasteTaker();
    return taker.owner && taker.handler && taker.handler(QString::fromStdString(text), meantToLoadCode);
}

} // namespace

EMSCRIPTEN_BINDINGS(zentik_page) {
    emscripten::function("zentikPaste", &pasted);
}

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

bool canReadScreen() {
    return false;
}

void takePagePastes(QObject* owner, PasteHandler handler) {
    pasteTaker() = {owner, std::move(handler)};
}

void offerDownload(const QByteArray& data, const QString& fileName) {
    using emscripten::val;
    const val bytes(emscripten::typed_memory_view(static_cast<std::size_t>(data.size()),
                                                  reinterpret_cast<const unsigned char*>(data.constData())));
    val parts = val::array();
    parts.call<void>("push", val::global("Uint8Array").new_(bytes)); // a copy the page keeps
    const val blob = val::global("Blob").new_(parts);
    const val url = val::global("URL").call<val>("createObjectURL", blob);
    val link = val::global("document").call<val>("createElement", std::string("a"));
    link.set("href", url);
    link.set("download", fileName.toStdString());
    link.call<void>("click");
    val::global("URL").call<void>("revokeObjectURL", url);
}

#else

void showMainWindow(QWidget& window) {
    window.show();
}

void registerCarriedFonts() {}

bool canReadClipboardAtWill() {
    return true;
}

bool canReadScreen() {
    return true;
}

void takePagePastes(QObject*, PasteHandler) {}

void offerDownload(const QByteArray&, const QString&) {}

#endif

} // namespace shared_ui
