// The text prompt as the player sees it: its caption, and an edit field that
// takes no more characters than asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/Dialogs.h"
#include "tests/support/TypedText.h"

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

// The game stores the name in Windows-1252: the field takes only what that
// holds, as it is typed and as it is pasted, and still no more than twenty.
TEST(InputQueryTest, TheFieldRefusesWhatWindows1252CannotHoldAsItIsTypedOrPasted) {
    const struct {
        const char* name;
        QString typedFirst, pasted, typedAfter, stored;
    } cases[] = {
        {"typed", QString::fromUtf8("Zoë Ångström Łukasz"), "", "", QString::fromUtf8("Zoë Ångström ukasz")},
        {"pasted, then typed on behind it", "", QString::fromUtf8("Łódź 😀 €uro"), "!", QString::fromUtf8("ód  €uro!")},
        {"pasted between typed letters", "ab", QString::fromUtf8("Ł‰Ż"), "c", QString::fromUtf8("a‰cb")},
        {"pasted past the limit", "", "abcdefghijklmnopqrstuvwxyz", "", "abcdefghijklmnopqrst"},
        {"typed past the limit, refused characters not counted", QString::fromUtf8("ŁŁŁabcdefghijklmnopqrstŁ"), "", "",
         "abcdefghijklmnopqrst"},
    };
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* field = QApplication::activeModalWidget()->findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            kelmaro::testing_support::TypeText(field, c.typedFirst);
            if (!c.pasted.isEmpty()) {
                if (c.typedFirst == "ab") QTest::keyClick(field, Qt::Key_Left);
                QApplication::clipboard()->setText(c.pasted);
                QTest::keySequence(field, QKeySequence::Paste);
            }
            kelmaro::testing_support::TypeText(field, c.typedAfter);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QString value;
        ASSERT_TRUE(platform::InputQuery(QStringLiteral("You have a highscore!"), QStringLiteral("Enter your name:"),
                                         value, 20))
            << c.name;
        EXPECT_EQ(value, c.stored) << c.name;
    }
}

}  // namespace
