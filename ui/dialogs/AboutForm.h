#pragma once
#include "platform/Shell.h"
#include "ui/dialogs/AboutCredits.h"
#include "ui/dialogs/DesignDialog.h"

class QLabel;
class QPushButton;

namespace kelmaro {

class GroupBox;
class LinkLabel;

// Help > About: the program's name and version and its credits. Everything
// it shows is fixed when it is built; the credit links open a new mail or the
// web page through the desktop.
class TAboutForm : public DesignDialog {
    Q_OBJECT
public:
    // The links open through shell.
    TAboutForm(QWidget* owner, platform::Shell& shell, const ProjectContact& contact = BuiltInContact(),
               const QString& musicCredit = BuiltInMusicCredit());

    // Components, named as in the dialog's design.
    QLabel* LabelTitle = nullptr;
    QLabel* LabelVersion = nullptr;
    GroupBox* GrBoxProgramming = nullptr;
    LinkLabel* LabelDrelm = nullptr;
    LinkLabel* LabelURL = nullptr;
    GroupBox* GrBoxAdditionalSound = nullptr;
    LinkLabel* LabelAdditionalSound = nullptr;
    GroupBox* GrBoxMusic = nullptr;
    QLabel* LabelMusic1 = nullptr;
    GroupBox* GrBoxTesters = nullptr;
    LinkLabel* LabelTesters1 = nullptr;
    LinkLabel* LabelTesters2 = nullptr;
    GroupBox* GrBoxSupport = nullptr;
    QLabel* LabelSupport = nullptr;
    QPushButton* BtnOK = nullptr;

    void LabelDrelmClick();
    void LabelURLClick();
    void LabelAdditionalSoundClick();
    void LabelTesters1Click();
    void LabelTesters2Click();
    void BtnOKClick();

private:
    void BuildComponents(const AboutCredits& credits, const QString& musicCredit);
    void OpenLink(const LinkLabel* label);

    platform::Shell& shell_;
};

}  // namespace kelmaro
