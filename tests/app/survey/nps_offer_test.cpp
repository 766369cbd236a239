/*
 * Runs closings of the main window through OfferNPS, with a callback in place of the survey that
 * counts its showings and gives a chosen answer. Whether the survey is offered depends on three
 * stored settings, the session count, the day of the last answer and the block, and on the fake
 * clock. The answer then decides which of these settings change.
 */
#include "app/survey/nps_offer.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/app/tovrel_persist.h"
#include "support/fake_clock.h"
#include "support/temp_settings_store.h"

namespace {

class NPSOfferTest : public ::testing::Test {
protected:
  // One closing of the main window; the survey, when offered, ends with AAnswer.
  std::optional<TNPSStatus> Close(TNPSStatus AAnswer = npOK) {
    return OfferNPS(GetPersist(), [&] {
      ++FShown;
      return AAnswer;
    });
  }
  int32_t Count() { return GetPersist().GetAsInt("NPSSessionCount"); }
  int32_t LastDate() { return GetPersist().GetAsInt("NPSLastDate"); }

  TTempSettingsStore FStore{"tovrel_nps_offer"};
  // The fraction of a day shows that the stored date is cut to the whole day, 45000.
  TFakeClock FClock{45000.75};
  int FShown = 0;
};

TEST_F(NPSOfferTest, TheFirstTenClosingsOnlyCountAndTheEleventhOffers) {
  for (int closing = 1; closing <= 10; ++closing) {
    SCOPED_TRACE(closing);
    EXPECT_FALSE(Close().has_value());
    EXPECT_EQ(Count(), closing);
  }
  EXPECT_EQ(FShown, 0);
  EXPECT_EQ(Close(npOK), npOK);
  EXPECT_EQ(FShown, 1);
  // The closing that offers the survey is not counted itself, so the count stays at 10.
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(LastDate(), 45000);
}

TEST_F(NPSOfferTest, EachAnswerIsStoredAsItsRuleSays) {
  // Starting from 12, only "later" changes the count, and it sets it to 5 instead of subtracting.
  // Only a real answer stores the day, and only "never" blocks; an error changes nothing, so the
  // next closing offers again.
  const struct {
    const char* Name;
    TNPSStatus Answer;
    int32_t Count;
    int32_t LastDate;
    bool Blocked;
  } kCases[] = {
      {"answered", npOK, 12, 45000, false},
      {"ask me later", npLater, 5, 0, false},
      {"don't ask me again", npNever, 12, 0, true},
      {"nothing usable", npError, 12, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    GetPersist().SetAsInt("NPSSessionCount", 12);
    GetPersist().SetAsInt("NPSLastDate", 0);
    GetPersist().SetAsBool("NPSBlocked", false);
    EXPECT_EQ(Close(c.Answer), c.Answer);
    EXPECT_EQ(Count(), c.Count);
    EXPECT_EQ(LastDate(), c.LastDate);
    EXPECT_EQ(GetPersist().GetAsBool("NPSBlocked"), c.Blocked);
  }
}

TEST_F(NPSOfferTest, AfterAskMeLaterTheSixthClosingOffersAgain) {
  GetPersist().SetAsInt("NPSSessionCount", 10);
  EXPECT_EQ(Close(npLater), npLater);
  // "Later" put the count at 5, so five closings bring it back to 10 and the sixth offers.
  for (int closing = 1; closing <= 5; ++closing) EXPECT_FALSE(Close().has_value());
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(Close(npOK), npOK);
  EXPECT_EQ(FShown, 2);
}

TEST_F(NPSOfferTest, AnAnswerHoldsTheOfferBackForMoreThan365DaysWithoutCounting) {
  GetPersist().SetAsInt("NPSSessionCount", 10);
  ASSERT_EQ(Close(npOK), npOK);  // stored day 45000, now 45000.75
  // The gap has to be greater than 365 days: 45365.0 - 45000 is exactly 365 and still holds back,
  // 45365.01 offers.
  const struct {
    double Now;
    bool Offered;
  } kCases[] = {{45001.0, false}, {45364.99, false}, {45365.0, false}, {45365.01, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Now);
    FClock.Set(c.Now);
    GetPersist().SetAsInt("NPSLastDate", 45000);
    // The count is already high enough, so the date alone decides. The error answer stores nothing
    // that could affect the next case.
    EXPECT_EQ(Close(npError).has_value(), c.Offered);
    EXPECT_EQ(Count(), 10);
  }
}

TEST_F(NPSOfferTest, BlockedNeverOffersNorCounts) {
  GetPersist().SetAsBool("NPSBlocked", true);
  // Fifteen closings are more than the eleven that would bring an offer without the block.
  for (int closing = 0; closing < 15; ++closing) EXPECT_FALSE(Close().has_value());
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(FShown, 0);
}

}  // namespace
