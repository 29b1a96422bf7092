#pragma once
// Qt's key events in the key codes the game's bindings use: the Windows
// virtual-key numbering (letters 65 to 90, digits 48 to 57, arrows 37 to 40,
// numeric keypad 96 to 111, F1 to F12 112 to 123, punctuation by its
// VK_OEM code).

#include <QKeyEvent>
#include <cstdint>

// The code of a key, or -1 for a key without one. Keypad keys are told apart
// by the keypad modifier. A shifted symbol maps to the key it is typed on (on
// a US keyboard), so that press and release of one key always agree.
std::int32_t VirtualKeyFromQt(int qt_key, Qt::KeyboardModifiers modifiers);
std::int32_t VirtualKey(const QKeyEvent& event);
