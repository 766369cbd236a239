// The enterprise's and the enterprise list's stored forms, the merge of one enterprise into another and the copied
// mob of a transfer to "<Create". The mobs' own records are those of the stored test mobs (support/stored_test_mob.h).
#include <gtest/gtest.h>

#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_guid.h"
#include "common/series/daily_single.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan_list.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/transfer_out.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/stock/ent_exclusions.h"
#include "support/enterprise_plan.h"
#include "support/fake_message_prompt.h"
#include "support/legacy_bytes.h"
#include "support/old_stock_farm.h"
#include "support/stored_test_mob.h"

namespace {

// A plan whose enterprises hold stored test mobs, and the farm's two price sets.
struct TEntScene {
  // Price set 0 is "Main" and 1 is "Store". The schedule index in the byte records below points
  // into this list, so the order of the two calls matters.
  TEntScene() {
    static_cast<TPrice*>(Farm.GetSchedules().AddItem())->SetName("Main");
    static_cast<TPrice*>(Farm.GetSchedules().AddItem())->SetName("Store");
  }

  TEnterprisePlan S;
  TStoredMobSpecies Stored;
  // Bound from S, so it has to stay declared after S: members are initialised in the order of
  // their declaration.
  TFarm& Farm = *S.Farm;

  // Adds a new enterprise to the plan and reads AStream into it at AVersion, which holds until the
  // guard leaves scope. The check that no byte remains catches a reader that takes too few fields
  // for the version even where the field values happen to agree.
  TEnterprise& ReadLegacy(TMemoryStream AStream, uint16_t AVersion) {
    TEnterprise& ent = *static_cast<TEnterprise*>(S.Plan.GetEnterprises().AddItem());
    TStreamVersionGuard version(AVersion);
    ent.ReadStream(AStream);
    EXPECT_EQ(AStream.Remaining(), 0u);
    return ent;
  }
};

// A mob's name is kept by month, so one month has to be picked; 202007 is July 2020.
std::string MobName(const TMob& AMob) { return AMob.GetNames().GetByCode(202007); }

}  // namespace

// The versions come mostly in neighbouring pairs, the last without a part and the first with it:
// 6302 has no leading integer and 6303 has one, 6404 still carries eight ignored integers and the
// trailing one, 6405 neither. Moving a version limit in the reader by one therefore fails a row
// here.
TEST(EnterpriseStoreTest, TheLegacyReaderFollowsTheVersion) {
  // The parts of each version's record after the mob list: the reserved leading integer, CorvithShow, the integers
  // left after it, then category, exclusions, reserved integer and schedule, and the trailing integer.
  const struct {
    uint16_t Version;
    bool Leading, Corvith;
    int Ignored;
    bool Category, Trailing;
  } kCases[] = {{6131, false, false, 0, false, false}, {6132, false, true, 0, false, false},
                {6302, false, true, 0, false, false},  {6303, true, true, 0, false, false},
                {6305, true, true, 0, false, false},   {6306, true, true, 0, true, false},
                {6325, true, true, 0, true, false},    {6326, true, true, 6, true, false},
                {6327, true, true, 8, true, false},    {6353, true, true, 8, true, false},
                {6354, true, true, 8, true, true},     {6404, true, true, 8, true, true},
                {6405, true, true, 0, true, false},    {7011, true, true, 0, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Version);
    TEntScene f;
    // A farm saved by an older program would give the enterprise the plan's schedule instead of
    // the record's, which OlderFarmsTakeTheScheduleFromThePlan checks. This version keeps the
    // index in the record in force.
    f.Farm.SetSavedBy("7.0.1.1");
    TLegacyBytes bytes;
    // 77 here and 99 below are markers for integers the reader must pass over. If it skipped five
    // of the six in a 6326 record, the category would read 99 instead of 3.
    if (c.Leading) bytes.Int(77);
    // The zero after the name is the mob count: an empty mob list, so no mob bytes follow.
    bytes.Text("Hill ewes").Int(0);
    if (c.Corvith) bytes.Bool(true);
    for (int i = 0; i < c.Ignored; ++i) bytes.Int(99);
    // Category 3, four exclusion bytes with extWean in the first, the reserved integer 5 and
    // schedule index 1. The reserved value differs from the schedule's, so taking one for the
    // other shows.
    if (c.Category) bytes.Int(3).Byte(extWean).Zeros(3).Int(5).Int(1);
    if (c.Trailing) bytes.Int(99);
    TEnterprise& ent = f.ReadLegacy(bytes.Stream(), c.Version);
    EXPECT_EQ(ent.GetName(), "Hill ewes");
    EXPECT_EQ(ent.GetCorvithShow(), c.Corvith);
    EXPECT_EQ(ent.GetCategory(), c.Category ? 3 : 0);
    EXPECT_EQ(ent.GetExclusions().GetYears(0), c.Category ? extWean : 0);
    // A record too old to hold a schedule leaves the index at -1, meaning none chosen, and not at
    // 0, which would be the first price set.
    EXPECT_EQ(ent.GetScheduleIndex(), c.Category ? 1 : -1);
    // These records carry no identity, so the enterprise stays without one after the read.
    EXPECT_EQ(ent.GetLifetimeID().GetStatus(), idsUnassigned);
    EXPECT_FALSE(ent.GetLoading());
  }
}

