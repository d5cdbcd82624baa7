/*
 * Holds the codecs and text helpers to known vectors, round trips and malformed input. Each test
 * calls plain functions and shares no state with the others. Damaged Base64 or sealed text is
 * expected to give an empty string.
 */
#include "engine/codec.h"

#include <gmock/gmock.h>

#include "engine/strings.h"
#include "engine/xxtea.h"

namespace velor {
namespace {

TEST(Base64, MatchesTheVectorsOfRfc4648) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_EQ(base64Encode(std::string(300, 'x')).find('\n'), std::string::npos);
    // In turn: a length that is no multiple of four, a character outside the alphabet, padding
    // alone, a letter after padding, data after padding, and a space.
    for (const char* damaged : {"Zm9", "Z!9v", "====", "Zg=a", "Zg==Zg==", "Zm 9"})
        EXPECT_EQ(base64Decode(damaged), "") << damaged;
}

TEST(Md5, MatchesTheVectorsOfRfc1321) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Xxtea, MatchesThePublishedVectors) {
    std::array<std::uint32_t, 2> block{0, 0};
    xxtea::encipher(block, {0, 0, 0, 0});
    EXPECT_THAT(block, testing::ElementsAre(0x053704ABu, 0x575D8C80u));
    EXPECT_EQ(base64Encode(xxteaEncrypt("Hello World! 你好，中国！", "1234567890")),
              "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
}

TEST(Xxtea, RestoresEveryLengthAndRefusesDamage) {
    // Lengths 1 to 39 take in those that do not fill whole words of four bytes, and zero bytes
    // show that none are trimmed as padding.
    for (std::size_t length = 1; length < 40; ++length) {
        const std::string plain(length, '\0');
        std::string sealed = xxteaEncrypt(plain, "key");
        EXPECT_EQ(xxteaDecrypt(sealed, "key"), plain);
        EXPECT_EQ(xxteaDecrypt(sealed, "other"), "");
        EXPECT_EQ(xxteaDecrypt(sealed.substr(1), "key"), "");
        sealed[length / 2] ^= 1;
        EXPECT_EQ(xxteaDecrypt(sealed, "key"), "");
    }
}

TEST(FormatText, TakesAnyFormatAndAnyArguments) {
    // 2.25 is halfway between 2.2 and 2.3, so the added 0.01 makes the rounding certain.
    EXPECT_EQ(formatText("%s +%d%% %02d %.1f %lu", "Ice", 5, 7, 2.25f + 0.01f, 9u), "Ice +5% 07 2.3 9");
    EXPECT_EQ(formatText("5% damage, %d%", 3), "5% damage, 3%");
    // A specifier without an argument stays in the text as written.
    EXPECT_EQ(formatText("%d of %d %n", "few"), "few of %d %n");
    // The "%s" that was put in is not read as a format again, so 4 goes to the second specifier.
    EXPECT_EQ(formatText("%s %s", "%s", 4), "%s 4");
    EXPECT_EQ(formatText("%999999999d", 1), "%999999999d");
}

TEST(SplitWords, TakesAnyRunOfWhiteSpaceAsOneGap) {
    EXPECT_THAT(splitWords("  walk\t\trun \r\nfall "), testing::ElementsAre("walk", "run", "fall"));
    EXPECT_THAT(splitWords(" \t "), testing::IsEmpty());
}

TEST(Utf8, ACutNeverSplitsACharacter) {
    // The middle character takes three bytes, 1 to 3. A cut at 3 would split it and so falls back
    // to 1, while a cut at 4 keeps it whole.
    EXPECT_EQ(cutUtf8("aệb", 3), "a");
    EXPECT_EQ(cutUtf8("aệb", 4), "aệ");
    EXPECT_EQ(cutUtf8("\x80\x80", 1), "");
}

}  // namespace
}  // namespace velor
