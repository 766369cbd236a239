// The rules of an event editor's card and header band: band colours by source, the card's centring, the date
// range and when the date is read-only.
#include "frames/events/rules/event_header_rules.h"

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/links/import_event_id.h"
#include "platform/canvas/system_colors.h"

// The shadow is 70% of each channel, rounded to nearest: 112 gives 78.4, so 78, and 204 gives
// 142.8, so 143. The highlight adds 30% of the distance to 255: 112 + 0.3 x 143 = 154.9, so 155.
TEST(EventHeaderRulesTest, BandShadowAndHighlightAreThirtyPercentDarkerAndLighter) {
  const TBandColors band = HeaderBandColors(RGBColor(112, 204, 16), clBlack);
  EXPECT_EQ(band.Band, RGBColor(112, 204, 16));
  EXPECT_EQ(band.Shadow, RGBColor(78, 143, 11));
  EXPECT_EQ(band.Highlight, RGBColor(155, 219, 88));
  EXPECT_EQ(band.Text, clBlack);
}

TEST(EventHeaderRulesTest, BandBySource) {
  const struct {
    TEventSource source;
    TColour band;
    TColour shadow;
    TColour highlight;
    TColour text;
  } kCases[] = {
      {esTovrel, 0xE0E0E0, 0x9D9D9D, 0xE9E9E9, 0},
      {esCRS, 0x92C9C9, 0x668D8D, 0xB3D9D9, 0},
      {esFarmIQ, 0xA18401, 0x715C01, 0xBDA94D, 0xDDDDDD},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(int(c.source));
    // The band and text colours come from the model's own tables, so this also pins those. The
    // text colour passes through unchanged.
    const TBandColors band = HeaderBandColors(static_cast<TColour>(TImportEventID::ColorBySource(c.source)),
                                              static_cast<TColour>(TImportEventID::TextColorBySource(c.source)));
    EXPECT_EQ(band.Band, c.band);
    EXPECT_EQ(band.Shadow, c.shadow);
    EXPECT_EQ(band.Highlight, c.highlight);
    EXPECT_EQ(band.Text, c.text);
  }
}

// Half of 594 - 369 = 225 is 112.5, which is cut to 112; 595 gives exactly 113.
TEST(EventHeaderRulesTest, CardIsCentredRoundingDown) {
  EXPECT_EQ(CardLeft(594, 369), 112);
  EXPECT_EQ(CardLeft(595, 369), 113);
  EXPECT_EQ(CardLeft(369, 369), 0);
}

// Other editors start at the run's first day. Going back three years from 29 February 2024 lands
// in a year without that day, so the limit becomes 28 February 2021.
TEST(EventHeaderRulesTest, MatingEditorsReachThreeYearsBeforeTheRun) {
  const struct {
    double runStart;
    bool mating;
    double want;
  } kCases[] = {
      {EncodeDate(2025, 7, 1), false, EncodeDate(2025, 7, 1)},
      {EncodeDate(2025, 7, 1), true, EncodeDate(2022, 7, 1)},
      {EncodeDate(2024, 2, 29), true, EncodeDate(2021, 2, 28)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(EventDateMin(c.runStart, c.mating), c.want);
  }
}

// The first line is the one editable combination tested; each later line flips a single argument,
// and any one flip is enough to make the date read-only.
TEST(EventHeaderRulesTest, DateReadOnly) {
  EXPECT_FALSE(EventDateReadOnly(false, true, false, false));
  EXPECT_TRUE(EventDateReadOnly(true, true, false, false));
  EXPECT_TRUE(EventDateReadOnly(false, false, false, false));
  EXPECT_TRUE(EventDateReadOnly(false, true, true, false));
  EXPECT_TRUE(EventDateReadOnly(false, true, false, true));
}
