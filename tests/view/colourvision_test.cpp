// Colour differences as the eye sees them, and the shipped players' colours
// told apart by every kind of vision.

#include "view/colourvision.h"
#include "view/gamedraw.h"
#include "formats/options.h"
#include "formats/textfile.h"
#include "support/sourcetree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TSharmaPair {
    TLab one, other;
    double difference;
};

// Sharma, Wu and Dalal (2005), table 1: pairs 1, 4, 7, 9, 11, 13, 16, 17,
// 19, 25, 28, 30, 32 and 34, which cover the hue's wrap, a grey, the
// near-opposite hues where the mean hue turns and lightness far from 50.
const TSharmaPair kSharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourVisionTest, Ciede2000MatchesThePublishedPairsBothWays)
{
    for (const TSharmaPair& p : kSharmaPairs) {
        EXPECT_NEAR(Ciede2000(p.one, p.other), p.difference, 0.00005) << p.one.l << " " << p.one.a << " " << p.one.b;
        EXPECT_NEAR(Ciede2000(p.other, p.one), p.difference, 0.00005) << p.one.l << " " << p.one.a << " " << p.one.b;
    }
}

TEST(ColourVisionTest, LabOfKnownColours)
{
    // sRGB white is the D65 white; pure red, green and blue as published
    // for sRGB under D65.
    struct TCase {
        TColor colour;
        TLab lab;
    };
    const TCase cases[] = {
        {RGBToColor(255, 255, 255), {100.0, 0.0, 0.0}},
        {RGBToColor(255, 0, 0), {53.24, 80.09, 67.20}},
        {RGBToColor(0, 255, 0), {87.73, -86.18, 83.18}},
        {RGBToColor(0, 0, 255), {32.30, 79.19, -107.86}},
        {RGBToColor(119, 119, 119), {50.03, 0.0, 0.0}},
    };
    for (const TCase& c : cases) {
        const TLab lab = SeenAs(c.colour, TVision::NORMAL);
        EXPECT_NEAR(lab.l, c.lab.l, 0.02) << c.colour;
        EXPECT_NEAR(lab.a, c.lab.a, 0.02) << c.colour;
        EXPECT_NEAR(lab.b, c.lab.b, 0.02) << c.colour;
    }
}

TEST(ColourVisionTest, EachDichromatLosesItsOwnContrast)
{
    // A brick red against an olive is the red-green dichromats' confusion; a
    // magenta pink against an orange, a tritanope's.
    const TColor red = RGBToColor(200, 60, 40), olive = RGBToColor(120, 120, 30);
    const TColor pink = RGBToColor(240, 0, 120), orange = RGBToColor(255, 75, 0);
    EXPECT_GT(SeenDifference(red, olive, TVision::NORMAL), 25);
    EXPECT_LT(SeenDifference(red, olive, TVision::PROTANOPIA), 12);
    EXPECT_LT(SeenDifference(red, olive, TVision::DEUTERANOPIA), 12);
    EXPECT_GT(SeenDifference(red, olive, TVision::TRITANOPIA), 25);
    EXPECT_GT(SeenDifference(pink, orange, TVision::NORMAL), 25);
    EXPECT_LT(SeenDifference(pink, orange, TVision::TRITANOPIA), 3);
    EXPECT_GT(SeenDifference(pink, orange, TVision::PROTANOPIA), 25);
    // Grey stays grey to everyone.
    const TColor grey = RGBToColor(128, 128, 128);
    for (TVision v : kAllVisions)
        EXPECT_NEAR(SeenDifference(grey, grey, v), 0, 1e-9);
}

TEST(ColourVisionTest, LookAlikesNameTheCloseOnesAndTheirWorstVision)
{
    const TColor red = RGBToColor(200, 60, 40), olive = RGBToColor(120, 120, 30), blue = RGBToColor(40, 60, 220);
    const TColor near_white = RGBToColor(250, 250, 245);
    const TColor set[] = {red, olive, blue, near_white};
    const std::vector<TLookAlike> found = LookAlikes(set, RGBToColor(255, 255, 255));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].one, 0);
    EXPECT_EQ(found[0].other, 1);
    EXPECT_TRUE(found[0].vision == TVision::PROTANOPIA || found[0].vision == TVision::DEUTERANOPIA);
    EXPECT_LT(found[0].difference, kDistinctColourDifference);
    EXPECT_EQ(found[1].one, 3);
    EXPECT_FALSE(found[1].other.has_value());
    // Without the background, only the pair.
    EXPECT_EQ(LookAlikes(set, std::nullopt).size(), 1u);
}

// The shipped colours, as data/options.txt and the built-in defaults give
// them, apart from each other and from the arena to every kind of vision.
void ExpectTellableApart(const TPlayerOptions& players, const std::string& where)
{
    std::array<TColor, 4> colours{};
    for (std::size_t i = 0; i < 4; ++i)
        colours[i] = players[i].color;
    for (const TLookAlike& l : LookAlikes(colours, kArenaBackground))
        ADD_FAILURE() << where << ": " << players[static_cast<std::size_t>(l.one)].name << " against "
                      << (l.other ? players[static_cast<std::size_t>(*l.other)].name : "the arena") << " differ by "
                      << l.difference << " to vision " << static_cast<int>(l.vision);
}

TEST(ColourVisionTest, ShippedColoursAreToldApartByEveryVision)
{
    TTextFile shipped((ShippedDataFolder() / OPTIONS_FILE).string());
    TPlayerOptions from_file{};
    ReadOptions(shipped, from_file);
    ExpectTellableApart(from_file, "data/options.txt");
    ExpectTellableApart(DefaultPlayerOptions(), "DefaultPlayerOptions");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(from_file[i].name, DefaultPlayerOptions()[i].name);
        EXPECT_EQ(from_file[i].color, DefaultPlayerOptions()[i].color);
    }
}

} // namespace
