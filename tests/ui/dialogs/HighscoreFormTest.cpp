// The highscore dialog: its design (in every language) and what its grid shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cstdint>

#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "tests/support/GameLanguage.h"
#include "ui/dialogs/HighscoreForm.h"

namespace kelmaro {
namespace {

QStringList Cells(const THighscoreForm& form, int row) {
    QStringList cells;
    for (int col = 0; col < 4; ++col) cells << form.StringGrid1->item(row, col)->text();
    return cells;
}

class HighscoreFormDesign : public ::testing::TestWithParam<std::string> {};

TEST_P(HighscoreFormDesign, FixedSizeCentredWithOkFocusedAndAPlainReadOnlyGrid) {
    const testing_support::InLanguage language(GetParam());
    const bool english = GetParam() == "en";
    THighscoreTable table;
    SetDefaultHighscores(table);
    THighscoreForm form(nullptr, table);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_EQ(form.objectName(), "HighscoreForm");
    if (english) {
        EXPECT_EQ(form.windowTitle(), "Highscores");
        EXPECT_EQ(form.BtnOK->text(), "&OK");
    }
    EXPECT_EQ(form.size(), QSize(345, 257));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the dialog cannot be resized";
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QSize screen = platform::PrimaryScreenSize();
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 345) / 2, (screen.height() - 257) / 2));
    EXPECT_EQ(form.font().pixelSize(), 11);

    EXPECT_EQ(form.BtnOK->geometry(), QRect(136, 224, 73, 25));
    EXPECT_EQ(QApplication::focusWidget(), form.BtnOK);
    EXPECT_EQ(form.BtnOK->nextInFocusChain(), form.StringGrid1);

    QTableWidget& grid = *form.StringGrid1;
    EXPECT_EQ(grid.geometry(), QRect(8, 8, 328, 201));
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.rowCount(), 11);
    EXPECT_FALSE(grid.horizontalHeader()->isVisible()) << "the headings are row 0 of the grid";
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_TRUE(grid.showGrid());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::NoSelection);

    // Cells of 128 (name) and 64 pixels and rows of 17, each with a one-pixel
    // line beside it; the four columns fill the grid's inside exactly.
    EXPECT_EQ(grid.columnViewportPosition(1), 128 + 1);
    EXPECT_EQ(grid.columnViewportPosition(3), 128 + 1 + 2 * (64 + 1));
    EXPECT_EQ(grid.columnViewportPosition(3) + grid.columnWidth(3), grid.viewport()->width());
    for (int row = 0; row < 11; ++row) EXPECT_EQ(grid.rowViewportPosition(row), row * (17 + 1)) << "row " << row;

    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(grid.item(row, col)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable), Qt::NoItemFlags)
                << "cell " << col << "," << row;
}

INSTANTIATE_TEST_SUITE_P(Languages, HighscoreFormDesign, ::testing::ValuesIn(testing_support::EveryLanguage()),
                         testing_support::LanguageName);

TEST(HighscoreForm, TheDefaultTableShowsTheHeadingsAndTenDefaultEntries) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    const THighscoreForm form(nullptr, table);
    EXPECT_EQ(Cells(form, 0), QStringList({"Name", "Score", "Lines", "Level"}));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Cells(form, i), QStringList({"(Drelm Development)", QString::number(1100 - 100 * i), "0", "1"}))
            << "row " << i;
}

TEST(HighscoreForm, NamesAreShownAsTheirCharactersAndNumbersInPlainDecimal) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    table[1] = THighscoreEntry{{"Zo\xEB \x80", INT32_MAX, 1234567, 10, "XX:XX:XX"}, {}};
    table[2] = THighscoreEntry{{"", -5, -1, 0, ""}, {}};
    table[3] = THighscoreEntry{{"<b>x</b>", INT32_MIN, 0, 1, ""}, {}};
    const THighscoreForm form(nullptr, table);
    EXPECT_EQ(Cells(form, 1), QStringList({QString::fromUtf8("Zoë €"), "2147483647", "1234567", "10"}));
    EXPECT_EQ(Cells(form, 2), QStringList({"", "-5", "-1", "0"}));
    EXPECT_EQ(Cells(form, 3), QStringList({"<b>x</b>", "-2147483648", "0", "1"}));
}

TEST(HighscoreForm, OkClosesTheDialog) {
    THighscoreTable table;
    THighscoreForm form(nullptr, table);
    form.show();
    form.BtnOK->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace kelmaro
