#pragma once
#include <QValidator>

// An edit field's guard for texts the game stores in Windows-1252: whatever
// is typed or pasted keeps only the characters Windows-1252 holds, so the
// field shows exactly what will be stored.
namespace kelmaro::platform {

class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    // Drops the characters Windows-1252 does not hold (a pasted text loses
    // just those) and keeps the cursor behind the same character.
    State validate(QString& input, int& pos) const override;
};

}  // namespace kelmaro::platform
