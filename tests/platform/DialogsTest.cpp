// The text prompt as the player sees it: its caption, and an edit field that
// takes no more characters than asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/Dialogs.h"

namespace platform = kelmaro::platform;

namespace {

TEST(InputQueryTest, TheFieldTakesNoMoreThanMaxLengthCharacters) {
    QString caption, shownAtFirst;
    int fieldLimit = 0;
    QTimer::singleShot(0, [&] {
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        caption = prompt->windowTitle();
        auto* field = prompt->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        fieldLimit = field->maxLength();
        shownAtFirst = field->text();
        // Typed over the preset text, five characters more than fit.
        QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        QTest::keyClick(field, Qt::Key_Return);  // OK is the prompt's default button
    });
    QString value = QStringLiteral("preset");
    const bool ok =
        platform::InputQuery(QStringLiteral("You have a highscore!"), QStringLiteral("Enter your name:"), value, 20);
    EXPECT_TRUE(ok);
    EXPECT_EQ(caption, "You have a highscore!");
    EXPECT_EQ(fieldLimit, 20);
    EXPECT_EQ(shownAtFirst, "preset");
    EXPECT_EQ(value, "abcdefghijklmnopqrst");
}

}  // namespace
