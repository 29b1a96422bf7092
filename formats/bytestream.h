#pragma once
// The bytes of a replay's body: whole numbers as variable-length integers
// (seven bits a byte, low first, in their shortest form), signed ones
// zigzagged, hashes and real numbers as eight bytes, low first, text as its
// length and its bytes. The reader never reads past its bytes: a number or
// a length that runs over the end throws TByteError, and a text longer than
// a stated bound too. Replays and the network's packets are read with it.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class TByteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a replay that cannot be read throws.
class TReplayError : public TByteError {
public:
    using TByteError::TByteError;
};

class TByteWriter {
public:
    void Byte(std::uint8_t b) { bytes.push_back(b); }
    void Unsigned(std::uint64_t x);
    void Signed(std::int64_t x);
    void Fixed64(std::uint64_t x);
    void Real(double x);
    void Text(const std::string& s);
    void Raw(std::span<const std::uint8_t> raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
    // A record: its tag, its length, then what body wrote.
    void Record(std::uint8_t tag, const TByteWriter& body);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    void Clear() { bytes.clear(); }

private:
    std::vector<std::uint8_t> bytes;
};

class TByteReader {
public:
    // what: how errors name the part being read ("the header").
    TByteReader(std::span<const std::uint8_t> bytes, std::string what) : rest(bytes), what(std::move(what)) {}

    bool AtEnd() const { return rest.empty(); }
    std::size_t Left() const { return rest.size(); }
    std::uint8_t Byte();
    std::uint64_t Unsigned();
    // An unsigned number that must lie in [low, high].
    std::int64_t Within(std::int64_t low, std::int64_t high, const char* name);
    std::int64_t Signed();
    std::uint64_t Fixed64();
    // A finite real number.
    double Real(const char* name);
    std::string Text(std::size_t max_length, const char* name);
    // The next n bytes, as a reader of their own.
    TByteReader Part(std::size_t n, std::string part_what);
    std::span<const std::uint8_t> Take(std::size_t n);
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::span<const std::uint8_t> rest;
    std::string what;
};
