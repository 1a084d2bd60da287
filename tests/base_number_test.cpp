#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/numeric.h"

namespace merido::base {
namespace {

TEST(Numeric, BasicRules) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.9), 2);
    EXPECT_EQ(Mod(-5, 4), -1);
    EXPECT_EQ(Mod(5, -4), 1);
    EXPECT_DOUBLE_EQ(FMod(-7.5, 2), -1.5);
    EXPECT_EQ(FloorDiv(-1, 4), -1);
    EXPECT_EQ(FloorDiv(-4, 4), -1);
    EXPECT_EQ(FloorDiv(7, 2), 3);
    EXPECT_EQ(FloorMod(-1, 4), 3);
    EXPECT_EQ(FloorMod(-8, 4), 0);
}

TEST(Numeric, RoundHalfEvenAndSaturation) {
    struct Case {
        double in;
        std::int32_t out;
    };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {-7.6, -8}};
    for (const Case& c : cases) EXPECT_EQ(RoundToInt32(c.in), c.out) << c.in;
    EXPECT_EQ(RoundToInt16(40000), 32767);
    EXPECT_EQ(RoundToInt16(-40000), -32768);
    EXPECT_EQ(RoundToInt32(1e30), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt32(-std::numeric_limits<double>::infinity()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumberText, StandardFormAndDigits) {
    EXPECT_EQ(StandardNumberText(5), " 5");
    EXPECT_EQ(StandardNumberText(0), " 0");
    EXPECT_EQ(StandardNumberText(-2400001), "-2400001");
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{9}, std::int64_t{10}, std::int64_t{99},
                           std::int64_t{100}, std::int64_t{2099}, std::int64_t{-4713}, std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(DigitsText(n), std::to_string(n));
    EXPECT_EQ(ZeroPaddedText(5, 2), "05");
    EXPECT_EQ(ZeroPaddedText(-1, 2), "-1");
    EXPECT_EQ(ZeroPaddedText(123, 2), "23");
    EXPECT_EQ(ZeroPaddedText(7, 4), "0007");
}

TEST(NumberText, ValReadsTheNumberPrefix) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},      {"-", 0},    {"+", 0},        {"12", 12},  {"-12", -12},        {"5-3", 5},
        {"  7", 7},   {"1 2", 12}, {"3.25x", 3.25}, {".5", 0.5}, {"-.5", -0.5},       {"1e3", 1000},
        {"2D2", 200}, {"1e", 1},   {"abc", 0},      {"0005", 5}, {"12.5.1999", 12.5}, {"99999999999", 99999999999.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, Pictures) {
    struct Case {
        const char* picture;
        double value;
        const char* out;
    };
    const Case cases[] = {
        {"##.##_ ", 9.05, " 9.05 "},
        {"##.##", 16.3, "16.30"},
        {"##.##", 0.0, " 0.00"},
        {"##.##", 6.594, " 6.59"},
        {"##.##", -5.5, "-5.50"},
        {"##.##", -15.5, "%-15.50"},
        {"##.##", 123.4, "%123.40"},
        {"###_°", 42, " 42°"},
        {"###_'", 7, "  7'"},
        {"#########", 149597870.7, "149597871"},
        {"####.##", -11.27, " -11.27"},
        {"###.#", 1, "  1.0"},
        {"#######.#####", 2451545.25, "2451545.25000"},
        {"####.######", 99.8630137, "  99.863014"},
        {"##", 4, " 4"},
        {"#_°_ ", 3, "3° "},
        {"##_'", 0, " 0'"},
        {"#.##", -0.5, "-.50"},
        {"##.##", -0.001, " 0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPicture(c.picture, c.value), c.out) << c.picture << " " << c.value;
}

// The digits of a picture are those of printf's "%.*f" (the exact binary value rounded, halves
// to even), also where the value times the power of ten is no whole double: ties, values just
// beside a tie, tiny and huge values.
TEST(NumberText, PictureDigitsAreThoseOfPrintf) {
    std::vector<double> values = {0.5,    1.5,     2.5,     0.125, 0.375,  1.005,  2.675,    1e-320,
                                  5e-324, 0.04999, 0.05,    9.995, 99.995, 1e15,   123456.5, 4503599627370497.0,
                                  1e17,   9.2e17,  1.25e18, 1e19,  -2.5,   -0.125, -1e-9,    -1234.5678};
    std::mt19937_64 random(21);
    for (int k = 0; k < 3000; ++k) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-8, 19)(random));
        values.push_back((k % 2 ? -1 : 1) * magnitude);
        values.push_back(std::nextafter(std::round(magnitude * 8) / 8, 0.0));  // just below a tie
    }
    for (int decimals = 0; decimals <= 7; ++decimals) {
        const std::string picture = std::string(24, '#') + (decimals ? "." + std::string(static_cast<std::size_t>(decimals), '#') : "");
        for (double v : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            std::string want = expected;
            if (want.find_first_not_of("-0.") == std::string::npos && want[0] == '-') want.erase(0, 1);
            const std::size_t intLength = std::min(want.find('.'), want.size());
            want = intLength > 24 ? "%" + want : std::string(24 - intLength, ' ') + want;
            ASSERT_EQ(FormatPicture(picture, v), want) << decimals << " " << v;
        }
    }
}

TEST(NumberText, PlacesOfWholeNumbersAreThoseOfThePicture) {
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{42}, std::int64_t{-42},
                           std::int64_t{123}, std::int64_t{2460311}, std::int64_t{-2400001}})
        for (int places : {1, 2, 3, 8}) {
            std::string text = "x";
            AppendPlaces(text, v, places);
            EXPECT_EQ(text, "x" + FormatPicture(std::string(static_cast<std::size_t>(places), '#'), static_cast<double>(v)))
                << v << " " << places;
        }
}

TEST(NumberText, ShortestFloatTextReadsBack) {
    for (float v : {-11.27f, 48.15f, 1.0f, 0.5f, -180.0f, 13.59f, 5.5f}) {
        std::string text = ShortestFloatText(v);
        EXPECT_EQ(static_cast<float>(Val(text)), v) << text;
    }
    EXPECT_EQ(ShortestFloatText(-11.27f), "-11.27");
    EXPECT_EQ(ShortestFloatText(1.0f), "1");
    EXPECT_EQ(ShortestFloatText(10.0f), "10");
    EXPECT_EQ(ShortestFloatText(-180.0f), "-180");
    EXPECT_EQ(ShortestFloatText(0.05f), "0.05");
}

}  // namespace
}  // namespace merido::base