TEST(EnterpriseStoreTest, OlderFarmsTakeTheScheduleFromThePlan) {
  const struct {
    const char* SavedBy;
    int Want;
  } kCases[] = {{"6.5.3.83", 0}, {"6.6", 0}, {"6.5.3.82", 1}, {"", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.SavedBy);
    TEntScene f;
    f.Farm.SetSavedBy(c.SavedBy);
    f.S.Plan.SetScheduleIndex(1);
    TLegacyBytes bytes;
    // In order: the leading integer, name, no mobs, CorvithShow, category, four exclusion bytes,
    // the reserved integer and the schedule index 0.
    bytes.Int(0).Text("Cattle").Int(0).Bool(false).Int(0).Zeros(4).Int(0).Int(0);
    EXPECT_EQ(f.ReadLegacy(bytes.Stream(), 7011).GetScheduleIndex(), c.Want);
  }
}

// The record has no field for the enterprise's species, so the reader takes it from the first mob
// it reads. Deer is used because an enterprise read without mobs comes back as sheep, which would
// hide a missing step.
TEST(EnterpriseStoreTest, TheSpeciesFollowsTheFirstMob) {
  TEntScene f;
  TEnterprise& from = f.S.AddEnterprise(spDeer, "Herd");
  f.S.AddMob(from, "Hinds");
  f.S.AddMob(from, "Stags");
  TMemoryStream stream;
  {
    TStreamVersionGuard version(7011);
    from.WriteStream(stream);
  }
  // Writing leaves the position at the end; without this the read would start past the data.
  stream.SetPosition(0);
  TEnterprise& copy = f.ReadLegacy(std::move(stream), 7011);
  EXPECT_EQ(copy.GetSpecies(), spDeer);
  ASSERT_EQ(copy.GetMobs().GetCount(), 2);
  EXPECT_EQ(MobName(*copy.GetMobs().GetMob(1)), "Stags");
}

// Writes the same enterprise in the present and the older layout, compares the bytes with a record
// built by hand, then reads them back. Comparing bytes as well as values matters: a writer and a
// reader that share a mistake would still agree with one another.
TEST(EnterpriseStoreTest, TheOlderLayoutPadsAfterCorvithShowAndAtTheEnd) {
  TEntScene f;
  TEnterprise& ent = f.S.AddEnterprise(spBeef, "Cattle");
  ent.SetCorvithShow(true);
  ent.SetCategory(2);
  ent.SetSchedule(f.Farm.GetSchedules().GetPrice(1));
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older);
    TMemoryStream stream;
    {
      // The guard switches the layout for this block alone, so the read further down runs without
      // it. The last line of the test checks that the flag has dropped back.
      const TLegacyLayoutGuard layout(older, older, older);
      ent.WriteStream(stream);
    }
    TLegacyBytes want;
    want.Int(0).Text("Cattle").Int(0).Bool(true);
    // Eight integers of four bytes, the same eight that the version table above lists as ignored
    // for 6354 to 6404, where 6371 falls.
    if (older) want.Zeros(8 * 4);
    want.Int(2).Zeros(4).Int(0).Int(1);
    if (older) want.Int(0);
    EXPECT_EQ(stream.Bytes(), want.Stream().Bytes());
    // Read back at the version that wrote it.
    stream.SetPosition(0);
    // 6.3.71 lies before the limit at which the record's schedule counts, so the older copy takes
    // the plan's. That is why the schedule is not compared below.
    f.Farm.SetSavedBy(older ? "6.3.71" : "7.0.1.1");
    TEnterprise& copy = f.ReadLegacy(std::move(stream), older ? 6371 : 7011);
    EXPECT_EQ(copy.GetCategory(), 2);
    EXPECT_TRUE(copy.GetCorvithShow());
    EXPECT_EQ(copy.GetSpecies(), spSheep);  // no mob to take it from
  }
  EXPECT_FALSE(GetLegacyLayout6371());
}

