/*
 * Checks a table of dressing-out percentages that turns live weight into carcass weight and back.
 * Each item holds a weaning percentage and six weight ranges with a percentage each, and the table
 * adds one reference setting that decides whether wool is taken off first. The tests go from
 * defaults and lookups through the setters that keep neighbouring ranges joined to the tagged,
 * JSON and legacy forms, which are read into fresh tables.
 */
#include "model/finance/dressing_out.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_integer.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

TEST(DressingOutTest, DefaultItems) {
  TDressingOut table(nullptr);
  EXPECT_EQ(table.GetReference(), drLiveWt);
  EXPECT_EQ(table.GetWeightLabel(), "Live Wt.");
  const struct {
    const TDressingOutItem& item;
    const char* caption;
    TSpecies species;
    float weaning;
    float pct[6];
    // Lower bounds of the six ranges. Each upper bound is the next lower bound, and the sixth is
    // 0, which stands for no upper limit: lamb range 2 runs from 25 to 30, range 6 from 45 up.
    int32_t cuts[6];
  } kCases[] = {
      {table.GetLamb(), "Lamb", spSheep, 46, {42, 42, 42, 42, 42.5f, 43}, {0, 25, 30, 35, 40, 45}},
      {table.GetSheep(), "Sheep", spSheep, 46, {38, 38, 38, 38, 39, 40}, {0, 25, 30, 35, 40, 45}},
      {table.GetSteer(), "Steer", spBeef, 46, {46, 47, 49, 52, 53, 55}, {0, 250, 350, 450, 550, 650}},
      {table.GetCow(), "Cow", spBeef, 46, {44, 46, 47, 49, 50, 52}, {0, 250, 350, 450, 550, 650}},
      {table.GetStag(), "Stag", spDeer, 52, {52, 54, 56, 58, 60, 62}, {0, 75, 100, 125, 150, 175}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.item.GetCaption(), c.caption);
    EXPECT_EQ(c.item.GetSpecies(), c.species);
    EXPECT_EQ(c.item.GetWeaning(), c.weaning);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(c.item.GetPct(i), c.pct[i - 1]);
      EXPECT_EQ(c.item.GetLwt1(i), c.cuts[i - 1]);
      EXPECT_EQ(c.item.GetLwt2(i), i < 6 ? c.cuts[i] : 0);
    }
  }
}

