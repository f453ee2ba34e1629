/*
 * Decodes base64 six bits at a time into an accumulator, emitting a byte whenever eight bits are
 * available and stopping at the first character outside the alphabet.
 */
#include "core/tags/base64_prefix.h"

namespace
{

int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::string DecodeBase64Prefix(std::string_view text)
{
    std::string bytes;
    // The extra 2 covers the one or two bytes a trailing partial group adds.
    bytes.reserve(text.size() / 4 * 3 + 2);
    unsigned bits = 0;  // the sextets read since the last full byte, most significant first
    int bitCount = 0;
    for (const char c : text)
    {
        const int sextet = SextetOf(c);
        if (sextet < 0)
            break;
        bits = (bits << 6) | unsigned(sextet);
        bitCount += 6;
        if (bitCount >= 8)
        {
            bitCount -= 8;
            bytes += char((bits >> bitCount) & 0xFF);
            // Only the leftover low bits are kept. Over four characters the count goes 6, 12 (a
            // byte out, 4 left), 10 (a byte out, 2 left), 8 (a byte out, 0 left), so `bits` never
            // holds more than 12 bits.
            bits &= (1u << bitCount) - 1;
        }
    }
    return bytes;
}
