/*
 * Translates key codes into the names shown to players. KeyName does the lookup, by arithmetic for
 * the regular ranges and by table for the rest, and returns an empty string for an unknown code.
 * UsableKey and KeyLabel both build on that empty result.
 */
#include "formats/keynames.h"

#include <string_view>

namespace {

constexpr std::int32_t kEscape = 27;

// Names of the codes that are not letters, digits or F-keys.
struct TNamedKey {
    std::int32_t code;
    std::string_view name;
};
constexpr TNamedKey kNamed[] = {
    {8, "Backspace"},    {9, "Tab"},          {12, "Clear"},        {13, "Enter"},     {16, "Shift"},
    {17, "Ctrl"},        {18, "Alt"},         {19, "Pause"},        {20, "Caps Lock"}, {27, "Escape"},
    {32, "Space"},       {33, "Page Up"},     {34, "Page Down"},    {35, "End"},       {36, "Home"},
    {37, "Left"},        {38, "Up"},          {39, "Right"},        {40, "Down"},      {44, "Print"},
    {45, "Insert"},      {46, "Delete"},      {91, "Super"},        {92, "Right Super"}, {93, "Menu"},
    {106, "Num *"},      {107, "Num +"},      {109, "Num -"},       {110, "Num ."},    {111, "Num /"},
    {144, "Num Lock"},   {145, "Scroll Lock"}, {186, ";"},          {187, "="},        {188, ","},
    {189, "-"},          {190, "."},          {191, "/"},           {192, "`"},        {219, "["},
    {220, "\\"},         {221, "]"},          {222, "'"},
};

} // namespace

std::string KeyName(std::int32_t key)
{
    // These codes equal their ASCII characters: 87 is "W".
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    // The number pad's digits run on from 96, so 101 is "Num 5"; likewise below, 116 is "F5".
    if (key >= 96 && key <= 105)
        return "Num " + std::to_string(key - 96);
    if (key >= 112 && key <= 123)
        return "F" + std::to_string(key - 111);
    for (const TNamedKey& k : kNamed)
        if (k.code == key)
            return std::string(k.name);
    return {};
}

bool UsableKey(std::int32_t key)
{
    // NO_KEY has no name either, so it is refused here without a test of its own.
    return key != kEscape && !KeyName(key).empty();
}

std::string KeyLabel(std::int32_t key)
{
    // Tested first, or an action without a key would show as "[0]".
    if (key == NO_KEY)
        return "?";
    const std::string name = KeyName(key);
    return name.empty() ? "[" + std::to_string(key) + "]" : name;
}