TEST(DressingOutTest, CarcassAndLiveWeights) {
  TDressingOut table(nullptr);
  // A weight on a cut belongs to the lower range: lamb at 40 kg takes range 4, 40 * 42% = 16.8,
  // and 41 kg takes range 5, 41 * 42.5% = 17.425. With body weight as reference the wool goes off
  // before the range is chosen: 45 - 5 = 40 kg of sheep falls in range 4 and gives 40 * 38% =
  // 15.2, while on live weight 45 kg gives 45 * 39% = 17.55.
  const struct {
    const char* name;
    const TDressingOutItem& item;
    TDressingOutRef ref;
    float live, wool;
    bool weaning;
    float want;
  } kCases[] = {
      {"40 kg lamb, on the cut of range 4", table.GetLamb(), drLiveWt, 40, 0, false, 16.8f},
      {"41 kg lamb, range 5", table.GetLamb(), drLiveWt, 41, 0, false, 17.425f},
      {"25 kg lamb belongs to range 1", table.GetLamb(), drLiveWt, 25, 0, false, 10.5f},
      {"500 kg steer", table.GetSteer(), drLiveWt, 500, 0, false, 260},
      {"30 kg lamb at weaning", table.GetLamb(), drLiveWt, 30, 0, true, 13.8f},
      {"beef at weaning ignores the flag", table.GetSteer(), drLiveWt, 500, 0, true, 260},
      {"wool counts only on body weight", table.GetSheep(), drLiveWt, 45, 5, false, 17.55f},
      {"45 kg sheep with 5 kg wool on body weight", table.GetSheep(), drBodyWt, 45, 5, false, 15.2f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The items answer by the reference of the table that owns them, so it has to be set before
    // the item is asked.
    table.SetReference(c.ref);
    EXPECT_FLOAT_EQ(c.item.GetCarcassWt(c.live, c.wool, c.weaning), c.want);
  }
  // The way back has to undo both steps: 15.2 / 38% = 40 kg, and 5 kg of wool on top makes 45.
  table.SetReference(drBodyWt);
  EXPECT_FLOAT_EQ(table.GetSheep().GetLiveWt(15.2f, 5, false), 45);
  table.SetReference(drLiveWt);
  EXPECT_FLOAT_EQ(table.GetLamb().GetLiveWt(13.8f, 0, true), 30);
  EXPECT_FLOAT_EQ(table.GetSteer().GetLiveWt(400, 0, false), 400 * 100 / 55.0f);  // above every range: range 6
  // A weaning percentage of 0 would mean dividing by zero; the answer is 0 instead.
  table.GetLamb().SetWeaning(0);
  EXPECT_EQ(table.GetLamb().GetLiveWt(13.8f, 0, true), 0);
}

TEST(DressingOutTest, WeightInNoRangeUsesTheLargestLowerBoundBelowIt) {
  // Only bounds stored out of order leave a weight in no range: the setters keep neighbours linked.
  TDressingOutItem item(nullptr, spSheep, "Lamb", 0);
  // Writes a bound through its child node, past the setter that would move the neighbour too.
  // Positions 8 to 13 are the lower bounds of ranges 1 to 6, and 14 to 19 their upper bounds.
  const auto bound = [&](int AChild) { return static_cast<TUndoInteger*>(item.GetChild(AChild)); };
  bound(10)->SetValue(60);  // range 3 from 60 to 35: 32 kg lies in none
  item.SetPct(2, 50);
  EXPECT_FLOAT_EQ(item.GetCarcassWt(32, 0, false), 16);  // range 2 (from 25) has the largest lower bound below
  bound(14)->SetValue(-5);  // range 1 now ends below 0 and starts at 10
  bound(8)->SetValue(10);
  EXPECT_FLOAT_EQ(item.GetCarcassWt(5, 0, false), 5 * 0.42f);  // no lower bound below: range 1
}

// Moving one bound moves the one it touches: SetLwt1(3, 32) also ends range 2 at 32, and
// SetLwt2(4, 41) starts range 5 at 41. A percentage of 120 or -1 leaves the old value in place
// instead of being clamped, while 100 itself is accepted.
TEST(DressingOutTest, SettersKeepTheRangesLinkedAndRefuseOddPercentages) {
  TDressingOutItem item(nullptr, spSheep, "Sheep", 1);
  item.SetLwt1(3, 32);
  EXPECT_EQ(item.GetLwt2(2), 32);
  item.SetLwt2(4, 41);
  EXPECT_EQ(item.GetLwt1(5), 41);
  for (float bad : {120.0f, -1.0f}) {
    item.SetPct(2, bad);
    EXPECT_EQ(item.GetPct(2), 38);
  }
  item.SetPct(2, 100);
  EXPECT_EQ(item.GetPct(2), 100);
  EXPECT_EQ(item.GetRangeLabel(1), "- 25 kg");
  EXPECT_EQ(item.GetRangeLabel(2), "25 - 32 kg");
  EXPECT_EQ(item.GetRangeLabel(6), "45 + kg");
  EXPECT_FLOAT_EQ(item.GetCwt1(2), 25);
  EXPECT_FLOAT_EQ(item.GetCwt2(2), 32);

  // Built as a hind, whose weaning percentage is 52, so the 46 read below shows that CopyFrom
  // takes weaning along with the ranges.
  TDressingOutItem copy(nullptr, spDeer, "Hind", 6);
  copy.CopyFrom(item);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(copy.GetPct(i), item.GetPct(i));
    EXPECT_EQ(copy.GetLwt1(i), item.GetLwt1(i));
    EXPECT_EQ(copy.GetLwt2(i), item.GetLwt2(i));
  }
  EXPECT_EQ(copy.GetWeaning(), 46);
}

