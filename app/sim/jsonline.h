#pragma once
// One JSON object on one line, field by field: how the simulator reports.

#include <cstdint>
#include <optional>
#include <string>

class TJsonLine {
public:
    // A value already written as JSON (a number, true, a quoted text).
    void Raw(const char* name, const std::string& value);
    void Text(const char* name, const std::string& value) { Raw(name, '"' + value + '"'); }
    void Integer(const char* name, std::int64_t value) { Raw(name, std::to_string(value)); }
    // Fixed decimals; an absent number is null.
    void Number(const char* name, const std::optional<double>& value, int decimals);

    std::string Str() const { return text + "}"; }

private:
    std::string text = "{";
};
