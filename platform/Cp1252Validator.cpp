#include "platform/Cp1252Validator.h"

#include "platform/Cp1252.h"

namespace kelmaro::platform {

QValidator::State Cp1252Validator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!IsCp1252Character(input.at(i))) continue;
        kept.append(input.at(i));
        if (i < pos) ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

}  // namespace kelmaro::platform