// The age limit belongs to the younger item: 14 is still lamb and 14.5 is sheep, 24 is still
// heifer and 24.5 is cow. Mixed beef counts as bull and mixed deer as stag. The dairy classes and
// a value with no item give null, so a caller has to check.
TEST(DressingOutTest, ItemBySexAndAge) {
  TDressingOut table(nullptr);
  const struct {
    TSexType sex;
    float age;
    const TDressingOutItem* want;
  } kCases[] = {
      {sxEwe, 14, &table.GetLamb()},      {sxWether, 14.5f, &table.GetSheep()}, {sxMixedSheep, 3, &table.GetLamb()},
      {sxHeifer, 24, &table.GetHeifer()}, {sxHeifer, 24.5f, &table.GetCow()},   {sxBull, 30, &table.GetBull()},
      {sxMixedBeef, 6, &table.GetBull()}, {sxSteer, 20, &table.GetSteer()},    {sxHind, 20, &table.GetHind()},
      {sxMixedDeer, 20, &table.GetStag()}, {sxDairyHeifer, 20, nullptr},       {sxMixedDairy, 20, nullptr},
      {static_cast<TSexType>(14), 20, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << int{c.sex} << " at " << c.age);
    EXPECT_EQ(table.GetItem(c.sex, c.age), c.want);
  }
}

TEST(DressingOutTest, ChildrenAndTheirIds) {
  TDressingOut table(nullptr);
  ASSERT_EQ(table.GetChildCount(), 10);
  EXPECT_EQ(table.GetChildName(1), "Lamb");
  EXPECT_EQ(table.GetChildName(8), "Stag");
  EXPECT_EQ(table.GetChildName(9), "Reference");
  EXPECT_EQ(table.GetChildID(8), 8);
  // Position and ID part here: Reference is child 9 but has ID 12, so one must not be used for the
  // other.
  EXPECT_EQ(table.GetChildID(9), 12);
  EXPECT_EQ(table.GetChildByID(12), table.GetChild(9));
  const TDressingOutItem& item = table.GetLamb();
  ASSERT_EQ(item.GetChildCount(), 20);
  EXPECT_EQ(item.GetChildName(1), "Weaning");
  EXPECT_EQ(item.GetChildName(2), "Pct1");
  EXPECT_EQ(item.GetChildName(8), "Lwt11");
  EXPECT_EQ(item.GetChildName(19), "Lwt26");
}

TEST(DressingOutTest, EveryEditTouchesTheFarmOnce) {
  TTestFarm farm;
  TDressingOut table(&farm);
  EXPECT_EQ(farm.TouchAllCount, 0);  // building the table touches nothing
  table.GetLamb().SetPct(3, 44);
  EXPECT_EQ(farm.TouchAllCount, 1);
  table.SetReference(drBodyWt);
  EXPECT_EQ(farm.TouchAllCount, 2);
  table.GetLamb().SetPct(3, 44);  // unchanged: no notice
  EXPECT_EQ(farm.TouchAllCount, 2);
}

TEST(DressingOutTest, TaggedAndJSONRoundTrips) {
  TDressingOut table(nullptr);
  table.GetHind().SetPct(2, 55.5f);
  table.GetCow().SetLwt1(3, 333);
  table.GetLamb().SetWeaning(47);
  table.SetReference(drBodyWt);
  TMemoryStream tagged;
  table.WriteStream2(tagged);
  TMemoryStream json;
  table.WriteJSON(json, "", "", "", "");
  for (TMemoryStream* stream : {&tagged, &json}) {
    TDressingOut copy(nullptr);
    stream->SetPosition(0);
    if (stream == &tagged)
      copy.ReadStream2(*stream);
    else
      copy.ReadJSON(*stream);
    EXPECT_EQ(copy.GetHind().GetPct(2), 55.5f);
    EXPECT_EQ(copy.GetCow().GetLwt1(3), 333);
    EXPECT_EQ(copy.GetCow().GetLwt2(2), 333);
    EXPECT_EQ(copy.GetLamb().GetWeaning(), 47);
    EXPECT_EQ(copy.GetReference(), drBodyWt);
  }
}

