#include "ui/dialogs/HighscoreForm.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "platform/Fonts.h"

namespace kelmaro {
namespace {

constexpr int ClientWidth = 345;
constexpr int ClientHeight = 257;
constexpr int GridColumns = 4;
constexpr int GridRows = 1 + HighscoreCount;
constexpr int DefaultColumnWidth = 64;
constexpr int NameColumnWidth = 128;
constexpr int RowHeight = 17;
// A cell is drawn with the grid line on its right and bottom; Qt counts that
// line into the section, so each section is one pixel more than its cell.
constexpr int GridLineWidth = 1;

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);  // neither editable nor selectable
    return item;
}

}  // namespace

THighscoreForm::THighscoreForm(QWidget* owner, const THighscoreTable& table) : QDialog(owner) {
    setObjectName(QStringLiteral("HighscoreForm"));
    //: The title of the table of the ten best games.
    setWindowTitle(tr("Highscores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::DialogFont(11));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);
    BuildComponents();
    FormCreate(table);

    const QSize screen = platform::PrimaryScreenSize();
    move((screen.width() - ClientWidth) / 2, (screen.height() - ClientHeight) / 2);
}

void THighscoreForm::BuildComponents() {
    //: The button that closes the table, 65 pixels wide; & marks the access key.
    BtnOK = new QPushButton(tr("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(136, 224, 73, 25);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });

    StringGrid1 = new QTableWidget(GridRows, GridColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 8, 328, 201);
    StringGrid1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StringGrid1->setLineWidth(2);
    // The headings are grid row 0, drawn with lines like every other row.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(true);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setWordWrap(false);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    for (int row = 0; row < GridRows; ++row) StringGrid1->setRowHeight(row, RowHeight + GridLineWidth);
    for (int col = 0; col < GridColumns; ++col) StringGrid1->setColumnWidth(col, DefaultColumnWidth + GridLineWidth);

    setTabOrder(BtnOK, StringGrid1);
    BtnOK->setFocus();
}

void THighscoreForm::FormCreate(const THighscoreTable& table) {
    StringGrid1->setColumnWidth(0, NameColumnWidth + GridLineWidth);

    // The headings of the table's columns: the player's name in a column of 128 pixels, then three
    // numbers in columns of 64 pixels.
    const QString headings[GridColumns] = {//: Heading of the column of the players' names (128 pixels).
                                           tr("Name"),
                                           //: Heading of the column of the final scores (64 pixels).
                                           tr("Score"),
                                           //: Heading of the column of the removed rows (64 pixels).
                                           tr("Lines"),
                                           //: Heading of the column of the level a game reached (64 pixels).
                                           tr("Level")};
    const QBrush fixedRow = palette().brush(QPalette::Button);
    for (int col = 0; col < GridColumns; ++col) {
        QTableWidgetItem* heading = ReadOnlyItem(headings[col]);
        heading->setBackground(fixedRow);
        StringGrid1->setItem(0, col, heading);
    }
    for (int i = 1; i <= HighscoreCount; ++i) {
        const THighscoreEntry& entry = table[i];
        StringGrid1->setItem(i, 0, ReadOnlyItem(platform::FromCp1252(entry.Name)));
        StringGrid1->setItem(i, 1, ReadOnlyItem(QString::number(entry.Score)));
        StringGrid1->setItem(i, 2, ReadOnlyItem(QString::number(entry.Lines)));
        StringGrid1->setItem(i, 3, ReadOnlyItem(QString::number(entry.Level)));
    }
}

void THighscoreForm::HighlightEntry(int i) {
    // Coloured rather than selected: the grid keeps no selection the player
    // could change, and the colours stay when the grid has no focus.
    const QBrush background = palette().brush(QPalette::Active, QPalette::Highlight);
    const QBrush text = palette().brush(QPalette::Active, QPalette::HighlightedText);
    for (int col = 0; col < GridColumns; ++col) {
        QTableWidgetItem* item = StringGrid1->item(i, col);
        item->setBackground(background);
        item->setForeground(text);
    }
}

void THighscoreForm::BtnOKClick() { close(); }

}  // namespace kelmaro
