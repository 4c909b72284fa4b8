// The note above the code field: what the last load changed, why a picture could not be saved, or why
// an edit took nothing, until the next thing happens.
#pragma once

#include <QLabel>
#include <QStringList>

namespace designer {

class NoteLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoteLabel(QWidget* window);

    // Says the phrases as one sentence; no phrase hides the note. It reads whole: on one line beside
    // "Result:", else on two lines in a smaller size in the black above the code field, and when even
    // those cannot hold every phrase, the last give way to their number. The tooltip holds the phrases
    // whole, or the text given.
    void showNote(const QStringList& phrases, const QString& toolTip = {});
    void clear() { hide(); }
};

} // namespace designer
