/*
 * Turns bytes into Base64 digits and back, with the key XORed over the bytes before encoding and
 * after decoding.
 */
#include "desktop/Cipher.h"

namespace desktop {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

// XOR undoes itself, so one function serves both ways; an empty key changes nothing.
std::string masked(std::string_view key, std::string bytes)
{
    for (size_t i = 0; i < bytes.size() && !key.empty(); ++i)
        bytes[i] ^= key[i % key.size()];
    return bytes;
}

} // namespace

std::string encode(std::string_view key, std::string_view text)
{
    std::string digits;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : masked(key, std::string(text))) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            digits += kDigits[bits >> (bitCount - 6) & 63];
    }
    // One byte leaves two bits over, which zeros on the right fill up to a digit: with an empty
    // key "A" gives 010000 and 01 followed by 0000, so "QQ==".
    if (bitCount > 0)
        digits += kDigits[bits << (6 - bitCount) & 63];
    digits.append((4 - digits.size() % 4) % 4, '=');
    return digits;
}

std::string decode(std::string_view key, std::string_view given)
{
    // Base64 may be broken into lines, and a server's answer may end in one.
    std::string digits(given);
    std::erase_if(digits, [](char byte) { return kWhiteSpace.find(byte) != std::string_view::npos; });
    std::string_view text = digits;
    if (text.size() % 4 != 0)
        return {};
    // A group of four ends in two padding signs at most; a third stays and fails as a digit below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const size_t value = kDigits.find(digit);
        if (value == std::string_view::npos)
            return {};
        bits = bits << 6 | value;
        bitCount += 6;
        // Keeps fewer than eight bits waiting; what is left at the end is filler from encode and
        // is dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return masked(key, std::move(bytes));
}

} // namespace desktop
