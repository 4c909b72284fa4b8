/*
 * Offers the ways to take a design out of the window: its code, a link or a picture on the
 * clipboard, and a picture in a file. The constructor creates the window's actions and hangs the
 * picture and link actions on the preview's context menu as well. Each action that succeeds emits
 * done with a sign, which signText puts into words; a picture that cannot be written emits
 * saveFailed instead. Saving asks for its path through m_chooseSaveFile, which is the file dialog
 * unless setSaveFileChooser replaces it.
 */
#include "designer/sharing_actions.h"

#include "designer/file_dialog.h"

#include "designer/preview_view.h"
#include "designer/shortcuts.h"
#include "designer/window_action.h"
#include "model/design_link.h"
#include "model/picture_name.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

namespace designer {
namespace {

// Two overlapping sheets, the usual sign for copying, drawn at the screen's density.
QIcon copyIcon(qreal density) {
    // The pixmap has 16 x 16 units times the density, so 32 x 32 pixels at density 2, while the
    // drawing below stays in the 16-unit coordinates.
    QPixmap pixmap(QSize(16, 16) * density);
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 160, 160), 1.2));
    painter.setBrush(QColor(20, 20, 20));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 8, 9), 1.5, 1.5);
    // Drawn second, its opaque fill covers the part of the first sheet it overlaps.
    painter.drawRoundedRect(QRectF(5.5, 5.5, 8, 9), 1.5, 1.5);
    return QIcon(pixmap);
}

// The address a link to the design begins with: the designer's page of the site the build names.
QString linkAddress() {
    QString site = QStringLiteral(ZENTIK_SITE_URL);
    if (site.isEmpty())
        return {};
    // The slash is added only when the site lacks one, so both spellings lead to the same address.
    return site + (site.endsWith('/') ? "" : "/") + "designer.html";
}

// Writes the picture as a PNG file in one piece: a failed write leaves what stood at the path as it was.
// The error, in the system's words, or empty when it was written.
QString writePicture(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // A failure of the file itself explains more than the writer's error, which is left for
        // failures of the encoding. The text is taken before cancelWriting, which sets an error of
        // its own.
        const QString error =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return error;
    }
    // Only commit puts the finished file at the path, so an error that appears this late still has
    // to be reported.
    return file.commit() ? QString() : file.errorString();
}

} // namespace

SharingActions::SharingActions(const model::NickDesign& design, QWidget* window, PreviewView* preview)
    : QObject(window), m_design(design), m_window(window), m_preview(preview) {
    createCopyCodeAction();
    createPictureActions();
    createCopyLinkAction();
}

void SharingActions::createCopyCodeAction() {
    m_copyCodeAction = addWindowAction(m_window, tr("Copy code"), "copyCodeAction", shortcuts::CopyCode);
    m_copyCodeAction->setIcon(copyIcon(m_window->devicePixelRatioF()));
    // The shortcut is read back from the action, so the tip names the one really set.
    m_copyCodeAction->setToolTip(tr("Copy the code (%1)").arg(shortcuts::text(m_copyCodeAction->shortcut())));
    connect(m_copyCodeAction, &QAction::triggered, this, &SharingActions::copyCode);
}

void SharingActions::createPictureActions() {
    m_copyPictureAction =
        addWindowAction(m_window, tr("Copy picture"), "copyPictureAction", shortcuts::CopyPicture);
    m_copyPictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_copyPictureAction, &QAction::triggered, this, [this] {
        QApplication::clipboard()->setImage(m_preview->panelPicture());
        emit done(model::Sign::PictureCopied, {});
    });
    m_savePictureAction =
        addWindowAction(m_window, tr("Save picture…"), "savePictureAction", shortcuts::savePicture());
    m_savePictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_savePictureAction, &QAction::triggered, this, &SharingActions::savePicture);
    // The path is handed to a callback rather than returned, so a chooser may answer at once or
    // after savePicture has ended.
    m_chooseSaveFile = [this](const QString& suggested, ChosenPath chosen) {
        openSaveDialog(suggested, std::move(chosen));
    };
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // popup returns while the menu is still open, so the menu lives on the heap and deletes
        // itself on closing. Adding an action does not give the menu ownership of it, so the
        // actions outlive each menu.
        auto* menu = new QMenu(m_preview);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(m_savePictureAction);
        menu->addAction(m_copyPictureAction);
        // Without a site address there is no link action to add.
        if (m_copyLinkAction)
            menu->addAction(m_copyLinkAction);
        menu->popup(m_preview->mapToGlobal(position));
    });
}

