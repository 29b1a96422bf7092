/*
 * Checks the translation of Qt key codes into the numeric key codes the game stores. A table
 * drives VirtualKeyFromQt with a key, its modifiers and the code expected, and a second test
 * passes a whole QKeyEvent through VirtualKey, which must take both parts from the event. The
 * modifiers matter because Qt gives one key code to keys that sit in different places on the
 * keyboard.
 */
#include "app/desktop/keymap.h"

#include <gtest/gtest.h>

TEST(KeyMap, QtKeysBecomeVirtualKeyCodes)
{
    struct Case {
        int qt_key;
        // Part of the lookup: Key_0 is 48 on the main row but 96 with KeypadModifier, and Key_Plus
        // is 107 on the keypad but 187 with Shift, the code of the Equal key. The arrow Up stays
        // 38 either way.
        Qt::KeyboardModifiers modifiers;
        std::int32_t code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},          {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_W, Qt::ShiftModifier, 87},       {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},          {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},  {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},       {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},      {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},   {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},       {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Tab, Qt::NoModifier, 9},         {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Delete, Qt::NoModifier, 46},     {Qt::Key_Insert, Qt::NoModifier, 45},
        {Qt::Key_Home, Qt::NoModifier, 36},       {Qt::Key_End, Qt::NoModifier, 35},
        {Qt::Key_PageUp, Qt::NoModifier, 33},     {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_F1, Qt::NoModifier, 112},        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_0, Qt::KeypadModifier, 96},      {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_9, Qt::KeypadModifier, 105},     {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},  {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_Up, Qt::KeypadModifier, 38},     {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Equal, Qt::NoModifier, 187},     {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Minus, Qt::NoModifier, 189},     {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Slash, Qt::NoModifier, 191},     {Qt::Key_QuoteLeft, Qt::NoModifier, 192},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219}, {Qt::Key_Backslash, Qt::NoModifier, 220},
        {Qt::Key_BracketRight, Qt::NoModifier, 221}, {Qt::Key_Apostrophe, Qt::NoModifier, 222},
        // Symbols typed with Shift are the keys they sit on.
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},  {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},  {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},   {Qt::Key_Underscore, Qt::ShiftModifier, 189},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        // No code.
        {Qt::Key_VolumeUp, Qt::NoModifier, -1},   {Qt::Key_unknown, Qt::NoModifier, -1},
    };
    // EXPECT lets the loop go on after a mismatch, and the hex key in the message tells which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qt_key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.qt_key;
}

TEST(KeyMap, ReadsTheKeyEvent)
{
    // Keypad digits count up from 96, so 4 gives 96 + 4 = 100; without the modifier read from the
    // event it would be a main row digit.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(VirtualKey(event), 100);
}