// A table whose every item differs from the defaults, and its legacy bytes item by item.
TMemoryStream ItemBytes(const TDressingOutItem& AItem) {
  TMemoryStream stream;
  AItem.WriteStream(stream);
  return stream;
}

TEST(DressingOutTest, LegacyRecordByVersion) {
  TDressingOut source(nullptr);
  for (int i = 0; i < TDressingOut::kItems; ++i) source.GetItemByIndex(i).SetPct(1, 10.0f + i);
  TMemoryStream written;
  source.WriteStream(written);
  // Eleven records of 76 bytes, the size of 19 four-byte values: weaning, six percentages and
  // twelve bounds. The last three records repeat the cow.
  ASSERT_EQ(written.Size(), 11u * 76);
  const std::string cow = ItemBytes(source.GetCow()).AsString();
  EXPECT_EQ(written.AsString().substr(8 * 76), cow + cow + cow);

  // Up to 6332 the reader takes eight records, so the older cases get just the first 8 * 76 = 608
  // bytes.
  const struct {
    uint16_t version;
    size_t records;
  } kCases[] = {{6200, 8}, {6332, 8}, {6333, 11}, {6400, 11}, {8002, 11}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    TMemoryStream stream(written.AsString().substr(0, c.records * 76));
    TDressingOut copy(nullptr);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    for (int i = 0; i < TDressingOut::kItems; ++i) EXPECT_EQ(copy.GetItemByIndex(i).GetPct(1), 10.0f + i);
  }
}

TEST(DressingOutTest, OlderLayoutCopiesTheOtherItemsFromLambBullAndHind) {
  TLegacyBytes bytes;
  bytes.Text("Old table");
  const float pct[3] = {40, 50, 60};
  const auto single = [&](float AValue) {
    TMemoryStream s;
    s.WriteSingle(AValue);
    bytes.Append(s);
  };
  // This layout goes by column, not by item: 18 percentages, then 18 lower bounds, then 18 upper
  // bounds, each as three groups of six. The middle group gets 50 to 55 percent and ranges running
  // from 100 - 110 up to 150 - 160.
  for (float p : pct)
    for (int i = 0; i < 6; ++i) single(p + i);
  for (int item = 0; item < 3; ++item)
    for (int i = 0; i < 6; ++i) bytes.Int(100 * item + 10 * i);
  for (int item = 0; item < 3; ++item)
    for (int i = 0; i < 6; ++i) bytes.Int(100 * item + 10 * i + 10);
  TStreamVersionGuard version(6130);
  TDressingOut table(nullptr);
  TMemoryStream stream = bytes.Stream();
  table.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(table.GetName(), "Old table");
  const struct {
    const TDressingOutItem& item;
    int from;
    // The old record holds no weaning percentage, so the default stays: 46 for sheep and beef, 52
    // for deer.
    float weaning;
  } kCases[] = {{table.GetLamb(), 0, 46},   {table.GetSheep(), 0, 46}, {table.GetBull(), 1, 46},
                {table.GetSteer(), 1, 46},  {table.GetHeifer(), 1, 46}, {table.GetCow(), 1, 46},
                {table.GetHind(), 2, 52},   {table.GetStag(), 2, 52}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item.GetCaption());
    EXPECT_EQ(c.item.GetWeaning(), c.weaning);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(c.item.GetPct(i), pct[c.from] + i - 1);
      EXPECT_EQ(c.item.GetLwt1(i), 100 * c.from + 10 * (i - 1));
      EXPECT_EQ(c.item.GetLwt2(i), 100 * c.from + 10 * i);
    }
  }
}

}  // namespace