// Form 1 is the tagged stream and form 2 is JSON. Both keep what the plain record leaves out, the
// species and the identity, so these are compared as well as the fields and the mobs.
TEST(EnterpriseStoreTest, TaggedAndJSONRoundTripsKeepEveryChild) {
  for (const int form : {1, 2}) {
    SCOPED_TRACE(form);
    TEntScene f;
    TEnterprise& ent = f.S.AddEnterprise(spBeef, "Cattle");
    ent.SetCategory(6);
    ent.SetCorvithShow(true);
    ent.SetSchedule(f.Farm.GetSchedules().GetPrice(1));
    ent.GetExclusions().SetExclusion(extFinancial, 2021, true);
    f.S.AddMob(ent, "Steers");
    f.S.AddEnterprise(spDeer, "Herd");
    TEnterpriseList& list = f.S.Plan.GetEnterprises();
    TMemoryStream stream;
    if (form == 1)
      list.WriteStream2(stream);
    else
      list.WriteJSON(stream, "", "", "", "");
    // The read clears the list first; the cleared enterprises stay alive for undo.
    TEnterpriseList& copy = list;
    stream.SetPosition(0);
    if (form == 1)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    ASSERT_EQ(copy.GetCount(), 2);
    TEnterprise& read = *copy.GetEnterprise(0);
    EXPECT_EQ(read.GetName(), "Cattle");
    EXPECT_EQ(read.GetSpecies(), spBeef);
    EXPECT_EQ(read.GetCategory(), 6);
    EXPECT_TRUE(read.GetCorvithShow());
    // A new object has been read in, not the old one left in place. Comparing with ent stays valid
    // because the cleared enterprise is kept for undo.
    EXPECT_NE(&read, &ent);
    // The schedule comes back as the farm's own price object, not as a copy of it.
    EXPECT_EQ(read.GetSchedule(), f.Farm.GetSchedules().GetPrice(1));
    EXPECT_TRUE(read.GetExclusions().GetExclusion(extFinancial, 2021));
    EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsInternal);
    // The sixteen bytes of the GUID are compared one by one: an enterprise keeps its identity
    // through a save and a load even though the object is new.
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(read.GetLifetimeID().GetGUID()->GetValue(i), ent.GetLifetimeID().GetGUID()->GetValue(i));
    ASSERT_EQ(read.GetMobs().GetCount(), 1);
    EXPECT_EQ(read.GetMobs().GetMob(0)->GetSpecies(), spBeef);
    EXPECT_EQ(MobName(*read.GetMobs().GetMob(0)), "Steers");
    EXPECT_EQ(copy.GetEnterprise(1)->GetSpecies(), spDeer);
    EXPECT_EQ(copy.GetEnterprise(1)->GetName(), "Herd");
  }
}

