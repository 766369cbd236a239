/*
 * Tests the weight bands that adjust a schedule price, in the newer increment lists and in the
 * older schedules. A band stores just its minimum weight; its upper end is the minimum of the next
 * band, and the last band is open, so lookups, labels and live weights depend on the minimums
 * staying in ascending order. Increment lists count bands from 0 and can grow or shrink, while an
 * old schedule counts from 1 and uses some of twelve fixed bands. The stored forms of both are
 * checked too, with the stream version deciding which old schedules a record holds.
 */
#include "model/finance/schedule_increment.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/finance/dressing_out.h"
#include "model/finance/old_schedules.h"
#include "model/finance/schedule_increment_list.h"

namespace {

// Collects the band starts in list order, so that one comparison checks the number of bands, their
// values and their order.
std::vector<float> Minimums(const TScheduleIncrementList& AList) {
  std::vector<float> result;
  for (int i = 0; i < AList.GetCount(); ++i) result.push_back(AList.GetIncrement(i)->GetMinCwt());
  return result;
}

TEST(ScheduleIncrementTest, FindByCwtTakesTheLastBandStartingAtOrBelowTheWeight) {
  TScheduleIncrementList bull(nullptr), lamb(nullptr);
  bull.InitialiseForBull();
  lamb.InitialiseForLamb();
  const struct {
    const TScheduleIncrementList& list;
    float weight;
    float wantMin;
    float wantIncrement;
  } kCases[] = {
      {bull, 230, 220, -0.20f}, {bull, 220, 220, -0.20f}, {bull, 219.9f, 195, -0.30f}, {bull, 600, 545, -0.15f},
      {bull, 0, 0, -0.52f},     {lamb, 13.2f, 13.2f, 0},  {lamb, 13.1f, 11.5f, -0.60f}, {lamb, 25, 24.9f, -1.60f},
  };
  // A minimum belongs to its own band: 220 finds the band from 220, while 219.9 still finds the
  // one from 195. The last band has no upper limit, so 600 finds the band from 545.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.weight);
    const TScheduleIncrement* band = c.list.FindByCwt(c.weight);
    // An assertion that ends the test here, because the next lines dereference the band.
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetMinCwt(), c.wantMin);
    EXPECT_EQ(band->GetIncrement(), c.wantIncrement);
  }
  // The lowest bull band starts at 0, so a negative weight lies below the whole list and finds
  // nothing.
  EXPECT_EQ(bull.FindByCwt(-1), nullptr);
}

