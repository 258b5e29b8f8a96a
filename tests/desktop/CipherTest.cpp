/*
 * Checks encode and decode against fixed texts in both directions, and which inputs decode to
 * nothing.
 */
#include "desktop/Cipher.h"

#include <gtest/gtest.h>

using desktop::decode;
using desktop::encode;

TEST(Cipher, IsStandardBase64OfTheBytesXoredWithTheKey)
{
    // With the key AB, the bytes 68 65 6c 6c 6f of hello become 29 27 2d 2e 2e, as the key starts
    // over after its B.
    const struct {
        const char* key;
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"VELMORAS", "", ""},         {"VELMORAS", "VELMORASV", "AAAAAAAAAAAA"},
        {"AB", "hello", "KSctLi4="},  {"A", "😀", "sd7ZwQ=="},
        {"", "\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [key, plain, encoded] : cases) {
        EXPECT_EQ(encode(key, plain), encoded);
        EXPECT_EQ(decode(key, encoded), plain);
    }
}

TEST(Cipher, ATextThatIsNotBase64DecodesToNothing)
{
    // These hold foreign characters, a lone fifth digit, padding in the middle and padding by
    // itself.
    for (const char* text : {"<html>..", "KSctL", "KS=tLi4=", "===="})
        EXPECT_EQ(decode("AB", text), "") << text;
}

TEST(Cipher, LineBreaksAndBlanksAroundTheDigitsDoNotCount)
{
    EXPECT_EQ(decode("AB", " KSct\r\nLi4=\n"), "hello");
}