// At version 5530 the list is a count followed by mobs, with a species byte before each and no
// enterprise records. The reader makes an enterprise when it first meets a species and names it
// after that species.
TEST(EnterpriseStoreTest, AListOf5530HoldsTheMobsAndMakesAnEnterprisePerSpecies) {
  TEntScene f;
  TMemoryStream mobs;
  {
    TEnterprise& source = f.S.AddEnterprise(spSheep, "Source");
    TEnterprise& cattle = f.S.AddEnterprise(spBeef, "Cattle");
    // The order is sheep, beef, sheep. The third mob has to go back to the enterprise made for the
    // first, so a reader that only looked at the latest enterprise would make three instead of
    // two.
    for (TMob* mob : {static_cast<TMob*>(&f.S.AddMob(source, "Ewes")), static_cast<TMob*>(&f.S.AddMob(cattle, "Cows")),
                      static_cast<TMob*>(&f.S.AddMob(source, "Hoggets"))}) {
      mobs.WriteByte(static_cast<uint8_t>(mob->GetSpecies()));
      mob->WriteStream(mobs);
    }
  }
  TLegacyBytes bytes;
  bytes.Int(3).Append(mobs);
  TEnterpriseList& list = f.S.Plan.GetEnterprises();
  TMemoryStream stream = bytes.Stream();
  {
    TStreamVersionGuard version(5530);
    list.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetEnterprise(0)->GetName(), "Sheep");
  EXPECT_EQ(list.GetEnterprise(0)->GetSpecies(), spSheep);
  ASSERT_EQ(list.GetEnterprise(0)->GetMobs().GetCount(), 2);
  EXPECT_EQ(MobName(*list.GetEnterprise(0)->GetMobs().GetMob(1)), "Hoggets");
  EXPECT_EQ(list.GetEnterprise(1)->GetName(), "Beef");
  EXPECT_EQ(list.GetEnterprise(1)->GetSpecies(), spBeef);
  ASSERT_EQ(list.GetEnterprise(1)->GetMobs().GetCount(), 1);
  // The mob list's read steps ran: these old rations are amount rules now.
  EXPECT_EQ(list.GetEnterprise(1)->GetMobs().GetMob(0)->GetRation(1).GetRationItem(0)->GetRule(), rrDailyTotal);

  // A count past the data and an unknown species are refused before anything is made.
  for (TLegacyBytes bad : {TLegacyBytes().Int(50).Byte(0), TLegacyBytes().Int(1).Byte(4).Text("Goats")}) {
    // The first stream claims 50 mobs but holds one byte more; the second gives species 4, which
    // the reader does not know.
    TMemoryStream badStream = bad.Stream();
    TStreamVersionGuard version(5530);
    EXPECT_THROW(list.ReadStream(badStream), TReadError);
    // The list still held the two enterprises of the good read when the first of these began, so
    // zero also shows that a refused read leaves the old content cleared.
    EXPECT_EQ(list.GetCount(), 0);
  }
}

TEST(EnterpriseStoreTest, AFileOf6111KeepsAPlanHoldingAnEnterprise) {
  for (const bool withEnterprise : {true, false}) {
    SCOPED_TRACE(withEnterprise);
    TEnterprisePlan s;
    // Plans of 6111: the farm's dressing-out and pastures, no pastoral block, then their enterprises.
    const TLegacyBytes flock = TLegacyBytes().Int(1).Text("Flock").Int(0);
    TLegacyBytes bytes = OldFarmHead(6111);
    bytes.Append(OldPlanBytes(withEnterprise ? flock : NoOldEnterprises()).Stream())
        .Append(OldPlanBytes(NoOldEnterprises()).Stream());
    TFarm farm(nullptr);
    TMemoryStream stream = bytes.Stream();
    farm.ReadStream(stream);
    // The second plan is empty in both runs, so the counts 2 and 1 differ through the first plan's
    // enterprise alone: without it one plan fewer is left.
    ASSERT_EQ(farm.GetPlans().GetCount(), withEnterprise ? 2 : 1);
    if (withEnterprise) {
      ASSERT_EQ(farm.GetPlans().GetPlan(0)->GetEnterprises().GetCount(), 1);
      EXPECT_EQ(farm.GetPlans().GetPlan(0)->GetEnterprises().GetEnterprise(0)->GetName(), "Flock");
    }
  }
}

