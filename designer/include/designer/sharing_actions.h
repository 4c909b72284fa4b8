// Sharing the design: copying the code in one click (Ctrl+Shift+C, and the code field's button), the preview
// as a picture, copied or saved as a PNG file (its context menu, Ctrl+Shift+I and Ctrl+S), and a link to the
// design on the site the build names (Ctrl+Shift+L).
#pragma once

#include "model/designer_view_model.h"
#include "model/nick_design.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace designer {

class PreviewView;

class SharingActions : public QObject {
    Q_OBJECT
public:
    // Asks where to save a picture, starting from the suggested path; empty when the user cancels.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

    SharingActions(const model::NickDesign& design, QWidget* window, PreviewView* preview);

    // The platform's file dialog unless set.
    void setSaveFileChooser(SaveFileChooser chooser);

    // What the counter's line says of a sign of sharing, in a few words.
    static QString signText(model::Sign sign, const QString& detail);

    // Copies the code (Ctrl+Shift+C), for the code field's button.
    QAction* copyCodeAction() const { return m_copyCodeAction; }
    // Copies a link to the design: the designer's page of the site the build names (ZENTIK_SITE_URL).
    // Null where the build names none.
    QAction* copyLinkAction() const { return m_copyLinkAction; }
    // What a link's "#" and fragment follow; empty where the build names no site.
    QString designerAddress() const { return m_linkAddress; }

signals:
    // What just happened, for the counter's line; detail is the file name of a saved picture.
    void done(model::Sign sign, const QString& detail);
    // The picture could not be saved in the folder, for the reason the system gives.
    void saveFailed(const QString& folder, const QString& error);

private:
    using ChosenPath = std::function<void(const QString& path)>;

    void createCopyCodeAction();
    void createPictureActions();
    void createCopyLinkAction();
    // Puts the whole code on the clipboard; an empty code, nothing.
    void copyCode();
    // The same picture as the preview shows now as a PNG file where the user says.
    void savePicture();
    // The platform's file dialog, opened without an event loop of its own; chosen hears the answer.
    void openSaveDialog(const QString& suggested, ChosenPath chosen);

    const model::NickDesign& m_design;
    QWidget* m_window;
    PreviewView* m_preview;
    QAction* m_copyCodeAction = nullptr;    // Ctrl+Shift+C, and the code field's button
    QAction* m_copyPictureAction = nullptr; // Ctrl+Shift+I, and in the preview's context menu
    QAction* m_savePictureAction = nullptr; // Ctrl+S, and in the preview's context menu
    QAction* m_copyLinkAction = nullptr;    // Ctrl+Shift+L, and in the two context menus; null for none
    QString m_linkAddress;                  // what a link's "#" and code follow
    std::function<void(const QString& suggested, ChosenPath chosen)> m_chooseSaveFile;
};

} // namespace designer
