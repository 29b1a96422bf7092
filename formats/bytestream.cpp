/*
 * Turns numbers and text into bytes and back: the writer appends to a vector, the reader consumes
 * a span from its front. Reads come down to Byte or Take, which check what is left before they
 * shorten rest, so the larger reads need no end check of their own. Values must be read in the
 * order they were written, since only a record carries a tag. Problems end in Fail, which throws
 * with the name of the part being read.
 */
#include "formats/bytestream.h"

#include <bit>
#include <cmath>

void TByteWriter::Unsigned(std::uint64_t x)
{
    while (x >= 0x80) {
        // The cast keeps the low eight bits, and the top one says that more follow: 300 is written
        // as 0xAC 0x02.
        bytes.push_back(static_cast<std::uint8_t>(x | 0x80));
        x >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(x));
}

void TByteWriter::Signed(std::int64_t x)
{
    const auto u = static_cast<std::uint64_t>(x);
    // Small negatives stay short this way: 0, -1, 1, -2 become 0, 1, 2, 3.
    Unsigned((u << 1) ^ (x < 0 ? ~std::uint64_t{0} : 0));
}

void TByteWriter::Fixed64(std::uint64_t x)
{
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

void TByteWriter::Real(double x)
{
    Fixed64(std::bit_cast<std::uint64_t>(x));
}

void TByteWriter::Text(const std::string& s)
{
    Unsigned(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
}

void TByteWriter::Record(std::uint8_t tag, const TByteWriter& body)
{
    Byte(tag);
    // The length has a variable size itself and goes first, so the body has to be finished in a
    // writer of its own.
    Unsigned(body.bytes.size());
    Raw(body.bytes);
}

void TByteReader::Fail(const std::string& problem) const
{
    throw TByteError(what + ": " + problem);
}

std::uint8_t TByteReader::Byte()
{
    if (rest.empty())
        Fail("it ends too early");
    const std::uint8_t b = rest.front();
    rest = rest.subspan(1);
    return b;
}

std::uint64_t TByteReader::Unsigned()
{
    std::uint64_t x = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = Byte();
        x |= static_cast<std::uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            // One number, one way of writing it: a reader that took longer
            // forms would let the same bytes mean what the writer never wrote.
            if (b == 0 && shift > 0)
                Fail("a number is written longer than it is");
            return x;
        }
    }
    Fail("a number is longer than 64 bits");
}

std::int64_t TByteReader::Within(std::int64_t low, std::int64_t high, const char* name)
{
    const std::uint64_t x = Unsigned();
    // The first test also stops numbers too large for the signed cast in the second. It needs a
    // high that is not negative.
    if (x > static_cast<std::uint64_t>(high) || static_cast<std::int64_t>(x) < low)
        Fail(std::string(name) + " " + std::to_string(x) + " is not from " + std::to_string(low) + " to " +
             std::to_string(high));
    return static_cast<std::int64_t>(x);
}

std::int64_t TByteReader::Signed()
{
    const std::uint64_t u = Unsigned();
    // For an odd u the right side is all ones and flips every bit: 3 gives 1 with its bits
    // flipped, which is -2.
    return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
}

std::uint64_t TByteReader::Fixed64()
{
    const std::span<const std::uint8_t> b = Take(8);
    std::uint64_t x = 0;
    for (int i = 0; i < 8; ++i)
        x |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    return x;
}

double TByteReader::Real(const char* name)
{
    const double x = std::bit_cast<double>(Fixed64());
    if (!std::isfinite(x))
        Fail(std::string(name) + " is not a finite number");
    return x;
}

std::string TByteReader::Text(std::size_t max_length, const char* name)
{
    const std::uint64_t n = Unsigned();
    if (n > max_length)
        Fail(std::string(name) + " is longer than " + std::to_string(max_length) + " bytes");
    const std::span<const std::uint8_t> b = Take(n);
    return std::string(b.begin(), b.end());
}

TByteReader TByteReader::Part(std::size_t n, std::string part_what)
{
    // This reader moves past the part at once, however much of it is read later. The part looks at
    // the same memory, which must outlive it.
    return TByteReader(Take(n), std::move(part_what));
}

std::span<const std::uint8_t> TByteReader::Take(std::size_t n)
{
    if (n > rest.size())
        Fail("it ends too early");
    const std::span<const std::uint8_t> b = rest.first(n);
    rest = rest.subspan(n);
    return b;
}