void SharingActions::createCopyLinkAction() {
    m_linkAddress = linkAddress();
    if (m_linkAddress.isEmpty())
        return;
    m_copyLinkAction = addWindowAction(m_window, tr("Copy link"), "copyLinkAction", shortcuts::CopyLink);
    m_copyLinkAction->setShortcutVisibleInContextMenu(true);
    connect(m_copyLinkAction, &QAction::triggered, this, [this] {
        // An empty design needs no check here, unlike in copyCode: its fragment is "$g", encoded
        // as "%24g", which still opens as an empty name.
        const std::string fragment = model::LinkFragment(m_design.Code());
        QApplication::clipboard()->setText(m_linkAddress + '#' + QString::fromStdString(fragment));
        emit done(model::Sign::LinkCopied, {});
    });
}

void SharingActions::setSaveFileChooser(SaveFileChooser chooser) {
    // Wraps a chooser that returns its path directly into the callback form; an empty path counts
    // as cancelled.
    m_chooseSaveFile = [this, chooser = std::move(chooser)](const QString& suggested, ChosenPath chosen) {
        chosen(chooser(m_window, suggested));
    };
}

// A QFileDialog is set up for opening by default, so the setup function switches it to saving.
void SharingActions::openSaveDialog(const QString& suggested, ChosenPath chosen) {
    openFileDialog(
        m_window, tr("Save picture"), suggested, tr("PNG pictures (*.png)"),
        [](QFileDialog* dialog) { dialog->setAcceptMode(QFileDialog::AcceptSave); }, this, std::move(chosen));
}

void SharingActions::savePicture() {
    // The picture as the preview shows it now, whatever happens while the user chooses.
    const QImage picture = m_preview->panelPicture();
    const QString name = QString::fromStdU16String(model::PictureFileName(m_design.Text()));
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures folder may be unknown to the system or not exist on disk; the dialog then
    // starts in the home folder.
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    // The picture is captured by value, as the callback may run when this method's locals are
    // gone. QImage shares its pixels, so the copy is cheap.
    m_chooseSaveFile(QDir(start).filePath(name), [this, picture](const QString& path) {
        if (path.isEmpty())
            return;
        const QString error = writePicture(picture, path);
        if (error.isEmpty()) {
            emit done(model::Sign::PictureSaved, QFileInfo(path).fileName());
            return;
        }
        // Success names only the file and failure only its folder: for "/pictures/a.png" that is
        // "a.png" above and "/pictures" here.
        emit saveFailed(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), error);
    });
}

void SharingActions::copyCode() {
    // With no code, the clipboard keeps what it held and no sign is given.
    if (m_design.Code().empty())
        return;
    QApplication::clipboard()->setText(QString::fromStdU16String(m_design.Code()));
    emit done(model::Sign::CodeCopied, {});
}

QString SharingActions::signText(model::Sign sign, const QString& detail) {
    switch (sign) {
    case model::Sign::CodeCopied:
        return tr("Copied");
    case model::Sign::LinkCopied:
        return tr("Link copied");
    case model::Sign::PictureCopied:
        return tr("Picture copied");
    case model::Sign::PictureSaved:
        return tr("Saved: %1").arg(detail);
    // These signs do not come from sharing and give an empty text. They are listed instead of
    // using a default, so a compiler can warn when a new sign is not handled.
    case model::Sign::None:
    case model::Sign::Fitted:
    case model::Sign::Brightened:
        break;
    }
    return {};
}

} // namespace designer
