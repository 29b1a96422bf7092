#pragma once
// Texts laid out once and kept, for a canvas that writes the same few texts
// frame after frame (names, weapons, wins): laying a text out allocates,
// writing a kept layout does not. The text written longest ago gives way to
// a new one.

#include <QPainter>
#include <QStaticText>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TTextCache {
public:
    struct TText {
        std::string text;  // UTF-8, as the canvas was given it
        QStaticText layout;
        std::int32_t advance = 0;  // its width in the painter's font
        std::uint64_t written = 0; // when it was last asked for
    };

    TTextCache();

    // The text laid out in the painter's font; laid out now when not kept.
    const TText& Get(std::string_view text, QPainter& painter);

private:
    // The idle side panel writes at most 21 texts and the game's 16, some
    // the same: room for both at once.
    std::array<TText, 40> texts;
    std::uint64_t clock = 0;
};
