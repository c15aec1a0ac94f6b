/*
 * Checks that UTF-8 and UTF-16 convert into each other without loss, and that malformed input
 * gives no result.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace mx::platform {
namespace {

TEST(Utf8Test, ConvertsWellFormedTextBothWays) {
  const std::u16string text = u"Zürich € 東京 \U0001F600 \x7F";
  const auto utf8 = Utf16ToUtf8(text);
  ASSERT_TRUE(utf8);
  EXPECT_EQ(*utf8, "Z\xC3\xBCrich \xE2\x82\xAC \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80 \x7F");
  EXPECT_EQ(Utf8ToUtf16(*utf8), text);
}

TEST(Utf8Test, RefusesMalformedText) {
  for (const char16_t* bad : {u"\xD800", u"a\xDC00", u"\xD800\xD800"}) EXPECT_EQ(Utf16ToUtf8(bad), std::nullopt);
  // Among these are a lone continuation byte, cut-off sequences, overlong forms, an encoded
  // surrogate and a value above U+10FFFF.
  for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF",
                          "\xE2\x82"})
    EXPECT_EQ(Utf8ToUtf16(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace mx::platform
