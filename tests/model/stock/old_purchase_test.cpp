/*
 * Checks a purchase that is typed as head and weight, such as "120 @ 35 kg", and held as a
 * histogram of live weights. Setting the text parses it and replaces the histogram, from which
 * number, mean and text are read back. A text that fails to parse must leave the old histogram,
 * and the stream layout depends on the version in force.
 */
#include "model/stock/old_purchase.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/stock/hist.h"
#include "model/stock/undo_hist.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"

namespace {

// A purchase of the fixture's mob (mature weight 70 kg), weights in 1 kg bins.
struct TPurchaseFixture {
  TPurchaseFixture() {
    // The two weights show up in the expected means: "12 @ 90" is held down to 70, and "120"
    // without a weight takes 42.
    Fixture.Mob->MatureLwt = 70;
    Purchase.SetUnitsPerBin(1);
    Purchase.DefaultLwt = 42;
  }
  // Declared before Purchase because members are built in this order and Purchase's initialiser
  // takes the mob from here; destruction runs the other way round.
  TEventFixture Fixture;
  TOldPurchase Purchase{Fixture.Mob.get()};
};

float StDevOf(const TOldPurchase& APurchase) {
  THist hist;
  APurchase.GetHist().CopyIntoHist(hist);
  return hist.GetStDev();
}

}  // namespace

TEST(OldPurchase, TextGivesANormalSpreadOfTheHead) {
  const struct {
    const char* text;
    int32_t number;
    float mean;
  } kCases[] = {{"120 @ 35 kg", 120, 35}, {"120", 120, 42}, {"12 @ 90", 12, 70},
                {"0 @ 35", 0, 0},         {"", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TPurchaseFixture f;
    // Starts from five head, so the rows that expect 0 prove that an empty text or a zero head
    // clears what was there.
    f.Purchase.SetAsString("5 @ 20");
    f.Purchase.SetAsString(c.text);
    EXPECT_EQ(f.Purchase.GetNumber(), c.number);
    EXPECT_EQ(f.Purchase.GetAny(), c.number > 0);
    if (c.number == 0) {
      EXPECT_EQ(f.Purchase.GetHist().GetItemCount(), 0);
      EXPECT_EQ(f.Purchase.GetAsString(), "");
      continue;
    }
    EXPECT_NEAR(f.Purchase.GetMeanLwt(), c.mean, 1e-4);
    // The spread is 15 % of the mean, 5.25 kg at 35 kg; the tolerance of 2 % of the mean leaves
    // room for the 1 kg bins.
    EXPECT_NEAR(StDevOf(f.Purchase), 0.15 * c.mean, 0.02 * c.mean);
  }
}

TEST(OldPurchase, TextShowsHeadAndWeight) {
  TPurchaseFixture f;
  f.Purchase.SetAsString("250 @ 32.5 kg");
  f.Purchase.LwtDecimals = 1;
  EXPECT_EQ(f.Purchase.GetAsString(), "250 @ 32.5 kg");
  f.Purchase.LwtDecimals = 0;
  EXPECT_EQ(f.Purchase.GetAsString(), "250 @ 33 kg");
}

TEST(OldPurchase, ATextThatIsNoNumberLeavesTheHistogram) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {{"1x2 @ 30", "\"1x2\" is not a valid integer value."},
                {"12 @ 3a", "\"3a\" is not a valid floating point value."},
                {"2.5", "\"2.5\" is not a valid integer value."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TPurchaseFixture f;
    f.Purchase.SetAsString("5 @ 20");
    try {
      f.Purchase.SetAsString(c.text);
      FAIL() << "parsed";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The message quotes just the piece that failed, and the five head set before are still there
    // even when the head itself was readable, as in "12 @ 3a".
    EXPECT_EQ(f.Purchase.GetNumber(), 5);
  }
}

TEST(OldPurchase, OldRecordsHoldNoTransferFlag) {
  TPurchaseFixture f;
  f.Purchase.SetAsString("30 @ 50");
  f.Purchase.SetTransfer(true);
  for (const uint16_t version : {uint16_t{5170}, uint16_t{5171}}) {
    SCOPED_TRACE(version);
    TMemoryStream s;
    // Written before the guard takes effect, so both passes read the same bytes. The transfer flag
    // is the last of them: a reader at 5170 stops short of it and leaves 1 byte, one at 5171 takes
    // it.
    f.Purchase.WriteStream(s);
    s.SetPosition(0);
    const TStreamVersionGuard guard(version);
    TOldPurchase read(nullptr);
    read.ReadStream(s);
    EXPECT_EQ(read.GetNumber(), 30);
    EXPECT_NEAR(read.GetMeanLwt(), 50, 1e-4);
    EXPECT_EQ(read.GetTransfer(), version > 5170);
    EXPECT_EQ(s.Remaining(), version > 5170 ? 0u : 1u);
  }
  for (uint8_t form = 1; form < 3; ++form) {
    TOldPurchase read(nullptr);
    CopyThroughForm(f.Purchase, read, form);
    EXPECT_EQ(read.GetNumber(), 30) << int{form};
    EXPECT_TRUE(read.GetTransfer()) << int{form};
  }
}
