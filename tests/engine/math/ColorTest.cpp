/*
 * Checks colours as floats, as bytes, as hex text and as hue, saturation and value. Most tests run
 * a table of inputs, and several go there and back to show that the two directions agree. Color32
 * often serves as the common form for comparing, since hex text and bytes keep just eight bits for
 * a channel. Clamping and rounding at the edges get the most attention.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace ColorTestLocal {

using Engine::Color;
using Engine::Color32;
using Engine::ColorUtility;

TEST(Color32, FromColorClampsAndRoundsToNearestByte) {
    struct Case { float in; std::uint8_t out; };
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so
    // 64, 0.499 gives 127.245 and so 127. Values outside 0 to 1 are held at the ends.
    const Case cases[] = {{0.0f, 0},   {1.0f, 255},   {-0.1f, 0},   {1.2f, 255}, {0.5f, 128},
                          {0.25f, 64}, {0.499f, 127}, {0.1f, 26},   {0.998f, 254}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out);
    }
    // Going back divides by 255, so 51 becomes 0.2 and 102 becomes 0.4. The zero alpha leaves the
    // other channels as they are.
    const Color back = Color32(51, 102, 255, 0);
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.g, 0.4f);
    EXPECT_FLOAT_EQ(back.b, 1.0f);
    EXPECT_EQ(back.a, 0.0f);
}

TEST(ColorUtility, ParsesHexAndNames) {
    struct Case { const char* text; Color32 color; };
    // Short forms double each digit, so "a" means 0xAA, and a fourth digit is alpha. Without alpha
    // digits the colour is opaque. Letter case matters neither in digits nor in names.
    const Case cases[] = {
        {"#F00", {255, 0, 0, 255}},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}},
        {"#abc8", {0xAA, 0xBB, 0xCC, 0x88}},
        {"#00FF7F", {0, 255, 127, 255}},
        {"#FF000080", {255, 0, 0, 128}},
        {"#c0c0C0", {192, 192, 192, 255}},
        {"red", {255, 0, 0, 255}},
        {"Orange", {255, 165, 0, 255}},
        {"LIGHTBLUE", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color parsed = Color::clear;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed));
        EXPECT_EQ(Color32(parsed), c.color);
    }
}

TEST(ColorUtility, RejectsMalformedTextsAndKeepsTheColour) {
    // Covers bad digits, five or seven digits, a missing hash, a near-miss name and spaces, which
    // are not trimmed.
    const char* cases[] = {"", "#", "#GG0000", "#12345", "#1234567", "FF0000", "redd", "#FF0000 ", " red"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Magenta is the marker: it must still be there after a failed parse.
        Color color = Color::magenta;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
        EXPECT_TRUE(color == Color::magenta);
    }
}

TEST(ColorUtility, WritesUpperCaseHexWithoutHash) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0.2f)), "FF8000");
    // 0.5 becomes 128, which is 80 in hex, and alpha 0.2 becomes 51, which is 33.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.2f)), "FF800033");
    // 2 and -1 are clamped to FF and 00, and 0.0392157 * 255 is 10, written 0A with its leading
    // zero.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.0392157f, 1)), "FF000AFF");
    Color back;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color::yellow), back));
    EXPECT_EQ(Color32(back), Color32(Color::yellow));
}

TEST(Color, HSVRoundTripsAndWrapsHue) {
    struct Case { float h; float s; float v; Color rgb; };
    // Hue is a fraction of a full turn, so 1/3 is green. In the last row the largest channel is
    // 0.8, the smallest 0.8 * (1 - 0.5) = 0.4, and green lies 0.6 of the way between them at 0.64.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::red},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green},
        {0.5f, 1.0f, 1.0f, Color::cyan},
        {5.0f / 6.0f, 1.0f, 1.0f, Color::magenta},
        {0.0f, 0.0f, 0.5f, Color::gray},
        {0.1f, 0.5f, 0.8f, Color(0.8f, 0.64f, 0.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ", " << c.s << ", " << c.v);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
        // Starts outside the valid range, so an output that was left unwritten would fail the
        // check.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    // A full turn is red again. It stays out of the table because the way back yields hue 0, not
    // 1.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
    // With false as the last argument the value 2 is held at 1, which gives plain cyan.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 1.0f, 2.0f, false), Color::cyan);
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(1, 1, 1, 1), 2), Color(2, 2, 2, 2));
    EXPECT_EQ(Color::red * Color::yellow, Color::red);
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    // The byte version drops the fraction: halfway to 255 is 127.5 and gives 127, whereas
    // converting the float 0.5 gives 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1).ToString(), "RGBA(1.000, 0.500, 0.250, 1.000)");
}

}  // namespace ColorTestLocal
