#include <gtest/gtest.h>

#include "base/text.h"

namespace merido::base {
namespace {

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        char32_t ch = Cp437ToUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(UnicodeToCp437(ch), b) << "byte " << b;
    }
}

TEST(Cp437, GermanLettersAndSymbols) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    const Case cases[] = {
        {"ä", "\x84"},
        {"ö", "\x94"},
        {"ü", "\x81"},
        {"Ä", "\x8E"},
        {"Ö", "\x99"},
        {"Ü", "\x9A"},
        {"ß", "\xE1"},
        {"é", "\x82"},
        {"°", "\xF8"},
        {"┼", "\xC5"},
        {"∙", "\xF9"},
        {"═", "\xCD"},
        {"Grüße",
         "Gr\x81\xE1"
         "e"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp437(c.utf8).value(), c.cp437) << c.utf8;
        EXPECT_EQ(Cp437ToUtf8(c.cp437), c.utf8);
    }
    EXPECT_FALSE(Utf8ToCp437("ł").has_value());
    EXPECT_FALSE(Utf8ToCp437("€").has_value());
    EXPECT_FALSE(IsCp437Representable(U'\u0142'));
    EXPECT_TRUE(IsCp437Representable(U'ß'));
}

TEST(Utf8, OnlyWellFormedShortestFormsDecode) {
    struct Case {
        const char* bytes;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"Maß ┼ 𝄞", U"Maß ┼ 𝄞"},
        {"\x7F\xC2\x80\xDF\xBF", U"\u007F\u0080\u07FF"},                // the ends of the one- and two-byte forms
        {"\xE0\xA0\x80\xEF\xBF\xBF", U"\u0800\uFFFF"},                  // of the three-byte form
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},  // of the four-byte form
        {"a\xC3", U"a\uFFFD"},                                          // cut short
        {"\xE2\x82", U"\uFFFD\uFFFD"},
        {"\xFF"
         "b",
         U"\uFFFDb"},                   // no lead byte
        {"\x80", U"\uFFFD"},            // a stray continuation
        {"\xC3x", U"\uFFFDx"},          // a lead without its continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},  // overlong "/"
        {"\xC1\xBF", U"\uFFFD\uFFFD"},
        {"\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},            // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong U+FFFF
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // the first surrogate
        {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},            // the last one
        {"\xED\x9F\xBF", U"\uD7FF"},                        // just below them
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // U+110000
        {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.bytes;
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Maß ┼ 𝄞")), "Maß ┼ 𝄞");
}

// What another program writes reaches the code page 437 files in the nearest form: composed,
// spelled with the code page's characters, or as its bare letter; the rest stays for the
// caller to count.
TEST(NearestCp437, ComposesSpellsOutAndLeavesTheRest) {
    struct Case {
        const char* text;
        const char* nearest;
    };
    const Case cases[] = {
        {"Cafe\u0301 cre\u0300me Gru\u0308\u00DFe", "Café crème Grüße"},
        {"10 \u20AC \u2013 \u201EHallo\u201C \u201Aja\u2018 \u2019s\u2026", "10 EUR - \"Hallo\" 'ja' 's..."},
        {"a\u00A0b\u202Fc d\u00ADe\u200Bf", "a b c def"},
        {"Dvo\u0159\u00E1k, \u0141\u00F3d\u017A, Nguy\u1EC5n, Pe\u0107, c\u030C", "Dvorák, Lódz, Nguyên, Pec, c"},
        {"\u2764\uFE0F 1\u20E3 \u0152uvre \uFB01n", "\u2764 1 OEuvre fin"},
        {"Geburtstag Eva \U0001F382, \u041C\u043E\u0441\u043A\u0432\u0430, \u6771\u4EAC",
         "Geburtstag Eva \U0001F382, \u041C\u043E\u0441\u043A\u0432\u0430, \u6771\u4EAC"},
        {"\u0301 \u00C5 \u212B", " Å Å"},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestCp437Text(c.text), c.nearest) << c.text;
    // Whatever has a nearest form is then stored as it is.
    EXPECT_TRUE(Utf8ToCp437(NearestCp437Text("Café \u20AC \u2014 \u201E\u201C \u2026 e\u0301 \u0142")).has_value());
}

TEST(TextColumns, CountCharactersNotBytes) {
    EXPECT_EQ(CodePointLength("Mär┼"), 4u);
    EXPECT_EQ(PadRight("Mär", 5), "Mär  ");
    EXPECT_EQ(PadRight("Märchen", 3), "Märchen");
    EXPECT_EQ(PadLeft("ü", 3), "  ü");
    EXPECT_EQ(FirstChars("Größe", 3), "Grö");
    EXPECT_EQ(FirstChars("ab", 5), "ab");
    EXPECT_EQ(LastChars("Größe", 2), "ße");
    EXPECT_EQ(LastChars("ab", 5), "ab");
    EXPECT_EQ(MidChars("Größe", 2, 2), "öß");
    EXPECT_EQ(MidChars("Größe", 4, 9), "e");
    EXPECT_EQ(MidChars("Größe", 9, 2), "");
    EXPECT_EQ(FitTo("Jänner", 3), "Jän");
    EXPECT_EQ(FitTo("Jä", 4), "Jä  ");
}

TEST(TextTrimAndCase, OnlyBlanksAndAsciiLetters) {
    EXPECT_EQ(TrimRight("  a b  "), "  a b");
    EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(AsciiUpper("abz äß{"), "ABZ äß{");
    for (auto [in, out] : {std::pair{U'A', U'a'}, {U'Z', U'z'}, {U'a', U'a'}, {U'@', U'@'}, {U'[', U'['}, {U'Ä', U'Ä'}})
        EXPECT_EQ(AsciiLower(in), out);
    EXPECT_EQ(Repeat("═", 3), "═══");
    EXPECT_EQ(Repeat("ab", 0), "");
}

// Nothing a name holds reaches the terminal as a control: C0, DEL, C1 and bytes that are no
// UTF-8 are written out, letters of any script stay.
TEST(ControlsEscaped, ControlsAndStrayBytesWrittenOut) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Kalender.ics", "Kalender.ics"},
        {"Grüße ┼ 𝄞 \\ \xEF\xBF\xBD", "Grüße ┼ 𝄞 \\ \xEF\xBF\xBD"},
        {"\x1b]0;Titel\x07.ics", "\\x1b]0;Titel\\x07.ics"},
        {"a\nb\tc\rd\x7F", "a\\x0ab\\x09c\\x0dd\\x7f"},
        {"\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J"},  // C1 CSI
        {"\x9B"
         "2J \xFF",
         "\\x9b2J \\xff"},  // stray bytes
        {"\xC3", "\\xc3"},  // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(ControlsEscaped(std::string_view(c.text)), c.shown) << c.shown;
    EXPECT_EQ(ControlsEscaped(std::string_view("a\0b", 3)), "a\\x00b");
}

}  // namespace
}  // namespace merido::base
