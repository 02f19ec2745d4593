#include "tests/ui/HighscoreDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "ui/HighscoreForm.h"

namespace kelmaro {

RecordedDialogs::RecordedDialogs() {
    responder_.message = [this](const QString& text, platform::MsgDlgType type, platform::MsgDlgButtons) {
        messages.push_back({text, type});
        if (onMessage_) onMessage_();
        return platform::ModalResult::OK;
    };
    responder_.input = [this](const QString& caption, const QString& prompt, QString& value) {
        prompts.push_back({caption, prompt, value});
        if (answers_.empty()) return false;
        const auto [ok, text] = answers_.front();
        answers_.pop_front();
        if (ok) value = text;
        return ok;
    };
    platform::SetDialogResponder(&responder_);
    qApp->installEventFilter(this);
}

RecordedDialogs::~RecordedDialogs() {
    qApp->removeEventFilter(this);
    platform::SetDialogResponder(nullptr);
}

bool RecordedDialogs::eventFilter(QObject* watched, QEvent* event) {
    auto* form = qobject_cast<THighscoreForm*>(watched);
    if (form && event->type() == QEvent::Show) {
        QStringList rows;
        for (int row = 0; row < form->StringGrid1->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < form->StringGrid1->columnCount(); ++col) {
                const QTableWidgetItem* item = form->StringGrid1->item(row, col);
                cells << (item ? item->text() : QStringLiteral("<none>"));
            }
            rows << cells.join(QLatin1Char('|'));
        }
        dialogsShown.push_back(rows);
        QTimer::singleShot(0, form->BtnOK, &QPushButton::click);
    }
    return false;
}

void PrintTo(const RecordedDialogs::Message& message, std::ostream* os) {
    static const char* const TypeNames[] = {"error", "information", "confirmation"};
    *os << '"' << message.text.toStdString() << "\" (" << TypeNames[static_cast<int>(message.type)] << ")";
}

QString Row(const QString& name, int score, int lines, int level) {
    return QStringLiteral("%1|%2|%3|%4").arg(name).arg(score).arg(lines).arg(level);
}

}  // namespace kelmaro
