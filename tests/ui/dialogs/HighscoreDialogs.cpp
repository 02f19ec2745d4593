#include "tests/ui/dialogs/HighscoreDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "tests/support/TypedText.h"
#include "ui/dialogs/HighscoreForm.h"

namespace kelmaro {

RecordedDialogs::RecordedDialogs() {
    responder_.message = [this](const QString& text, platform::MsgDlgType type, platform::MsgDlgButtons) {
        messages.push_back({text, type});
        if (onMessage_) onMessage_();
        return platform::ModalResult::OK;
    };
    responder_.input = [this](const QString& caption, const QString& prompt, QString& value, int maxLength) {
        prompts.push_back({caption, prompt, value, maxLength});
        if (answers_.empty()) return false;
        const Answer answer = answers_.front();
        answers_.pop_front();
        if (answer.typed) {
            QTimer::singleShot(0, [text = answer.text] {
                auto* field = QApplication::activeModalWidget()->findChild<QLineEdit*>();
                testing_support::TypeText(field, text);
                QTest::keyClick(field, Qt::Key_Return);
            });
            return testing_support::TheTestDialogs().Screen().Input(caption, prompt, value, maxLength);
        }
        if (answer.ok) value = answer.text;
        return answer.ok;
    };
    qApp->installEventFilter(this);
}

RecordedDialogs::~RecordedDialogs() { qApp->removeEventFilter(this); }

bool RecordedDialogs::eventFilter(QObject* watched, QEvent* event) {
    auto* form = qobject_cast<THighscoreForm*>(watched);
    if (form && event->type() == QEvent::Show) {
        const QColor highlight = form->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor highlightedText = form->palette().color(QPalette::Active, QPalette::HighlightedText);
        QStringList rows;
        QList<int> highlighted;
        for (int row = 0; row < form->StringGrid1->rowCount(); ++row) {
            QStringList cells;
            bool inHighlight = true;
            for (int col = 0; col < form->StringGrid1->columnCount(); ++col) {
                const QTableWidgetItem* item = form->StringGrid1->item(row, col);
                cells << (item ? item->text() : QStringLiteral("<none>"));
                inHighlight = inHighlight && item && item->background().color() == highlight &&
                              item->foreground().color() == highlightedText;
            }
            rows << cells.join(QLatin1Char('|'));
            if (inHighlight) highlighted << row;
        }
        dialogsShown.push_back(rows);
        highlightedRows.push_back(highlighted);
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
