#pragma once
// Words that a player reads, said by a layer that knows no translation:
// they stay the English of the code there, and the desktop says them in the
// player's language. lupdate finds them by its -tr-function-alias
// QT_TRANSLATE_NOOP+=ZOZO_WORDS,QT_TRANSLATE_N_NOOP+=ZOZO_WORDS_N.

#include <cstdint>
#include <functional>
#include <string>

struct TWords {
    const char* context;   // whose words: the translations' context
    const char* text;      // the English, with %1, %2... for what fills it
    bool counted = false;  // a %n in the text counts, and the language's plural forms follow it
};

#define ZOZO_WORDS(context, text) (TWords{context, text, false})
#define ZOZO_WORDS_N(context, text) (TWords{context, text, true})

// How words are said: n is the count of a counted text.
using TSay = std::function<std::string(const TWords& words, std::int32_t n)>;

// The English of the code, the count written for %n.
std::string SayInEnglish(const TWords& words, std::int32_t n);

// text with %1, %2... replaced by what fills them, in order.
std::string FillWords(const std::string& text, const std::initializer_list<std::string>& fills);
