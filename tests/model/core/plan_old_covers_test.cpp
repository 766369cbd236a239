// The plan's covers in their older form ("Cover"): read and written in every stored form, converted into the farm log
// and the plan's own paddocks after a read that found no log, and refreshed from the log before the streams are
// written.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/cover_point.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"
#include "support/old_cover_text.h"
#include "support/test_tree.h"

namespace {

int PlanDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

TCoverEvent1& AddOldEvent(TOldCoverData& AData, int ADay) {
  auto& event = *static_cast<TCoverEvent1*>(AData.GetEvents().AddItem());
  event.SetEventDate(ADay);
  return event;
}

void AddOldCover(TCoverEvent1& AEvent, TMasterPaddock* AMaster, float ACover) {
  auto& cover = *static_cast<TCoverPaddock*>(AEvent.GetPaddocks().AddItem());
  cover.SetCover(ACover);
  if (AMaster) cover.SetMaster(AMaster);
}

// The masters North (12.5 ha, walk 2) and South (7.5 ha, walk 1); an average-only event of 1800 from Cashmanager
// RURAL on 1 September 2023; covers of 2000 (North) and 1500 (South) on 2 March 2024, with a cover of 2500 that
// names no master (as a damaged file may hold); events before (1 June 2023) and after (1 July 2024) the run.
void FillPlanOldCovers(TOldCoverData& AData) {
  const struct {
    const char* name;
    float area;
    int walk;
  } kMasters[] = {{"North", 12.5f, 2}, {"South", 7.5f, 1}};
  for (const auto& m : kMasters) {
    auto& master = *static_cast<TMasterPaddock*>(AData.GetPaddocks().AddItem());
    master.SetName(m.name);
    master.SetArea(m.area);
    master.SetWalkOrder(m.walk);
  }
  TMasterPaddock* north = AData.GetPaddocks().GetPaddock(0);
  TCoverEvent1& average = AddOldEvent(AData, PlanDay(2023, 9, 1));
  average.SetBestCover(1800);
  average.GetSource().SetSource(esCRS);
  TCoverEvent1& measured = AddOldEvent(AData, PlanDay(2024, 3, 2));
  AddOldCover(measured, north, 2000);
  AddOldCover(measured, AData.GetPaddocks().GetPaddock(1), 1500);
  AddOldCover(measured, nullptr, 2500);
  AddOldEvent(AData, PlanDay(2023, 6, 1)).SetBestCover(1600);
  AddOldCover(AddOldEvent(AData, PlanDay(2024, 7, 1)), north, 2100);
}

// The farm log and the own paddocks with their logs.
std::string LandText(const TPlan& APlan) {
  return "farm " + old_cover_text::Log(APlan.GetCovers()) + "; " + old_cover_text::Paddocks(APlan.GetPaddocks2(), true);
}

// A farm on 15 March 2023: its run is July 2023 to June 2024.
class PlanOldCoversTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
  TFarm FFarm{nullptr};
  TPlan& FFirst = *FFarm.GetPlan();  // the farm's plan is its last: kept before others are added

  TPlan& Plan() { return FFirst; }
  TPlan& Fresh() { return *FFarm.GetPlans().AddPlan(); }

  // The older covers alone under the plan's tagged id, as a file without "Covers" holds them.
  TMemoryStream TaggedWithoutCovers() {
    TTestObject source(nullptr);
    FillPlanOldCovers(*source.Add<TOldCoverData>("Cover", 10));
    TMemoryStream stream;
    source.WriteStream2(stream);
    stream.SetPosition(0);
    return stream;
  }

  // What the conversion of FillOldCovers gives.
  static void ExpectConverted(const TPlan& APlan) {
    const TPaddockList& paddocks = APlan.GetPaddocks2();
    ASSERT_EQ(old_cover_text::Paddocks(paddocks), "North 12.5 2; South 7.5 1; ");
    const TPaddock& north = *paddocks.GetPaddock(0);
    const TPaddock& south = *paddocks.GetPaddock(1);
    const TCoverLog& farm = APlan.GetCovers();
    ASSERT_EQ(farm.GetCount(), 2);
    const TCoverPoint& average = *farm.GetByDate(PlanDay(2023, 9, 1));
    EXPECT_EQ(average.GetMass(), 1800);
    EXPECT_EQ(average.GetFrom(), cfSupplied);
    EXPECT_EQ(average.GetEvent().GetEventSource(), esCRS);
    const TCoverPoint& measured = *farm.GetByDate(PlanDay(2024, 3, 2));
    EXPECT_EQ(measured.GetSupplied(), 0);
    EXPECT_EQ(measured.GetFrom(), cfPaddocks);
    // The cover without a master is not filed under North.
    ASSERT_EQ(north.GetCovers().GetCount(), 1);
    EXPECT_EQ(north.GetCovers().GetMassOn(PlanDay(2024, 3, 2)), 2000);
    ASSERT_EQ(south.GetCovers().GetCount(), 1);
    EXPECT_EQ(south.GetCovers().GetMassOn(PlanDay(2024, 3, 2)), 1500);
  }
};

}  // namespace

