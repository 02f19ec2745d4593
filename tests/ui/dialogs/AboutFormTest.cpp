// The About dialog: its design (its places and fitting texts in every
// language), its credit links and how it closes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/RecordingShell.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/BuildInfo.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/LinkLabel.h"

namespace kelmaro {
namespace {

const ProjectContact Contact{QStringLiteral("Ann Example"), QStringLiteral("ann@example.com"),
                             QStringLiteral("https://example.net/game/")};

// The credits of the design's dialog, whatever the build was configured with.
const ProjectContact DesignContact{QStringLiteral("Kelmaro"), QStringLiteral("kelmaro@example.org"),
                                   QStringLiteral("https://www.example.org/kelmaro/")};

class AboutFormTest : public ::testing::Test {
protected:
    void SetUp() override { platform::LoadEmbeddedFonts(); }

    testing_support::RecordingShell shell;
    QStringList& opened = shell.opened;  // what the links handed to the desktop
};

// In English the design's texts; in every language its places, with each
// text fitting its fixed box.
class AboutFormDesign : public AboutFormTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AboutFormDesign, CaptionsTextsAndPlaces) {
    const testing_support::InLanguage language(GetParam());
    const bool english = GetParam() == "en";
    // The game's own music line, in the language of the case.
    TAboutForm form(nullptr, shell, DesignContact,
                    QCoreApplication::translate("kelmaro::TAboutForm", "Theme, Kelmaro's own synth"));
    form.show();
    if (english) {
        EXPECT_EQ(form.windowTitle(), "About");
    }
    EXPECT_EQ(form.size(), QSize(425, 273));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());  // not resizable
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QSize screen = platform::PrimaryScreenSize();
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 425) / 2, (screen.height() - 273) / 2));

    struct Expect {
        QWidget* widget;
        QString text;
        QRect place;
    };
    const Expect cases[] = {
        {form.LabelTitle, "Kelmaro", {8, 8, 409, 36}},
        {form.LabelVersion, "Version 0.4b", {8, 40, 409, 13}},
        {form.GrBoxProgramming, " Programming, Graphics and Sound ", {8, 72, 201, 57}},
        {form.LabelDrelm, "Kelmaro <kelmaro@example.org>", {8, 16, 185, 13}},
        {form.LabelURL, "https://www.example.org/kelmaro/", {8, 32, 185, 13}},
        {form.GrBoxAdditionalSound, " Additional Sound Effects ", {8, 136, 201, 41}},
        {form.LabelAdditionalSound, "Kelmaro <kelmaro@example.org>", {8, 16, 185, 13}},
        {form.GrBoxMusic, " Music ", {8, 184, 201, 41}},
        {form.LabelMusic1, "Theme, Kelmaro's own synth", {8, 16, 185, 13}},
        {form.GrBoxTesters, " Beta-Testers ", {216, 72, 201, 105}},
        {form.LabelTesters1, "\u2014", {8, 16, 185, 13}},
        {form.LabelTesters2, "Kelmaro <kelmaro@example.org>", {8, 32, 185, 13}},
        {form.GrBoxSupport, " Support ", {216, 184, 201, 41}},
        {form.LabelSupport, "No support at this time, so shut up! ;-)", {8, 16, 185, 13}},
        {form.BtnOK, "&OK", {176, 240, 73, 25}},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.widget->objectName().toStdString());
        EXPECT_EQ(e.widget->geometry(), e.place);
        QString text;
        int room = e.place.width();
        if (auto* label = qobject_cast<QLabel*>(e.widget)) {
            text = label->text();
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        } else if (auto* box = qobject_cast<QGroupBox*>(e.widget)) {
            text = box->title();
            room -= 16;  // the caption sits on the frame line, inset from both ends
        } else {
            text = static_cast<QPushButton*>(e.widget)->text();
        }
        if (english) {
            EXPECT_EQ(text, e.text);
        }
        // Nothing is cut off: every text fits its fixed box.
        const QFontMetrics metrics(e.widget->font());
        EXPECT_LE(metrics.horizontalAdvance(text), room);
        EXPECT_LE(metrics.height(), e.place.height());
    }
    EXPECT_EQ(form.LabelTitle->font().pixelSize(), 32);
    EXPECT_EQ(form.LabelVersion->font().pixelSize(), 11);
    EXPECT_EQ(form.focusWidget(), form.BtnOK);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutFormDesign, ::testing::ValuesIn(testing_support::EveryLanguage()),
                         testing_support::LanguageName);

