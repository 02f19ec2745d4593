#pragma once
// Answers the highscore prompts and message boxes without showing them and
// keeps what they would have shown; watches for the highscore dialog and
// closes it with OK as soon as it shows, keeping its cells.
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "tests/support/TestDialogs.h"

namespace kelmaro {

class RecordedDialogs : public QObject {
public:
    struct Message {
        QString text;
        platform::MsgDlgType type;
        bool operator==(const Message&) const = default;
    };
    struct Prompt {
        QString caption;
        QString prompt;
        QString initialText;
        int maxLength;  // of the edit field
    };

    RecordedDialogs();
    ~RecordedDialogs() override;

    // The next prompt's answer; without one a prompt is cancelled.
    void AnswerInput(bool ok, const QString& text) { answers_.push_back({ok, text, false}); }
    // The next prompt shows on the screen: the text is typed into its field
    // key by key, and OK pressed.
    void TypeIntoPrompt(const QString& text) { answers_.push_back({true, text, true}); }
    // Runs when a message box shows.
    void OnMessage(std::function<void()> hook) { onMessage_ = std::move(hook); }

    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    // Cells of every highscore dialog shown, row by row ("Name|Score|Lines|Level").
    std::vector<QStringList> dialogsShown;
    // For each dialog shown, the rows all of whose cells show the selection's
    // colours.
    std::vector<QList<int>> highlightedRows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    testing_support::DialogStandIn responder_;
    struct Answer {
        bool ok;
        QString text;
        bool typed;  // into the prompt on the screen
    };
    std::deque<Answer> answers_;
    std::function<void()> onMessage_;
};

void PrintTo(const RecordedDialogs::Message& message, std::ostream* os);

QString Row(const QString& name, int score, int lines, int level);

}  // namespace kelmaro
