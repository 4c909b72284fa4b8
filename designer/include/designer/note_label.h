// The note above the code field: what the last load changed, why a picture could not be saved, or why
// an edit took nothing, until the next edit of the design (or until it is dismissed).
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
    // whole, or the text given. An offer (what the note offers to do) follows as a link, which Tab
    // reaches while it shows.
    void showNote(const QStringList& phrases, const QString& toolTip = {}, const QString& offer = {});
    // A part of a phrase that can be long (a folder, a look's name), giving way in its middle so the rest
    // still shows.
    QString shortened(const QString& part) const;
    // Hides the note before the next edit, as what it said is past.
    void dismiss();

signals:
    // The link of the offer was clicked or pressed.
    void offerActivated();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace designer
