// Copying the code in one click (a button at the right end of the code field, and Ctrl+Shift+C), and the
// preview as a picture (its context menu, and Ctrl+Shift+I).
#include "designer/designer_window.h"

#include "designer/design.h"
#include "designer/preview_view.h"
#include "model/picture_name.h"
#include "shared_ui/focus_ring.h"
#include "shared_ui/qt_settings_guard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>

namespace designer {
namespace {

// Two overlapping sheets, the usual sign for copying, drawn at the screen's density.
QIcon CopyIcon(qreal density) {
    QPixmap pixmap(QSize(16, 16) * density);
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 160, 160), 1.2));
    painter.setBrush(QColor(20, 20, 20));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 8, 9), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(5.5, 5.5, 8, 9), 1.5, 1.5);
    return QIcon(pixmap);
}

constexpr int SignMs = 2000;

#ifndef Q_OS_WASM
// Writes the picture as a PNG file in one piece: a failed write leaves what stood at the path as it was.
// The error, in the system's words, or empty when it was written.
QString WritePicture(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        const QString error =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}
#endif

} // namespace

void DesignerWindow::createCopyCodeAction() {
    m_copyCodeAction = addWindowAction(tr("Copy code"), "copyCodeAction", Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    m_copyCodeAction->setIcon(CopyIcon(devicePixelRatioF()));
    m_copyCodeAction->setToolTip(
        tr("Copy the code (%1)").arg(m_copyCodeAction->shortcut().toString(QKeySequence::NativeText)));
    m_codeEdit->addAction(m_copyCodeAction, QLineEdit::TrailingPosition);
    // The field's button for the action takes no focus of its own: Tab reaches it like any button.
    if (auto* button = m_codeEdit->findChild<QToolButton*>()) {
        button->setObjectName("copyCodeButton");
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(m_copyCodeAction->toolTip());
        new shared_ui::FocusRing(button, WindowColor, 1);
    }
    connect(m_copyCodeAction, &QAction::triggered, this, &DesignerWindow::copyCode);
    m_signTimer.setSingleShot(true);
    m_signTimer.setInterval(SignMs);
    connect(&m_signTimer, &QTimer::timeout, this, &DesignerWindow::showCounter);
}

void DesignerWindow::showSign(const QString& sign) {
    showNote({}); // what the note said is past now
    // The whole line from the counter's left to the window's right margin, never cut: a long file
    // name gives way in its middle.
    const int room = width() - 2 * m_counterLabel->x();
    m_counterLabel->setText(m_counterLabel->fontMetrics().elidedText(sign, Qt::ElideMiddle, room));
    m_counterLabel->adjustSize();
    m_signTimer.start();
}

void DesignerWindow::createCopyPictureAction() {
    m_copyPictureAction =
        addWindowAction(tr("Copy picture"), "copyPictureAction", Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    m_copyPictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_copyPictureAction, &QAction::triggered, this, [this] {
        QApplication::clipboard()->setImage(m_preview->panelPicture());
        showSign(tr("Picture copied"));
    });
    m_savePictureAction = addWindowAction(tr("Save picture…"), "savePictureAction", QKeySequence::Save);
    m_savePictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_savePictureAction, &QAction::triggered, this, &DesignerWindow::savePicture);
    m_chooseSaveFile = [this](const QString& suggested, ChosenPath chosen) {
        openSaveDialog(suggested, std::move(chosen));
    };
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        auto* menu = new QMenu(m_preview);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(m_savePictureAction);
        menu->addAction(m_copyPictureAction);
        menu->popup(m_preview->mapToGlobal(position));
    });
}

void DesignerWindow::setSaveFileChooser(SaveFileChooser chooser) {
    m_chooseSaveFile = [this, chooser = std::move(chooser)](const QString& suggested, ChosenPath chosen) {
        chosen(chooser(this, suggested));
    };
}

void DesignerWindow::openSaveDialog(const QString& suggested, ChosenPath chosen) {
    // The dialog keeps its last folder in Qt's shared settings, until it is gone: they stay as they were.
    auto guard = std::make_shared<shared_ui::QtSettingsGuard>();
    auto* dialog = new QFileDialog(this, tr("Save picture"), suggested, tr("PNG pictures (*.png)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QObject::destroyed, [guard]() mutable { guard.reset(); });
    connect(dialog, &QDialog::finished, this, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        dialog->deleteLater();
        chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}

void DesignerWindow::savePicture() {
    // The picture as the preview shows it now, whatever happens while the user chooses.
    const QImage picture = m_preview->panelPicture();
    const QString name =
        QString::fromStdU16String(model::PictureFileName(m_nameEdit->text().toStdU16String()));
#ifdef Q_OS_WASM
    // A page writes no files: the browser downloads the picture, or asks where, as it is set to.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QFileDialog::saveFileContent(png, name);
    showSign(tr("Saved: %1").arg(name));
#else
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    m_chooseSaveFile(QDir(start).filePath(name), [this, picture](const QString& path) {
        if (path.isEmpty())
            return;
        const QString error = WritePicture(picture, path);
        if (error.isEmpty()) {
            showSign(tr("Saved: %1").arg(QFileInfo(path).fileName()));
            return;
        }
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        const QString failure = tr("the picture could not be saved in %1: %2");
        // A long folder gives way in its middle in the note; the tooltip names it whole.
        const QString shortFolder = m_loadNoteLabel->fontMetrics().elidedText(folder, Qt::ElideMiddle, 160);
        showNote({failure.arg(shortFolder, error)}, failure.arg(folder, error));
    });
#endif
}

void DesignerWindow::copyCode() {
    if (m_model.Code.empty())
        return;
    QApplication::clipboard()->setText(QString::fromStdU16String(m_model.Code));
    showSign(tr("Copied"));
}

} // namespace designer