TEST(ScheduleIncrementTest, DefaultBandSets) {
  const struct {
    const char* name;
    // A pointer to a member function lets one loop run each of the eight initialisers on its own
    // new list.
    void (TScheduleIncrementList::*init)();
    std::vector<float> mins;
  } kCases[] = {
      {"bull", &TScheduleIncrementList::InitialiseForBull, {0, 195, 220, 245, 270, 295, 320, 345, 445, 545}},
      {"steer", &TScheduleIncrementList::InitialiseForSteer, {0, 160, 195, 220, 245, 270, 295, 320, 345}},
      {"heifer", &TScheduleIncrementList::InitialiseForHeifer, {0, 195, 220, 245, 270}},
      {"cow", &TScheduleIncrementList::InitialiseForCow, {0, 145, 170, 195, 220}},
      {"lamb", &TScheduleIncrementList::InitialiseForLamb, {0, 11.5f, 13.2f, 21.3f, 24.9f}},
      {"sheep", &TScheduleIncrementList::InitialiseForSheep, {0, 18.5f, 20, 22, 24.5f}},
      {"hind", &TScheduleIncrementList::InitialiseForHind, {0, 45, 50, 55, 60, 65, 70, 75, 80}},
      {"stag", &TScheduleIncrementList::InitialiseForStag, {0, 45, 50, 55, 60, 65, 70, 75, 80}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TScheduleIncrementList list(nullptr);
    // A new list already holds one band. After the initialiser the minimums must equal the table's
    // exactly, so that first band may not remain as an extra entry.
    EXPECT_EQ(list.GetCount(), 1);
    (list.*c.init)();
    EXPECT_EQ(Minimums(list), c.mins);
  }
}

TEST(ScheduleIncrementTest, MinimumChangesKeepTheBandsInOrder) {
  const struct {
    const char* name;
    int band;
    float value;
    std::vector<float> want;
  } kCases[] = {
      {"third band below the second", 2, 190, {0, 195, 196, 245, 270, 295, 320, 345, 445, 545}},
      {"second band pushes the later ones", 1, 300, {0, 300, 301, 302, 303, 304, 320, 345, 445, 545}},
      {"appended band starts above the last", 10, 50, {0, 195, 220, 245, 270, 295, 320, 345, 445, 545, 546}},
      {"0 deletes the band", 3, 0, {0, 195, 220, 270, 295, 320, 345, 445, 545}},
      {"a position beyond the list does nothing", 11, 50, {0, 195, 220, 245, 270, 295, 320, 345, 445, 545}},
      {"a negative position does nothing", -1, 50, {0, 195, 220, 245, 270, 295, 320, 345, 445, 545}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TScheduleIncrementList list(nullptr);
    list.InitialiseForBull();
    // A minimum that is not above the band before it is raised to that band's minimum plus 1: 190
    // after 195 becomes 196. Later bands are then pushed up only as far as needed: 300 gives 301,
    // 302, 303 and 304, and 320 stays because it is already higher. A position equal to the count
    // appends a band, so 50 after 545 becomes 546.
    list.SetMinCwt(c.band, c.value);
    EXPECT_EQ(Minimums(list), c.want);
  }

  TScheduleIncrementList sheep(nullptr);
  sheep.InitialiseForSheep();
  // Appending again, but 50 is already above the last sheep minimum of 24.5 and is therefore kept
  // as given.
  sheep.SetMinCwt(sheep.GetCount(), 50);
  EXPECT_EQ(Minimums(sheep).back(), 50);

  TScheduleIncrementList list(nullptr);
  list.InitialiseForBull();
  list.GetIncrement(4)->SetMinCwt(-3);  // ignored
  // A NaN would break the ordering, since each comparison with it is false; like the negative
  // value it leaves the band at 270.
  list.GetIncrement(4)->SetMinCwt(std::nanf(""));
  EXPECT_EQ(list.GetIncrement(4)->GetMinCwt(), 270);
  list.SetMinCwt(0, 0);  // the first band goes; the others stay where they are
  EXPECT_EQ(list.GetIncrement(0)->GetMinCwt(), 195);
  // With the band from 0 deleted the list starts at 195, so lighter weights have no band and
  // callers must expect null.
  EXPECT_EQ(list.FindByCwt(10), nullptr);
  list.SetIncrement(0, 0.25f);
  // There is no position 40 in this list; the call must pass without harm to the other bands.
  list.SetIncrement(40, 9);
  EXPECT_EQ(list.GetIncrement(0)->GetIncrement(), 0.25f);
  list.Scale(2);
  EXPECT_EQ(list.GetIncrement(0)->GetIncrement(), 0.5f);
  // Position 8 is the band from 545, which was at 9 before the first band went; its -0.15 has been
  // doubled.
  EXPECT_FLOAT_EQ(list.GetIncrement(8)->GetIncrement(), -0.3f);
}

TEST(ScheduleIncrementTest, Labels) {
  TScheduleIncrementList single(nullptr);
  // A band starting at 0 and a band without a successor have no number to show. The single strings
  // use signs for these ends, while the range label leaves them blank.
  EXPECT_EQ(single.GetIncrement(0)->GetMinCwtAsString(), "<");
  EXPECT_EQ(single.GetIncrement(0)->GetMaxCwtAsString(), ">");
  EXPECT_EQ(single.GetIncrement(0)->GetRangeLabel(), " - ");

  TScheduleIncrementList bull(nullptr);
  bull.InitialiseForBull();
  EXPECT_EQ(bull.GetIncrement(1)->GetRangeLabel(), "195 - 220");
  EXPECT_EQ(bull.GetIncrement(0)->GetRangeLabel(), " - 195");
  EXPECT_EQ(bull.GetIncrement(9)->GetRangeLabel(), "545 - ");
  EXPECT_EQ(bull.GetIncrement(1)->GetMinCwtAsString(), "195");
  EXPECT_EQ(bull.GetIncrement(1)->GetMaxCwtAsString(), "220");
  // 0 stands for no upper limit here, not for a weight.
  EXPECT_EQ(bull.GetIncrement(9)->GetMaxCwt(), 0);

  TScheduleIncrementList lamb(nullptr);
  lamb.InitialiseForLamb();
  lamb.SetLwtFormat("0.0");
  EXPECT_EQ(lamb.GetIncrement(1)->GetRangeLabel(), "11.5 - 13.2");
  // Read again after a weight of the band or the list's format changed, the label follows them.
  lamb.SetMinCwt(2, 14);
  // The upper end of band 1 is the minimum of band 2, which has just moved from 13.2 to 14. That
  // is still below 21.3, so no other band moves.
  EXPECT_EQ(lamb.GetIncrement(1)->GetRangeLabel(), "11.5 - 14.0");
  lamb.SetMinCwt(1, 12);
  EXPECT_EQ(lamb.GetIncrement(1)->GetRangeLabel(), "12.0 - 14.0");
  lamb.SetLwtFormat("0.00");
  EXPECT_EQ(lamb.GetIncrement(1)->GetRangeLabel(), "12.00 - 14.00");
}

TEST(ScheduleIncrementTest, LiveWeightsByTheFarmsDressingOut) {
  TFarm farm(nullptr);
  TScheduleIncrementList list(&farm);
  list.InitialiseForLamb();
  const TScheduleIncrement& band = *list.GetIncrement(1);  // 11.5 to 13.2 kg
  const TDressingOutItem& lamb = farm.GetDressingOut().GetLamb();
  // The list reaches the dressing out percentages through the farm it was given. A ewe of 6 months
  // is converted with the lamb item.
  EXPECT_FLOAT_EQ(band.GetMinLwt(sxEwe, 6, false), lamb.GetLiveWt(11.5f, 0, false));
  // With the last argument true the rate is 46 percent, so 13.2 kg of carcass comes to about 28.7
  // kg live.
  EXPECT_FLOAT_EQ(band.GetMaxLwt(sxEwe, 6, true), 13.2f * 100 / 46);
  EXPECT_EQ(band.GetMinLwt(sxDairyBull, 6, false), 0);

  TScheduleIncrementList loose(nullptr);
  // This list has neither a farm nor an upper weight for its single band, and the answer is 0
  // rather than a failure.
  EXPECT_EQ(loose.GetIncrement(0)->GetMaxLwt(sxEwe, 6, false), 0);
}

TEST(ScheduleIncrementTest, StoredForms) {
  TScheduleIncrementList list(nullptr);
  list.InitialiseForCow();
  TMemoryStream legacy;
  list.WriteStream(legacy);
  // Four bytes for the list and eight for each of the five cow bands make 44.
  EXPECT_EQ(legacy.Size(), 4u + 5 * 8);
  TMemoryStream tagged;
  list.WriteStream2(tagged);
  for (TMemoryStream* stream : {&legacy, &tagged}) {
    TScheduleIncrementList copy(nullptr);
    stream->SetPosition(0);
    // The two forms are not interchangeable, so each stream has to go to the reader that matches
    // its writer.
    if (stream == &legacy)
      copy.ReadStream(*stream);
    else
      copy.ReadStream2(*stream);
    EXPECT_EQ(Minimums(copy), Minimums(list));
    EXPECT_EQ(copy.GetIncrement(1)->GetIncrement(), -0.20f);
  }
  EXPECT_EQ(list.GetIncrement(0)->GetChildName(1), "Increment");
  EXPECT_EQ(list.GetIncrement(0)->GetChildName(2), "MinCwt");
}

TEST(OldScheduleTest, BandsAndPrices) {
  TOldSchedules schedules(nullptr);
  TOldSchedule& cow = schedules.GetCow();
  ASSERT_EQ(cow.GetRange(), 9);
  // Bands are numbered from 1 and the range is the number in use: 400 falls in the open band 9
  // from 345, and 200 in band 3, from 195 to 220.
  EXPECT_EQ(cow.IndexForCwt(400), 9);
  EXPECT_EQ(cow.IndexForCwt(200), 3);
  EXPECT_EQ(cow.GetCwt2(9), 0);
  EXPECT_EQ(cow.GetCwt2(2), 195);
  EXPECT_EQ(cow.GetCwt1(1), 0);
  EXPECT_EQ(cow.GetCwt1(10), 0);
  for (int period = 1; period <= 6; ++period) cow.SetPrice(1, period, static_cast<float>(period));
  // The numbers 1 to 24 are spread over six periods, four to each: 5 is the first of period 2, and
  // 24 the last of period 6.
  EXPECT_EQ(cow.GetPriceByHM(1, 24), 6);
  EXPECT_EQ(cow.GetPriceByHM(1, 1), 1);
  EXPECT_EQ(cow.GetPriceByHM(1, 5), 2);
  EXPECT_FLOAT_EQ(cow.MeanPrice(1), 3.5f);
  cow.Scale(2);
  EXPECT_EQ(cow.GetPrice(1, 6), 12);
  EXPECT_EQ(cow.GetRangeLabel(1), " - 160");
  EXPECT_EQ(cow.GetRangeLabel(9), "345 - ");
  EXPECT_EQ(cow.GetRangeLabel(10), "");
  EXPECT_EQ(schedules.GetLamb().GetRangeLabel(2), "9.0 - 11.0");
  EXPECT_EQ(schedules.GetDeer().GetRangeLabel(2), "40 - 45");
  // The count must lie within 1 to 12; 13 and 0 are ignored and the 9 stays.
  cow.SetRange(13);
  cow.SetRange(0);
  EXPECT_EQ(cow.GetRange(), 9);
  cow.SetMinCwt(3, 400);  // pushes the bands above
  // The same push as in the increment lists: band 3 at 400 moves bands 4 to 9 to 401 up to 406.
  EXPECT_EQ(cow.GetMinCwt(4), 401);
  EXPECT_EQ(cow.GetMinCwt(9), 406);
}

TEST(OldScheduleTest, DefaultsAndScheduleBySex) {
  TOldSchedules schedules(nullptr);
  const std::vector<float> cowMins = {0, 160, 195, 220, 245, 270, 295, 320, 345};
  for (const TOldSchedule* s : {&schedules.GetCow(), &schedules.GetBull(), &schedules.GetSteer(), &schedules.GetHeifer()})
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(s->GetMinCwt(i), cowMins[static_cast<size_t>(i - 1)]);
  EXPECT_EQ(schedules.GetDeer().GetRange(), 10);
  EXPECT_EQ(schedules.GetDeer().GetMinCwt(10), 80);
  EXPECT_EQ(schedules.GetSheep().GetRange(), 10);
  EXPECT_EQ(schedules.GetSheep().GetMinCwt(10), 19);
  // Age picks between two schedules of a species. Sheep use the lamb schedule up to 14 and the
  // sheep one from 15; heifers move to the cow schedule after 24. Comparing addresses shows that
  // the schedule object itself is returned, not a copy.
  EXPECT_EQ(schedules.GetSchedule(sxEwe, 14), &schedules.GetLamb());
  EXPECT_EQ(schedules.GetSchedule(sxRam, 15), &schedules.GetSheep());
  EXPECT_EQ(schedules.GetSchedule(sxHeifer, 25), &schedules.GetCow());
  EXPECT_EQ(schedules.GetSchedule(sxHeifer, 24), &schedules.GetHeifer());
  EXPECT_EQ(schedules.GetSchedule(sxMixedBeef, 24), &schedules.GetBull());
  EXPECT_EQ(schedules.GetSchedule(sxSteer, 24), &schedules.GetSteer());
  EXPECT_EQ(schedules.GetSchedule(sxMixedDeer, 24), &schedules.GetDeer());
  // A sex without a schedule gives null, so callers have to test the result.
  EXPECT_EQ(schedules.GetSchedule(sxDairyBull, 24), nullptr);
}

TEST(OldScheduleTest, LegacyRecordByVersion) {
  // Each schedule marked by its first price, written in the current order.
  TOldSchedules source(nullptr);
  TOldSchedule* const all[] = {&source.GetCow(),    &source.GetBull(),  &source.GetDeer(), &source.GetLamb(),
                               &source.GetHeifer(), &source.GetSheep(), &source.GetSteer()};
  for (int i = 0; i < 7; ++i) all[i]->SetPrice(1, 1, static_cast<float>(i + 1));
  source.GetCow().SetRange(5);
  TMemoryStream written;
  source.WriteStream(written);
  // The 72 prices are twelve bands by six periods, and the last four bytes are the band count. One
  // record is 344 bytes, whatever the number of bands in use.
  const size_t record = 4 + 12 * 4 + 72 * 4 + 4;
  ASSERT_EQ(written.Size(), 7 * record);
  const std::string bytes = written.AsString();
  const struct {
    uint16_t version;
    std::string stored;  // the records the version holds
    float want[7];       // first price of cow, bull, deer, lamb, heifer, sheep, steer
  } kCases[] = {
      {5551, bytes.substr(0, record) + bytes.substr(2 * record, 2 * record), {1, 1, 3, 4, 1, 4, 1}},
      {6130, bytes.substr(0, 4 * record), {1, 2, 3, 4, 1, 4, 1}},
      {6131, bytes, {1, 2, 3, 4, 5, 6, 7}},
  };
  // Schedules absent from an older record are filled from a related one: bull, heifer and steer
  // from cow, sheep from lamb. At 5551 the record holds cow, deer and lamb, so bull shows the
  // cow's 1; at 6130 it holds bull too, which shows its own 2.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    // The guard has to live until the read is done, because the reader takes the version from it.
    TStreamVersionGuard version(c.version);
    TOldSchedules copy(nullptr);
    TMemoryStream stream(c.stored);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    const TOldSchedule* got[] = {&copy.GetCow(),    &copy.GetBull(),  &copy.GetDeer(), &copy.GetLamb(),
                                 &copy.GetHeifer(), &copy.GetSheep(), &copy.GetSteer()};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i]->GetPrice(1, 1), c.want[i]) << i;
    EXPECT_EQ(copy.GetCow().GetRange(), 5);
  }
}

// A stored band count outside 1 to 12 would index past the twelve bands: it is not taken.
TEST(OldScheduleTest, LegacyRangeOutsideTheBandsIsNotTaken) {
  TOldSchedule source(nullptr, spBeef);
  source.SetRange(4);
  TMemoryStream written;
  source.WriteStream(written);
  std::string bytes = written.AsString();
  for (int32_t range : {40, 0, -3}) {
    SCOPED_TRACE(range);
    // The count is the last field, so replacing the final four bytes changes nothing else in the
    // record.
    bytes.replace(bytes.size() - 4, 4, std::string(reinterpret_cast<const char*>(&range), 4));
    TOldSchedule copy(nullptr, spBeef);
    // 7 differs from the 4 first written and from the three bad counts, so finding it afterwards
    // proves that the old count was kept.
    copy.SetRange(7);
    TMemoryStream stream(bytes);
    copy.ReadStream(stream);
    // The rejected count is still consumed; otherwise the next record in a stream would be read
    // four bytes too early.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetRange(), 7);
    EXPECT_EQ(copy.IndexForCwt(1000), 7);
  }
}

}  // namespace
