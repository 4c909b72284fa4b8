// Copying the code in one click (a button at the right end of the code field, and Ctrl+Shift+C), and the
// preview as a picture (its context menu, and Ctrl+Shift+I).
#include "designer/designer_window.h"

#include "designer/preview_view.h"
#include "model/picture_name.h"
#include "shared_ui/qt_settings_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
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

constexpr int CopiedSignMs = 2000;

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
    }
    connect(m_copyCodeAction, &QAction::triggered, this, &DesignerWindow::copyCode);
    m_copiedSign.setSingleShot(true);
    m_copiedSign.setInterval(CopiedSignMs);
    connect(&m_copiedSign, &QTimer::timeout, this,
            [this] { m_counterLabel->setText(counterCaption(m_model.Code.size())); });
}

void DesignerWindow::createCopyPictureAction() {
    m_copyPictureAction =
        addWindowAction(tr("Copy picture"), "copyPictureAction", Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    m_copyPictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_copyPictureAction, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setImage(m_preview->panelPicture()); });
    m_savePictureAction = addWindowAction(tr("Save picture…"), "savePictureAction", QKeySequence::Save);
    m_savePictureAction->setShortcutVisibleInContextMenu(true);
    connect(m_savePictureAction, &QAction::triggered, this, &DesignerWindow::savePicture);
    m_chooseSaveFile = [](QWidget* parent, const QString& suggested) {
        // The dialog keeps its last folder in Qt's shared settings: they stay as they were.
        const shared_ui::QtSettingsGuard guard;
        return QFileDialog::getSaveFileName(parent, tr("Save picture"), suggested,
                                            tr("PNG pictures (*.png)"));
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

void DesignerWindow::savePicture() {
    const QImage picture = m_preview->panelPicture();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name =
        QString::fromStdU16String(model::PictureFileName(m_nameEdit->text().toStdU16String()));
    const QString path = m_chooseSaveFile(this, QDir(folder).filePath(name));
    if (path.isEmpty())
        return;
    if (!picture.save(path, "PNG"))
        showNote({tr("the picture could not be saved in %1")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))});
}

void DesignerWindow::copyCode() {
    if (m_model.Code.empty())
        return;
    QApplication::clipboard()->setText(QString::fromStdU16String(m_model.Code));
    // The counter's line says so for a moment, then counts again.
    m_counterLabel->setText(tr("Copied"));
    m_counterLabel->adjustSize();
    m_copiedSign.start();
}

} // namespace designer