TEST_F(PlanOldCoversTest, ALegacyReadConvertsTheOlderCovers) {
  FillPlanOldCovers(Plan().GetOldCovers());
  TMemoryStream stream;
  Plan().WriteStream(stream);
  TPlan& copy = Fresh();
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(old_cover_text::All(copy.GetOldCovers()), old_cover_text::All(Plan().GetOldCovers()));
  ExpectConverted(copy);
}

TEST_F(PlanOldCoversTest, ATaggedReadWithoutCoversConverts) {
  TPlan& plan = Fresh();
  TMemoryStream stream = TaggedWithoutCovers();
  plan.ReadStream2(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(plan.GetOldCovers().GetEvents().GetCount(), 4);
  ExpectConverted(plan);
}

TEST_F(PlanOldCoversTest, JSONAndATaggedReadWithCoversDoNotConvert) {
  FillPlanOldCovers(Plan().GetOldCovers());
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TPlan& copy = Fresh();
    CopyThroughForm(Plan(), copy, form);
    EXPECT_EQ(old_cover_text::All(copy.GetOldCovers()), old_cover_text::All(Plan().GetOldCovers()));
    EXPECT_EQ(copy.GetPaddocks2().GetCount(), 0);
    EXPECT_EQ(copy.GetCovers().GetCount(), 0);
  }
  // JSON does not convert, even when the file holds no farm log.
  TTestObject source(nullptr);
  FillPlanOldCovers(*source.Add<TOldCoverData>("Cover", 10));
  TMemoryStream json;
  source.WriteJSON(json, "", "", "", "");
  json.SetPosition(0);
  TPlan& fromJSON = Fresh();
  fromJSON.ReadJSON(json);
  EXPECT_EQ(fromJSON.GetOldCovers().GetEvents().GetCount(), 4);
  EXPECT_EQ(fromJSON.GetPaddocks2().GetCount(), 0);
  EXPECT_TRUE(fromJSON.GetCovers().GetEmpty());
}

TEST_F(PlanOldCoversTest, TheLegacyRecordCarriesTheOlderCoversAfter6133) {
  const auto record = [](bool ACover) {
    TLegacyBytes bytes;
    bytes.Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(6133));
    if (ACover) bytes.Int(1).Text("North").Single(12.5f).Int(4).Int(0);
    bytes.Int(0);  // no enterprises
    bytes.Int(0);  // no supplements
    return bytes.Stream();
  };
  const struct {
    uint16_t version;
    bool cover;
  } kCases[] = {{6133, false}, {6134, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    TPlan& plan = Fresh();
    TMemoryStream stream = record(c.cover);
    plan.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(plan.GetOldCovers().GetPaddocks().GetCount(), c.cover ? 1 : 0);
    ASSERT_EQ(plan.GetPaddocks2().GetCount(), c.cover ? 1 : 0);
    if (c.cover) {
      EXPECT_EQ(plan.GetPaddocks2().GetPaddock(0)->GetName(), "North");
      EXPECT_EQ(plan.GetPaddocks2().GetPaddock(0)->GetWalkOrder(), 4);
    }
  }
}

