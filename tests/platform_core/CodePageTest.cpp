#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

namespace mx::platform {
namespace {

// Windows-1252 0x80 to 0x9F, as the system converts them (the undefined five to C1 controls).
constexpr char16_t kHighBlock[32] = {
    u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
    0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ',
};

TEST(CodePageTest, EveryByteConvertsBothWays) {
  for (int byte = 0; byte < 256; ++byte) {
    const char ansi = static_cast<char>(byte);
    const char16_t expected = byte >= 0x80 && byte <= 0x9F ? kHighBlock[byte - 0x80] : static_cast<char16_t>(byte);
    const std::u16string text = AnsiToUtf16(std::string_view(&ansi, 1));
    ASSERT_EQ(text, std::u16string(1, expected)) << byte;
    EXPECT_EQ(Utf16ToAnsi(text), std::string(1, ansi)) << byte;
  }
}

// Long texts are converted sixteen bytes at a time, then eight, then one by one: every byte must
// come out the same wherever it stands in a run of ASCII (27 bytes take all three).
TEST(CodePageTest, EveryByteConvertsTheSameAtEveryPlaceOfALongText) {
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t expected = AnsiToUtf16(std::string(1, static_cast<char>(byte)))[0];
    for (std::size_t place = 0; place < 27; ++place) {
      std::string ansi(27, 'a');
      ansi[place] = static_cast<char>(byte);
      std::u16string text(27, u'a');
      text[place] = expected;
      ASSERT_EQ(AnsiToUtf16(ansi), text) << byte << " at " << place;
    }
  }
}

TEST(CodePageTest, WhatTheCodePageLacksBecomesTheDefaultCharacter) {
  struct Case {
    std::u16string text;
    std::string ansi;
  } const cases[] = {
      {u"12.5 km", "12.5 km"},
      {u"Ā", "?"},
      {u"\u0100\u2212", "??"},
      {u"a\U0001F600b", "a?b"},
      {u"a\xD800" u"b", "a?b"},
      {u"\xDC00", "?"},
      {u"x\xD83D", "x?"},
      {u"€ 3,5 – ½", "\x80 3,5 \x96 \xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToAnsi(c.text), c.ansi);
  EXPECT_EQ(kAnsiDefaultChar, '?');
}

}  // namespace
}  // namespace mx::platform