TEST(EnterpriseStoreTest, MergingCopiesTheMobsWithTheirLinksAndRenamesTheMergedEnterprise) {
  TFakeMessagePrompt prompt;
  TEnterprisePlan s{202007, 12, true};
  TEnterprise& keep = s.AddEnterprise(spSheep, "Flock");
  s.AddMob(keep, "Rams");
  TEnterprise& gone = s.AddEnterprise(spSheep, "Ewes flock");
  TMob& ewes = s.AddMob(gone, "Ewes");
  TMob& hoggets = s.AddMob(gone, "Hoggets");
  ewes.SetStartAge(30);
  TMating& mating = *ewes.GetMatings()->AddMating();
  // This link and the next run between two mobs of the merged enterprise, in opposite directions.
  // Whichever mob is copied first, one link points at a mob whose copy does not exist yet, so
  // links have to be settled after both copies are made.
  mating.GetWean().SetMobFemale(&hoggets);
  hoggets.SetOtherMob(&ewes);
  hoggets.SetOpenState(osAged);
  // A transfer to a farm that is not loaded: the merge only informs.
  auto& out = *static_cast<TTransferOut*>(ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  out.SetEventDate(EncodeDate(2020, 10, 1));
  out.GetDest().GetFarm().SetName("Gone");
  out.GetDest().GetEnterprise().SetName("Sheep");
  out.GetDest().GetMobPart().SetName("Rams");
  ewes.GetEvents().RefreshSets();
  // Cancel is queued on purpose: a plain rename would stop at it, while a merge goes through and
  // renames all the same.
  prompt.Answer(TPromptButton::Cancel);

  keep.MergeFrom(gone);

  // The enterprise's own Rams keep place 0 and the copies follow in their old order.
  ASSERT_EQ(keep.GetMobs().GetCount(), 3);
  TMob& copyEwes = *keep.GetMobs().GetMob(1);
  TMob& copyHoggets = *keep.GetMobs().GetMob(2);
  EXPECT_EQ(MobName(copyEwes), "Ewes");
  EXPECT_EQ(copyEwes.GetStartAge(), 30);
  EXPECT_EQ(copyHoggets.GetOtherMobObject(), &copyEwes);
  EXPECT_EQ(copyHoggets.GetRawOpenState(), osAged);
  EXPECT_EQ(copyEwes.GetMatings()->GetMating(0)->GetWean().GetMobFemale(), &copyHoggets);
  // The originals are untouched.
  EXPECT_EQ(hoggets.GetOtherMobObject(), &ewes);
  EXPECT_EQ(mating.GetWean().GetMobFemale(), &hoggets);
  // The emptied-out name is replaced by that of the enterprise kept, so transfers that named "Ewes
  // flock" can be pointed at "Flock". The merging flag is down again once the call returns.
  EXPECT_EQ(gone.GetName(), "Flock");
  EXPECT_FALSE(gone.GetMerging());
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text,
            "Merging this enterprise will break existing transfers between it and Gone. We recommend that you load "
            "Gone and check the transfers.");
}

// The copy fails while making the first dairy mob. The checks after the catch show that nothing is
// left half done: no mob added, the source's name kept and its merging flag cleared despite the
// exception.
TEST(EnterpriseStoreTest, MergingIntoADairyEnterpriseStopsAtTheFirstMob) {
  TEnterprisePlan s;
  TEnterprise& dairy = s.AddEnterprise(spDairy, "Dairy");
  TEnterprise& sheep = s.AddEnterprise(spSheep, "Flock");
  s.AddMob(sheep, "Ewes");
  s.AddMob(sheep, "Hoggets");
  try {
    dairy.MergeFrom(sheep);
    // Reached only if no exception came; without it a merge that went through would skip the check
    // of the message unnoticed.
    ADD_FAILURE() << "merged";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "This Version of Tovrel does not support Dairy mobs.");
  }
  EXPECT_EQ(dairy.GetMobs().GetCount(), 0);
  EXPECT_EQ(sheep.GetName(), "Flock");
  EXPECT_FALSE(sheep.GetMerging());
}

