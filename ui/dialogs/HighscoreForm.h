#pragma once
#include <QDialog>

#include "highscores/HighscoreTable.h"

class QPushButton;
class QTableWidget;

namespace kelmaro {

// The highscore dialog: the ten entries in a grid of name, score, lines and
// level. It only shows; it is filled once, when it is created.
class THighscoreForm : public QDialog {
    Q_OBJECT
public:
    THighscoreForm(QWidget* owner, const THighscoreTable& table);

    // Components, named as in the dialog's design.
    QPushButton* BtnOK = nullptr;
    QTableWidget* StringGrid1 = nullptr;  // row 0 holds the headings

    void FormCreate(const THighscoreTable& table);
    void BtnOKClick();

    // Shows the row of entry i (1 to 10) in the selection's colours, so that
    // the player sees where a new entry landed.
    void HighlightEntry(int i);

private:
    void BuildComponents();
};

}  // namespace kelmaro
