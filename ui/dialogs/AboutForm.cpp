#include "ui/dialogs/AboutForm.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Application.h"  // PrimaryScreenSize
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/LinkLabel.h"

namespace kelmaro {
namespace {

constexpr QSize ClientSize(425, 273);

// Every label of the dialog has a fixed size and centres its text.
template <typename Label>
Label* Place(Label* label, const char* name, QRect geometry) {
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    return Place(new QLabel(caption, parent), name, geometry);
}

LinkLabel* MakeLink(QWidget* parent, const char* name, const CreditLine& line, QRect geometry) {
    return Place(new LinkLabel(line.Text, line.Address, parent), name, geometry);
}

GroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new GroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* owner, platform::Shell& shell, const ProjectContact& contact,
                       const QString& musicCredit)
    : DesignDialog(owner,
                   //: The About dialog's title.
                   tr("About"), ClientSize),
      shell_(shell) {
    setObjectName(QStringLiteral("AboutForm"));
    BuildComponents(CreditsFor(contact), musicCredit);
    // Centred on the screen.
    const QSize screen = platform::PrimaryScreenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void TAboutForm::BuildComponents(const AboutCredits& credits, const QString& musicCredit) {
    LabelTitle = MakeLabel(this, "LabelTitle", QStringLiteral("Kelmaro"), {8, 8, 409, 36});
    LabelTitle->setFont(platform::ArialFont(32));
    LabelVersion = MakeLabel(this, "LabelVersion",
                             //: Under the game's name; %1 is the version, such as 0.4b. 409 pixels wide.
                             tr("Version %1").arg(BuiltInVersionText()), {8, 40, 409, 13});

    // Created in the design's tab order; the group boxes take no focus, so
    // OK has it when the dialog opens.
    GrBoxProgramming = MakeGroupBox(this, "GrBoxProgramming",
                                    //: Credits: the caption of a group box, 185 pixels wide; keep the spaces at the
                                    //: ends.
                                    tr(" Programming, Graphics and Sound "), {8, 72, 201, 57});
    LabelDrelm = MakeLink(GrBoxProgramming, "LabelDrelm", credits.Author, {8, 16, 185, 13});
    LabelURL = MakeLink(GrBoxProgramming, "LabelURL", credits.Web, {8, 32, 185, 13});

    //: The button that closes the dialog, 65 pixels wide; & marks the access key.
    BtnOK = MakeButton("BtnOK", tr("&OK"), {176, 240, 73, 25});

    //: Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.
    GrBoxMusic = MakeGroupBox(this, "GrBoxMusic", tr(" Music "), {8, 184, 201, 41});
    LabelMusic1 = MakeLabel(GrBoxMusic, "LabelMusic1", musicCredit, {8, 16, 185, 13});

    //: Credits: the caption of a group box of the people who tried the game before its release, 185 pixels
    //: wide; keep the spaces at the ends.
    GrBoxTesters = MakeGroupBox(this, "GrBoxTesters", tr(" Beta-Testers "), {216, 72, 201, 105});
    LabelTesters1 = MakeLink(GrBoxTesters, "LabelTesters1", credits.Testers1, {8, 16, 185, 13});
    LabelTesters2 = MakeLink(GrBoxTesters, "LabelTesters2", credits.Testers2, {8, 32, 185, 13});

    GrBoxAdditionalSound = MakeGroupBox(this, "GrBoxAdditionalSound",
                                        //: Credits: the caption of a group box, 185 pixels wide; keep the spaces
                                        //: at the ends.
                                        tr(" Additional Sound Effects "), {8, 136, 201, 41});
    LabelAdditionalSound =
        MakeLink(GrBoxAdditionalSound, "LabelAdditionalSound", credits.AdditionalSound, {8, 16, 185, 13});

    //: Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.
    GrBoxSupport = MakeGroupBox(this, "GrBoxSupport", tr(" Support "), {216, 184, 201, 41});
    LabelSupport = MakeLabel(GrBoxSupport, "LabelSupport",
                             //: A joke in the Support box: there is no help desk. One line of 185 pixels; keep
                             //: the cheek and the wink.
                             tr("No support at this time, so shut up! ;-)"), {8, 16, 185, 13});

    connect(LabelDrelm, &LinkLabel::clicked, this, &TAboutForm::LabelDrelmClick);
    connect(LabelURL, &LinkLabel::clicked, this, &TAboutForm::LabelURLClick);
    connect(LabelAdditionalSound, &LinkLabel::clicked, this, &TAboutForm::LabelAdditionalSoundClick);
    connect(LabelTesters1, &LinkLabel::clicked, this, &TAboutForm::LabelTesters1Click);
    connect(LabelTesters2, &LinkLabel::clicked, this, &TAboutForm::LabelTesters2Click);
    connect(BtnOK, &QPushButton::clicked, this, &TAboutForm::BtnOKClick);
    BtnOK->setFocus();
}

// The shell's answer is not looked at: a link that fails to open does nothing.
void TAboutForm::OpenLink(const LinkLabel* label) {
    if (!label->Address().isEmpty()) shell_.Open(label->Address());
}

void TAboutForm::LabelDrelmClick() { OpenLink(LabelDrelm); }
void TAboutForm::LabelURLClick() { OpenLink(LabelURL); }
void TAboutForm::LabelAdditionalSoundClick() { OpenLink(LabelAdditionalSound); }
void TAboutForm::LabelTesters1Click() { OpenLink(LabelTesters1); }
void TAboutForm::LabelTesters2Click() { OpenLink(LabelTesters2); }
void TAboutForm::BtnOKClick() { close(); }

}  // namespace kelmaro