TEST(EnterpriseStoreTest, ATransferToCreateCopiesTheSourceMobIntoTheEnterprise) {
  TEnterprisePlan s{202007, 12, true};
  TEnterprise& sheep = s.AddEnterprise(spSheep, "Sheep");
  TMob& ewes = s.AddMob(sheep, "Ewes");
  // Takes the name "Ewes 2", so the mob made from Ewes has to move on to "Ewes 3".
  s.AddMob(sheep, "Ewes 2");
  ewes.SetStartAge(30);
  ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
  auto* weighing = static_cast<TMobEvent*>(ewes.GetEvents().AddByType(etWeight));
  weighing->SetEventDate(EncodeDate(2020, 8, 1));
  TMating& mating = *ewes.GetMatings()->AddMating();
  mating.GetNumbers().GetMate().SetUserCount(95);
  auto& out = *static_cast<TTransferOut*>(ewes.GetEvents().AddByType(etTransferOut));
  out.SetEventDate(EncodeDate(2020, 10, 1));
  // The "<Create new mob>" part asks for a new mob in the enterprise Sheep; once that mob exists,
  // its real name replaces this text in the destination.
  out.GetDest().SetName("Sheep: <Create new mob>");
  out.GetAdult().SetModelNum(10);
  ewes.GetEvents().RefreshSets();

  // Makes the mob, renames the destination and adds the transfer in on the new mob. The checks
  // below sort what is copied (start age, weighing, mating) from what is reset (opening number,
  // mating numbers, identities).
  out.UpdateDestEvent();

  ASSERT_EQ(sheep.GetMobs().GetCount(), 3);
  TMob& made = *sheep.GetMobs().GetMob(2);
  EXPECT_EQ(made.GetSpecies(), spSheep);
  EXPECT_EQ(MobName(made), "Ewes 3");
  EXPECT_EQ(out.GetDest().GetMobPart().GetName(), "Ewes 3");
  EXPECT_EQ(made.GetStartAge(), 30);
  // The opening 100 head stay with the source. Copying them would count the same animals twice, as
  // the new mob gets its stock through the transfer.
  EXPECT_EQ(made.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 0);
  ASSERT_EQ(made.GetMatings()->Count(), 1);
  EXPECT_TRUE(made.GetMatings()->GetMating(0)->GetNumbers().IsDefault());
  // The weighing stays, the copied transfer goes; the counterpart arrives.
  ASSERT_EQ(made.GetEvents().GetCount(), 2);
  EXPECT_EQ(made.GetEvents().GetEvent(0)->GetEventType(), etWeight);
  EXPECT_EQ(made.GetEvents().GetEvent(1)->GetEventType(), etTransferIn);
  // A mob of its own: no identity shared with its source.
  EXPECT_NE(made.GetLifetimeID().GetGUID()->GetBytes(), ewes.GetLifetimeID().GetGUID()->GetBytes());
  EXPECT_NE(made.GetEvents().GetEvent(0)->GetLifetimeID().GetGUID()->GetBytes(),
            weighing->GetLifetimeID().GetGUID()->GetBytes());
  // The source keeps its own.
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 100);
  EXPECT_FALSE(mating.GetNumbers().IsDefault());
}

TEST(EnterpriseStoreTest, ExtendLengthensEveryMobAndTheExclusions) {
  // The run covers 24 months, July 2020 to June 2022, before Extend is called: the call fills the
  // last twelve and does not lengthen the calendar itself.
  TEnterprisePlan s{202007, 24};
  TEnterprise& flock = s.AddEnterprise(spSheep, "Flock");
  TMob& source = s.AddMob(flock, "Template");
  source.GetBWG().SetDailyByMonth(202008, 0, 0.25f);
  TMob& ewes = s.AddMob(flock, "Ewes");
  TMob& hoggets = s.AddMob(flock, "Hoggets");
  for (TMob* mob : {&ewes, &hoggets}) mob->SetExtendTemplate(&source);
  static_cast<TUndoByte*>(flock.GetExclusions().GetChild(1))->SetValue(extScan);  // the first year

  // The last 12 months of the run are the new ones.
  flock.Extend(12);
  // August 2021 is a new month and takes the template's gain of August 2020, twelve months
  // earlier.
  for (TMob* mob : {&ewes, &hoggets}) EXPECT_FLOAT_EQ(mob->GetBwg(202108, 0), 0.25f);
  // The first year's exclusion is carried into the second year.
  EXPECT_EQ(flock.GetExclusions().GetYears(1), extScan);
}

TEST(EnterpriseStoreTest, ResolveTransfersGivesATransferOutItsTransferIn) {
  TEnterprisePlan s{202007, 12, true};
  TEnterprise& flock = s.AddEnterprise(spSheep, "Flock");
  TMob& ewes = s.AddMob(flock, "Ewes");
  TMob& hoggets = s.AddMob(flock, "Hoggets");
  // The helper adds the transfer out alone, as the count of zero below confirms.
  AddTestTransfer(ewes, "Hoggets", EncodeDate(2020, 10, 1)).GetSell().SetNumber(20);
  const auto transfersIn = [&hoggets] {
    int count = 0;
    for (int i = 0; i < hoggets.GetEvents().GetCount(); ++i)
      if (hoggets.GetEvents().GetEvent(i)->GetEventType() == etTransferIn) ++count;
    return count;
  };
  EXPECT_EQ(transfersIn(), 0);
  // Called twice: the first call makes the missing counterpart, the second must find it and not
  // add another.
  flock.ResolveTransfers();
  EXPECT_EQ(transfersIn(), 1);
  // Settled transfers stay as they are.
  flock.ResolveTransfers();
  EXPECT_EQ(transfersIn(), 1);
}