// Before the legacy or tagged stream is written, the supplied farm points refresh the older events.
TEST_F(PlanOldCoversTest, WritingRefreshesTheOlderEventsFromTheFarmLog) {
  const int close = PlanDay(2023, 8, 1), added = PlanDay(2023, 8, 10), replaced = PlanDay(2023, 8, 20),
            modelled = PlanDay(2023, 8, 25), paddocks = PlanDay(2023, 8, 28);
  const auto build = [&](TPlan& APlan) {
    TOldCoverData& old = APlan.GetOldCovers();
    FillPlanOldCovers(old);
    AddOldEvent(old, close).SetBestCover(1500.9f);
    TCoverEvent1& measured = AddOldEvent(old, replaced);
    AddOldCover(measured, old.GetPaddocks().GetPaddock(0), 2000);
    AddOldCover(measured, old.GetPaddocks().GetPaddock(1), 1500);
    TCoverLog& farm = APlan.GetCovers();
    farm.SetMassOn(close, 1500.4f);
    farm.SetMassOn(added, 1700);
    farm.FindOrCreateOn(added)->GetEvent().SetEventSource(esFarmIQ);
    farm.SetMassOn(replaced, 1650);
    farm.FindOrCreateOn(modelled)->SetComputed(1750);
    TPaddock& yard = *APlan.GetPaddocks2().AddPaddock();
    yard.SetArea(2);
    yard.GetCovers().SetMassOn(paddocks, 1900);
  };
  for (const uint8_t form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    TPlan& plan = Fresh();
    build(plan);
    TOldCoverData& old = plan.GetOldCovers();
    const std::string before = old_cover_text::All(old);
    const std::string mastersBefore = old_cover_text::Masters(old.GetPaddocks());
    std::vector<std::string> eventsBefore;
    for (int i = 0; i < old.GetEvents().GetCount(); ++i)
      eventsBefore.push_back(old_cover_text::Event(*old.GetEvents().GetEvent(i), old.GetPaddocks()));
    WriteFormSeed(plan, form);
    if (form == 2) {
      EXPECT_EQ(old_cover_text::All(old), before);
      continue;
    }
    ASSERT_EQ(old.GetEvents().GetCount(), 7);
    EXPECT_EQ(old.GetEvents().FindOn(close)->GetCover(), 1500.9f);
    const TCoverEvent1& refreshed = *old.GetEvents().FindOn(replaced);
    EXPECT_TRUE(refreshed.GetAverageOnly());
    EXPECT_EQ(refreshed.GetCover(), 1650);
    EXPECT_EQ(refreshed.GetPaddocks().GetCount(), 2);
    const TCoverEvent1& fresh = *old.GetEvents().GetEvent(6);
    EXPECT_EQ(fresh.GetDateInt(), added);
    EXPECT_TRUE(fresh.GetAverageOnly());
    EXPECT_EQ(fresh.GetCover(), 1700);
    EXPECT_EQ(fresh.GetSource().GetSource(), esFarmIQ);
    EXPECT_EQ(old.GetEvents().FindOn(modelled), nullptr);
    EXPECT_EQ(old.GetEvents().FindOn(paddocks), nullptr);
    // Nothing else changes: every other event, the masters and the paddock covers stay as they were.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(old_cover_text::Event(*old.GetEvents().GetEvent(i), old.GetPaddocks()), eventsBefore[i]);
    EXPECT_EQ(old_cover_text::Masters(old.GetPaddocks()), mastersBefore);
    EXPECT_EQ(refreshed.GetPaddocks().GetPaddock(0)->GetCover(), 2000);
  }
}

// The size a farm stores before its plans is asked before they are written: it counts the refreshed covers.
TEST_F(PlanOldCoversTest, TheTaggedSizeHoldsTheRefreshedCovers) {
  Plan().GetCovers().SetMassOn(PlanDay(2023, 9, 1), 1750);
  const int size = Plan().GetSize();
  EXPECT_EQ(Plan().GetOldCovers().GetEvents().GetCount(), 1);
  TMemoryStream stream;
  Plan().WriteStream2(stream);
  EXPECT_EQ(stream.Size(), static_cast<size_t>(size));
  TMemoryStream farm;
  FFarm.WriteStream2(farm);
  EXPECT_EQ(farm.Size(), static_cast<size_t>(FFarm.GetSize()));
}

TEST_F(PlanOldCoversTest, EndToEndThroughTheLegacyAndTaggedLayouts) {
  FillPlanOldCovers(Plan().GetOldCovers());
  TPlan& legacy = Fresh();
  CopyThroughForm(Plan(), legacy, 0);
  EXPECT_EQ(old_cover_text::All(legacy.GetOldCovers()), old_cover_text::All(Plan().GetOldCovers()));
  // The same logs as a tagged file without "Covers" gives.
  TPlan& tagged = Fresh();
  TMemoryStream stream = TaggedWithoutCovers();
  tagged.ReadStream2(stream);
  EXPECT_EQ(LandText(legacy), LandText(tagged));

  // Written in the tagged layout, both forms travel and nothing is converted again.
  TPlan& again = Fresh();
  CopyThroughForm(legacy, again, 1);
  EXPECT_EQ(old_cover_text::All(again.GetOldCovers()), old_cover_text::All(legacy.GetOldCovers()));
  EXPECT_EQ(LandText(again), LandText(legacy));
  EXPECT_EQ(again.GetPaddocks2().GetCount(), 2);
  EXPECT_FALSE(again.GetCovers().GetEmpty());
}
