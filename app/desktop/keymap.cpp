/*
 * Translates Qt key numbers into the codes of the game's bindings. A key with the keypad modifier
 * is tried against the keypad's codes first, then letters, digits and function keys are computed
 * from their ranges, and the rest is looked up in a table. The functions keep no state between
 * calls, so a key's press and release give the same code as long as Qt reports matching keys for
 * both.
 */
#include "app/desktop/keymap.h"

#include <unordered_map>

namespace {

// Keys off the keypad (or on it without Num Lock), Qt key -> code.
const std::unordered_map<int, std::int32_t>& MainKeys()
{
    // Built at the first call and shared afterwards. Several Qt keys may lead to one code, as
    // Key_Semicolon and Key_Colon both give 186, so the table can't be read backwards without a
    // choice.
    static const std::unordered_map<int, std::int32_t> keys = {
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},        {Qt::Key_AltGr, 18},      {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},        {Qt::Key_Home, 36},       {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},      {Qt::Key_Down, 40},       {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},       {Qt::Key_Super_L, 91},     {Qt::Key_Super_R, 92},
        {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
        // Punctuation, and the symbols shifted onto it (US layout).
        {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},      {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},      {Qt::Key_Minus, 189},      {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},    {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},       {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
        // Digits typed with Shift.
        {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49},     {Qt::Key_At, 50},          {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52},     {Qt::Key_Percent, 53},    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
        {Qt::Key_Asterisk, 56},   {Qt::Key_ParenLeft, 57},
    };
    return keys;
}

// Keys of the numeric keypad that differ from their twins on the main block.
std::int32_t KeypadKey(int qt_key)
{
    // Key_0 to Key_9 become 96 to 105: Key_3 gives 96 + 3 = 99, while the 3 of the main block
    // stays 51.
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return 96 + (qt_key - Qt::Key_0);
    switch (qt_key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    // Some keyboard layouts type a comma with the keypad's decimal key.
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        // Here -1 means only that the keypad has no code of its own for the key; the caller goes
        // on to the main keys.
        return -1;
    }
}

} // namespace

std::int32_t VirtualKeyFromQt(int qt_key, Qt::KeyboardModifiers modifiers)
{
    // This comes before the digit range below, which would otherwise take a keypad digit for one
    // of the main block. Keypad Enter falls through and shares 13 with Return.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        const std::int32_t code = KeypadKey(qt_key);
        if (code >= 0)
            return code;
    }
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qt_key;  // Qt numbers these like the codes: 'A'..'Z', '0'..'9'
    // F1 gives 112 and F5 gives 112 + 4 = 116; F12 ends the range at 123.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return 112 + (qt_key - Qt::Key_F1);
    const auto& keys = MainKeys();
    const auto it = keys.find(qt_key);
    return it == keys.end() ? -1 : it->second;
}

std::int32_t VirtualKey(const QKeyEvent& event)
{
    return VirtualKeyFromQt(event.key(), event.modifiers());
}
