/*
 * Checks the painting of symbol colours from the arithmetic up: where segments start and end, how
 * one gradient component is interpolated, then whole ranges, gradient stops and random colours.
 * The painting tests start from an array of default colours, paint into it and read slots back, so
 * a slot that still holds the default shows that painting stopped where it should. Slots and
 * segments are numbered from 1 while the array is indexed from 0, hence slot 11 is read as
 * symbols[10].
 */
#include "model/fills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using model::MakeColor;

// Writes the segments as "start-end" pairs, both ends inclusive, so that a whole division compares
// as one string. An end below its start, as in "1-0", is an empty segment.
std::string Segments(int length, int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        if (k > 1)
            text += ", ";
        text += std::to_string(model::SegmentStart(n, k, length)) + "-" +
                std::to_string(model::SegmentEnd(n, k, length));
    }
    return text;
}

// The rows fit an end of k * length / n rounded to nearest, halves to even, and a start of (k - 1)
// * length / n rounded down, plus 1. With 7 symbols in 2 parts the cut is at 3.5: the end is 4 and
// the next start is 3 + 1 = 4, so both parts hold symbol 4. With 5 symbols the cut is at 2.5: the
// end is 2, the next start is 3, and nothing is shared.
TEST(Segments, CutTheNicknameIntoNearlyEqualParts) {
    // With more segments than symbols some are empty or repeat a symbol: 2 symbols in 5 parts have
    // ends at 0.4, 0.8, 1.2, 1.6 and 2, which round to 0, 1, 1, 2 and 2.
    const struct {
        int length;
        int n;
        const char* segments;
    } rows[] = {
        {45, 2, "1-22, 23-45"},
        {5, 2, "1-2, 3-5"},
        {7, 2, "1-4, 4-7"},
        {3, 2, "1-2, 2-3"},
        {10, 3, "1-3, 4-7, 7-10"},
        {11, 4, "1-3, 3-6, 6-8, 9-11"},
        {45, 4, "1-11, 12-22, 23-34, 34-45"},
        {45, 5, "1-9, 10-18, 19-27, 28-36, 37-45"},
        {2, 5, "1-0, 1-1, 1-1, 2-2, 2-2"},
        {0, 3, "1-0, 1-0, 1-0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Segments(row.length, row.n), row.segments)
            << row.length << " symbols, " << row.n << " segments";
}

TEST(Segments, CountsBelowOneCountAsOne) {
    EXPECT_EQ(model::SegmentStart(0, 1, 9), 1);
    // Both the count -1 and the number 0 are taken as 1, so this asks for the end of the only
    // segment, which is the whole length.
    EXPECT_EQ(model::SegmentEnd(-1, 0, 9), 9);
}

TEST(GradientComponent, ReachesTheEndExactly) {
    // Position p runs from 0 to span, and p equal to span must give the end colour with no
    // rounding loss. In between the value is rounded down: 255 * 3 / 27 = 28.33 gives 28, and 255
    // - 255 / 9 = 226.67 gives 226.
    const struct {
        int start, end, span, p, component;
    } rows[] = {{0, 255, 9, 9, 255}, {255, 0, 9, 9, 0},       {0, 255, 27, 27, 255}, {255, 128, 7, 7, 128},
                {255, 1, 7, 7, 1},   {200, 100, 21, 21, 100}, {254, 0, 14, 7, 127},  {0, 255, 27, 3, 28},
                {255, 0, 9, 1, 226}}; // a falling fraction is cut toward the start, not toward zero
    for (const auto& row : rows)
        EXPECT_EQ(model::GradientComponent(static_cast<std::uint8_t>(row.start),
                                           static_cast<std::uint8_t>(row.end), row.span, row.p),
                  row.component)
            << row.start << " to " << row.end << " over " << row.span << " at " << row.p;
}

// Reduces the first count slots to red and blue, checking on the way that green stayed 0, as it
// must between pure red and pure blue. The count must not exceed the number of slots.
std::vector<std::pair<int, int>> RedBlue(const model::ColorArray& colors, int count) {
    std::vector<std::pair<int, int>> components;
    for (int i = 0; i < count; ++i) {
        const model::Color color = colors[static_cast<std::size_t>(i)];
        EXPECT_EQ(model::GreenOf(color), 0);
        components.emplace_back(model::RedOf(color), model::BlueOf(color));
    }
    return components;
}

TEST(PaintRange, RedToBlueOverTenSymbols) {
    using Pairs = std::vector<std::pair<int, int>>;
    // A step above 1 gives each run of that many symbols the colour of its first one. Ten symbols
    // have a span of 9: step 2 starts its last run at position 8 and so never reaches pure blue,
    // while step 3 starts runs at 0, 3, 6 and 9 and leaves the last symbol blue on its own.
    const struct {
        int step;
        Pairs colors;
    } rows[] = {
        {0,
         {{255, 0},
          {226, 28},
          {198, 56},
          {170, 85},
          {141, 113},
          {113, 141},
          {85, 170},
          {56, 198},
          {28, 226},
          {0, 255}}},
        {2,
         {{255, 0},
          {255, 0},
          {198, 56},
          {198, 56},
          {141, 113},
          {141, 113},
          {85, 170},
          {85, 170},
          {28, 226},
          {28, 226}}},
        {3,
         {{255, 0},
          {255, 0},
          {255, 0},
          {170, 85},
          {170, 85},
          {170, 85},
          {85, 170},
          {85, 170},
          {85, 170},
          {0, 255}}},
    };
    for (const auto& row : rows) {
        // A new array for each step, so that no row sees colours left by the one before.
        model::ColorArray symbols = model::DefaultColors();
        model::PaintRange(symbols, model::PaintMode::Gradient, 1, 10, MakeColor(255, 0, 0),
                          MakeColor(0, 0, 255), row.step);
        EXPECT_EQ(RedBlue(symbols, 10), row.colors) << "step " << row.step;
        EXPECT_EQ(symbols[10], model::DefaultSymbolColor) << "slot 11 is left alone";
    }
}

TEST(PaintRange, LastBelowFirstPaintsFirstAloneAndNothingPastSlot45) {
    model::ColorArray symbols = model::DefaultColors();
    model::PaintRange(symbols, model::PaintMode::Gradient, 3, 2, MakeColor(1, 2, 3), MakeColor(9, 9, 9));
    EXPECT_EQ(symbols[2], MakeColor(1, 2, 3));
    EXPECT_EQ(symbols[1], model::DefaultSymbolColor);
    EXPECT_EQ(symbols[3], model::DefaultSymbolColor);

    // The range is cut at slot 45. The next call lies wholly past the end, so slot 45 must keep
    // the colour painted here.
    model::PaintRange(symbols, model::PaintMode::Solid, 40, 200, MakeColor(7, 7, 7), 0);
    EXPECT_EQ(symbols[44], MakeColor(7, 7, 7));
    model::PaintRange(symbols, model::PaintMode::Solid, 46, 90, MakeColor(8, 8, 8),
                      0); // must not write past the end
    EXPECT_EQ(symbols[44], MakeColor(7, 7, 7));
}

// In the stops below this fills the place of a neighbouring stop that is absent or not picked yet.
constexpr model::Color D = model::DefaultSymbolColor;
constexpr model::Color Black = MakeColor(0, 0, 0);
constexpr model::Color White = MakeColor(255, 255, 255);
constexpr model::Color Red = MakeColor(255, 0, 0);
constexpr model::Color Blue = MakeColor(0, 0, 255);

// A stop is written as its number, the colour of the stop before it, its own colour and the colour
// of the stop after it. A run length of 0 gives a smooth gradient.
struct StopRow {
    const char* name;
    int length;
    int stopCount;
    int runLength;
    std::vector<model::GradientStop> stops;          // picked in this order
    std::vector<std::pair<int, model::Color>> slots; // slot number, its colour afterwards
};

void PrintTo(const StopRow& row, std::ostream* out) {
    *out << row.name;
}

class GradientStopTable : public testing::TestWithParam<StopRow> {};

TEST_P(GradientStopTable, PaintsTheSegmentsBesideTheStop) {
    const StopRow& row = GetParam();
    model::ColorArray symbols = model::DefaultColors();
    // The order matters: a later stop paints over what an earlier one left in the segments they
    // share.
    for (const model::GradientStop& stop : row.stops)
        model::PaintGradientStop(symbols, row.length, row.stopCount, row.runLength, stop);
    for (const auto& [slot, color] : row.slots)
        EXPECT_EQ(symbols[static_cast<std::size_t>(slot - 1)], color) << "slot " << slot;
}

// The stops bound one segment fewer than their count. Seven symbols with 3 stops have segments 1-4
// and 4-7, so the middle stop sits on symbol 4, the end of one and the start of the other. Slot 3
// is two thirds of the way from black to red, 255 * 2 / 3 = 170.
INSTANTIATE_TEST_SUITE_P(
    Rows, GradientStopTable,
    testing::Values(
        StopRow{"TheLastSymbolTakesThePickedEndColour",
                28,
                2,
                0,
                {{1, D, Black, D}, {2, Black, White, D}},
                {{1, Black}, {2, MakeColor(9, 9, 9)}, {27, MakeColor(245, 245, 245)}, {28, White}}},
        StopRow{"TheLastSymbolTakesTheDefaultColourExactly",
                12,
                2,
                0,
                {{1, D, Black, D}, {2, Black, D, D}},
                {{11, MakeColor(229, 177, 31)}, {12, D}}},
        StopRow{"TheFirstStopRunsToTheUntouchedSecond", 10, 2, 0, {{1, D, Black, D}}, {{1, Black}, {10, D}}},
        StopRow{"OneSymbolKeepsTheStartOfItsRange", 1, 2, 0, {{1, D, Red, D}, {2, Red, Blue, D}}, {{1, Red}}},
        StopRow{"AnInnerStopOwnsTheSharedSymbol",
                7,
                3,
                0,
                {{2, Black, Red, White}},
                {{1, Black}, {3, MakeColor(170, 0, 0)}, {4, Red}, {5, MakeColor(255, 85, 85)}, {7, White}}},
        StopRow{"StepTwoStopsShortOfTheEnd",
                10,
                2,
                2,
                {{1, D, Red, Blue}},
                {{1, Red}, {2, Red}, {9, MakeColor(28, 0, 226)}, {10, MakeColor(28, 0, 226)}}},
        StopRow{"StepThreeLeavesTheLastSymbolARunOfItsOwn",
                10,
                2,
                3,
                {{1, D, Red, Blue}},
                {{3, Red}, {4, MakeColor(170, 0, 85)}, {9, MakeColor(85, 0, 170)}, {10, Blue}}},
        StopRow{"TheSecondOfTwoStopsPaintsUpToIt",
                10,
                2,
                0,
                {{2, Red, Blue, D}},
                {{1, Red}, {10, Blue}, {11, D}}},
        StopRow{"TheLastOfFiveStopsPaintsOnlyBeforeIt",
                9,
                5,
                0,
                {{5, Red, Blue, D}},
                {{7, Red}, {9, Blue}, {6, D}}}),
    [](const testing::TestParamInfo<StopRow>& row) { return std::string(row.param.name); });

// The expected colours pin the generator's starting state and the order in which it fills the
// slots; a change to either breaks them.
TEST(RandomColors, AFreshGeneratorGivesTheSameColorsEveryRun) {
    model::RandomColorGenerator generator;
    model::ColorArray symbols = model::DefaultColors();
    generator.Paint(symbols);
    EXPECT_EQ(symbols[0], MakeColor(220, 8, 0));
    EXPECT_EQ(symbols[1], MakeColor(171, 69, 51));
    EXPECT_EQ(symbols[2], MakeColor(95, 41, 81));
    // The second call goes on from where the first stopped, so slot 1 gets a different colour
    // instead of the first one again.
    generator.Paint(symbols);
    EXPECT_EQ(symbols[0], MakeColor(185, 141, 189));
}

} // namespace
