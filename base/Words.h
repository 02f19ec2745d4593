#pragma once
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the game tells the player, as values that plain C++ can make and pass
// on: the game's own texts stay English where they are written, and the
// layer that shows them looks each up in the player's language
// (platform/PlayersLanguage.h).
namespace kelmaro {

// A text of the game's own in English, and the context that the translation
// files keep it under.
struct GameText {
    const char* Context = "";
    const char* English = "";
};

}  // namespace kelmaro

// Marks a text of the game's own where plain C++ makes it: lupdate reads
// KELMARO_TEXT(context, english) as Qt's QT_TRANSLATE_NOOP and puts english
// into the translation files under context (translations/CMakeLists.txt).
// Both must be string literals.
#define KELMARO_TEXT(context, english) (::kelmaro::GameText{context, english})

namespace kelmaro {

// Fills %1 to %9 of text with the fillings in one pass, so that a filling
// that holds a % (a path can) is taken as it is. A % before any other
// character, or one whose number has no filling, stays.
inline std::string FillIn(std::string_view text, const std::vector<std::string>& fillings) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < fillings.size()) {
                filled += fillings[n];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

// Words for the player: a text of the game's own with the words that fill
// its %1, %2 ... in order, a number, written as the player's language writes
// numbers (44 100 in French, 44.100 in German, 44100 in the game's English),
// or words that are not the game's to translate and are shown as they came
// (a path, the system's reason for a failure, SDL's message).
class Words {
public:
    Words() = default;
    Words(std::string asTheyCame) : asTheyCame_(std::move(asTheyCame)) {}
    Words(const char* asTheyCame) : asTheyCame_(asTheyCame) {}
    Words(GameText text, std::vector<Words> fillings = {})
        : isGameText_(true), text_(text), fillings_(std::move(fillings)) {}
    static Words Number(std::int64_t number) {
        Words words(std::to_string(number));
        words.number_ = number;
        words.isNumber_ = true;
        return words;
    }

    bool IsGameText() const { return isGameText_; }
    bool IsNumber() const { return isNumber_; }
    std::int64_t NumberValue() const { return number_; }  // only of a number
    // Of a text of the game's own: the text and what fills it.
    const GameText& Text() const { return text_; }
    const std::vector<Words>& Fillings() const { return fillings_; }
    // Of other words: the words (of a number, its digits).
    const std::string& AsTheyCame() const { return asTheyCame_; }

    bool empty() const { return !isGameText_ && asTheyCame_.empty(); }

    // As the game says it in English: the text filled, or the words as they came.
    std::string English() const {
        if (!isGameText_) return asTheyCame_;
        std::vector<std::string> fillings;
        for (const Words& filling : fillings_) fillings.push_back(filling.English());
        return FillIn(text_.English, fillings);
    }

    bool operator==(const Words& other) const {
        if (isGameText_ != other.isGameText_ || isNumber_ != other.isNumber_) return false;
        if (!isGameText_) return asTheyCame_ == other.asTheyCame_;
        return std::strcmp(text_.Context, other.text_.Context) == 0 &&
               std::strcmp(text_.English, other.text_.English) == 0 && fillings_ == other.fillings_;
    }

    // Against a text: whether the words read so in English.
    bool operator==(const std::string& english) const { return English() == english; }
    bool operator==(const char* english) const { return English() == english; }

private:
    bool isGameText_ = false;
    bool isNumber_ = false;
    std::int64_t number_ = 0;
    GameText text_;
    std::vector<Words> fillings_;
    std::string asTheyCame_;
};

inline std::ostream& operator<<(std::ostream& out, const Words& words) { return out << words.English(); }

}  // namespace kelmaro
