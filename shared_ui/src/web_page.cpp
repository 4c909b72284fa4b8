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

// What the page's script calls a handler for, while its owner lives.
template <typename Handler> struct PageListener {
    QPointer<QObject> owner;
    Handler handler;

    bool listening() const { return owner && handler; }
};

PageListener<PasteHandler>& pasteTaker() {
    static PageListener<PasteHandler> taker;
    return taker;
}

PageListener<AddressHandler>& addressFollower() {
    static PageListener<AddressHandler> follower;
    return follower;
}

// Called by the page's script for each paste, before Qt's own handling: true when the program took it.
bool pasted(const std::string& text, bool meantToLoadCode) {
    const auto& taker = pasteTaker();
    return taker.listening() && taker.handler(QString::fromStdString(text), meantToLoadCode);
}

// Called by the page's script when the fragment of the page's address changed without a reload.
void addressChanged(const std::string& address) {
    const auto& follower = addressFollower();
    if (follower.listening())
        follower.handler(QString::fromStdString(address));
}

} // namespace

EMSCRIPTEN_BINDINGS(zentik_page) {
    emscripten::function("zentikPaste", &pasted);
    emscripten::function("zentikAddressChanged", &addressChanged);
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

QString pageAddress() {
    return QString::fromStdString(emscripten::val::global("location")["href"].as<std::string>());
}

void followPageAddress(QObject* owner, AddressHandler handler) {
    addressFollower() = {owner, std::move(handler)};
}

void showPageAddressFragment(const QString& fragment) {
    using emscripten::val;
    const val location = val::global("location");
    const std::string bare = location["pathname"].as<std::string>() + location["search"].as<std::string>();
    const std::string address = fragment.isEmpty() ? bare : bare + "#" + fragment.toStdString();
    val::global("history").call<void>("replaceState", val::global("history")["state"], std::string(),
                                      address);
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

QString pageAddress() {
    return {};
}

void followPageAddress(QObject*, AddressHandler) {}

void showPageAddressFragment(const QString&) {}

#endif

} // namespace shared_ui