// Whoever ships the game sets the credits when the build is configured
// (ui/CMakeLists.txt); the dialog shows what was set there.
TEST_F(AboutFormTest, ShowsTheCreditsTheBuildWasConfiguredWith) {
    const AboutCredits configured =
        CreditsFor({QString::fromUtf8(KELMARO_CONTACT_NAME), QString::fromUtf8(KELMARO_CONTACT_MAIL),
                    QString::fromUtf8(KELMARO_CONTACT_WEB)});
    TAboutForm form(nullptr, shell);
    EXPECT_EQ(form.LabelDrelm->text(), configured.Author.Text);
    EXPECT_EQ(form.LabelURL->text(), configured.Web.Text);
    EXPECT_EQ(form.LabelAdditionalSound->text(), configured.AdditionalSound.Text);
    EXPECT_EQ(form.LabelTesters2->text(), configured.Testers2.Text);
    EXPECT_EQ(form.LabelMusic1->text(), QString::fromUtf8(KELMARO_MUSIC_CREDIT));
}

TEST_F(AboutFormTest, EachLinkHandsExactlyItsAddressToTheDesktop) {
    TAboutForm form(nullptr, shell, Contact, QStringLiteral("Music: own track by Ann Example"));
    form.show();
    EXPECT_EQ(form.LabelMusic1->text(), "Music: own track by Ann Example");
    struct Link {
        LinkLabel* label;
        QString text;
        QString address;
    };
    const Link links[] = {
        {form.LabelDrelm, "Ann Example <ann@example.com>", "mailto:ann@example.com"},
        {form.LabelURL, "https://example.net/game/", "https://example.net/game/"},
        {form.LabelAdditionalSound, "Ann Example <ann@example.com>", "mailto:ann@example.com"},
        {form.LabelTesters2, "Ann Example <ann@example.com>", "mailto:ann@example.com"},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.label->objectName().toStdString());
        EXPECT_EQ(link.label->text(), link.text);
        EXPECT_EQ(link.label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(link.label->font().underline());
        EXPECT_EQ(link.label->cursor().shape(), Qt::PointingHandCursor);
        opened.clear();
        QTest::mouseClick(link.label, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{link.address});
        // A press that leaves the label before the release is no click.
        opened.clear();
        QTest::mousePress(link.label, Qt::LeftButton);
        QTest::mouseRelease(link.label, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_TRUE(opened.isEmpty());
    }
    // Nobody to credit as the first tester: a plain dash that opens nothing.
    EXPECT_EQ(form.LabelTesters1->text(), "\u2014");
    EXPECT_NE(form.LabelTesters1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(form.LabelTesters1->font().underline());
    opened.clear();
    QTest::mouseClick(form.LabelTesters1, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutFormTest, CreditLinesForIncompleteContacts) {
    const QString dash = QStringLiteral("\u2014");
    struct Case {
        ProjectContact contact;
        CreditLine author, web;
    };
    const Case cases[] = {
        {{"Ann", "ann@example.com", "https://example.net/"},
         {"Ann <ann@example.com>", "mailto:ann@example.com"},
         {"https://example.net/", "https://example.net/"}},
        {{"Ann", "", ""}, {"Ann", ""}, {dash, ""}},
        {{"", "ann@example.com", " "}, {"<ann@example.com>", "mailto:ann@example.com"}, {dash, ""}},
        {{"", "", ""}, {dash, ""}, {dash, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.contact.Name + "|" + c.contact.Mail + "|" + c.contact.Web).toStdString());
        const AboutCredits credits = CreditsFor(c.contact);
        EXPECT_EQ(credits.Author.Text, c.author.Text);
        EXPECT_EQ(credits.Author.Address, c.author.Address);
        EXPECT_EQ(credits.Web.Text, c.web.Text);
        EXPECT_EQ(credits.Web.Address, c.web.Address);
        // The sound contributor and the second tester are the same person.
        EXPECT_EQ(credits.AdditionalSound.Text, credits.Testers2.Text);
        EXPECT_EQ(credits.AdditionalSound.Address, credits.Testers2.Address);
    }
}

TEST_F(AboutFormTest, OkAndTheCloseBoxCloseItEscapeDoesNot) {
    {
        TAboutForm form(nullptr, shell);
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        QTest::keyClick(form.BtnOK, Qt::Key_Return);  // OK has the focus
        EXPECT_FALSE(form.isVisible());
    }
    {
        TAboutForm form(nullptr, shell);
        form.show();
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    }
    {
        TAboutForm form(nullptr, shell);
        form.show();
        EXPECT_TRUE(form.close());  // as the title bar's close box asks
        EXPECT_FALSE(form.isVisible());
    }
    // Shown modally, OK ends the modal loop.
    TAboutForm form(nullptr, shell);
    QTimer::singleShot(0, form.BtnOK, [&] { form.BtnOK->click(); });
    form.ShowModal();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace kelmaro
