// The designer's Undo and Redo actions over the view model's history of the design's edits
// (model::EditHistory decides what a step is), with their keys wherever the focus is. Swatches, the
// colour dialog and the random colours are not part of it: undoing a step leaves them as they are.
#pragma once

#include "model/designer_view_model.h"

#include <QObject>

class QAction;
class QWidget;

namespace designer {

class HistoryActions : public QObject {
    Q_OBJECT
public:
    // The undo and redo actions work wherever the focus is in the window, over the fields' own.
    HistoryActions(model::DesignerViewModel& view, QWidget* window);

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // Enabled as the view model says there is a step to take back or to do again.
    void showFor(const model::DesignerShown& shown);
    // Takes the history's keys from every control the window has now, so that they undo the window's
    // edits, not a field's own.
    void watchShortcuts(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* m_undoAction;
    QAction* m_redoAction;
};

} // namespace designer
