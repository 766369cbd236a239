/*
 * Exercises how a mob is saved and read back in its legacy binary, tagged and JSON forms, against
 * a farm set up for July 2020 to June 2021. The round-trip tests fill a mob, write it to a memory
 * stream, read the stream into a second mob of the same farm and compare the two child by child.
 * The legacy tests work the other way: they build records byte by byte for a given program version
 * and check what the reader makes of them. The stream version and the legacy layout flags are
 * shared state that readers and writers consult, so the tests set them through scope guards kept
 * around the single read or write concerned.
 */
#include <gtest/gtest.h>

#include <map>

#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_results_query.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/old_shear.h"
#include "model/events/purchase.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/feed/ration.h"
#include "model/events/shear.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/stock/breed_object.h"
#include "model/stock/corp_mob.h"
#include "model/stock/corp_mob_list.h"
#include "model/stock/deer.h"
#include "model/stock/dest_mob_item.h"
#include "model/stock/dest_mob_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/old_sale.h"
#include "model/stock/old_purchase.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "model/stock/velvet.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/fake_fill_plan.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/old_mob_bytes.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// A real farm (run and display ranges July 2020 - June 2021) whose plan holds one enterprise of each species made on
// demand, with the program's own sheep, beef and deer mobs. The global set of open farms is created, so that a test
// can fill the mobs' period lists through its run handler.
class TStoreFarm {
public:
  // Run and display get the same twelve months, 202007 to 202106. The dates and month codes used
  // throughout the tests count on this: a calendar month from July on falls in 2020, and one up to
  // June in 2021.
  TStoreFarm() {
    for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202007);
      range->SetCount(12);
    }
  }
  TStoreFarm(const TStoreFarm&) = delete;
  TStoreFarm& operator=(const TStoreFarm&) = delete;

  // Returns the first enterprise of the species and adds one only when the search finds none, so
  // several mobs of one species added by a test share an enterprise. The reference points at an
  // item held by the plan's list.
  TEnterprise& EnterpriseOf(TSpecies ASpecies) {
    TEnterpriseList& list = Farm.GetPlan()->GetEnterprises();
    for (int i = 0; i < list.GetCount(); ++i)
      if (auto* e = static_cast<TEnterprise*>(list.GetItem(i)); e->GetSpecies() == ASpecies) return *e;
    auto& enterprise = *static_cast<TEnterprise*>(list.AddItem());
    enterprise.SetSpecies(ASpecies);
    return enterprise;
  }

  TMob& AddMob(TSpecies ASpecies, const std::string& AName) {
    auto& mob = *static_cast<TMob*>(EnterpriseOf(ASpecies).GetMobs().AddSpeciesItem(ASpecies));
    // The name is set at the run's first month, which is where Populate reads it back to build the
    // later "Old ..." name.
    mob.GetNames().SetByCode(202007, AName);
    return mob;
  }

  TContract& AddContract(TContractList& AList, const std::string& AName) {
    auto& contract = *static_cast<TContract*>(AList.AddItem());
    contract.SetName(AName);
    return contract;
  }

  // Members are built in this order and destroyed in reverse, so the farm is created after the
  // fixed clock and the open-farm set exist, and goes away before them. The clock stands at midday
  // on 15 March 2021, inside the run.
  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm Farm{nullptr};
};

// Picks the method pair used by Written and ReadInto: WriteStream and ReadStream, WriteStream2 and
// ReadStream2, or WriteJSON and ReadJSON. The traces print the numeric value, so form 0 is Legacy,
// 1 is Tagged and 2 is JSON.
enum class TForm { Legacy, Tagged, JSON };

TMemoryStream Written(const TMob& AMob, TForm AForm) {
  TMemoryStream stream;
  switch (AForm) {
    case TForm::Legacy: AMob.WriteStream(stream); break;
    case TForm::Tagged: AMob.WriteStream2(stream); break;
    // The last argument is empty here, and the JSON then holds no period lists; the period save
    // test passes "M" in that place and gets them.
    case TForm::JSON: AMob.WriteJSON(stream, "", "", "", ""); break;
  }
  // Writing leaves the position at the end, so the stream is rewound to let a caller read from it
  // straight away.
  stream.SetPosition(0);
  return stream;
}

void ReadInto(TMob& AMob, TMemoryStream& AStream, TForm AForm) {
  switch (AForm) {
    case TForm::Legacy: AMob.ReadStream(AStream); break;
    case TForm::Tagged: AMob.ReadStream2(AStream); break;
    case TForm::JSON: AMob.ReadJSON(AStream); break;
  }
}

// Gives an object's tagged form as a plain string, used both to compare two children byte for byte
// and as the payload of the hand-built mobs from TaggedMob.
std::string TaggedBytes(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteStream2(stream);
  return stream.AsString();
}

// A mob with something in every stored member: names over two months, gains, a mating, an event of its species and
// the opening numbers, a by-month contract, corporate codes, a calving list entry and the ageing link to AFrom.
void Populate(TStoreFarm& AFarm, TMob& AMob, TMob& AFrom) {
  // The mob must already have its name at 202007, since the second name is made from it: a mob
  // added as "Cows" becomes "Old Cows" from March 2021.
  AMob.GetNames().SetByCode(202103, "Old " + AMob.GetNames().GetByCode(202007));
  AMob.SetStartAge(20);
  AMob.GetBWG().SetDailyByMonth(202008, 0, 0.125f);
  AMob.GetBWG().SetDailyByMonth(202101, 0, -0.05f);
  AMob.SetHasCapitalValue(false);
  AMob.SetExcludeRepro(true);
  AMob.SetExcludeHealth(true);
  AMob.SetFinishing(true);
  AMob.SetWeanedThisYear(true);
  AMob.SetWeanedWeeks(6);
  AMob.SetAdjustMatureWt(1.25f);
  AMob.SetCategoryNotUsed(2);
  AMob.SetStartTM1Code(5);
  AMob.SetStartTM1Month(202008);
  AMob.SetOtherFarm("Hill farm");
  AMob.SetCRSEnterprise("E7");
  AMob.SetCRSStockClass("Two-tooth");
  AMob.GetCorpMobs().Add()->SetMob(12, "M12", false, "", "F", "2019", "Ewes", "Flock", "Breeding", "", "I1", 300,
                                   EncodeDate(2020, 8, 1));
  AMob.GetCalvingMobCowsNotUsed().AddMob()->SetName("Calves");
  AMob.GetMatings()->AddMating();
  // The opening purchase is reached through GetInitialEvent and is not part of the event list's
  // count, which is why the round trip expects a count of 1 after one more event is added below.
  TPurchase& opening = AMob.GetEvents().GetInitialEvent();
  opening.GetAdult().SetNumber(100);
  opening.GetAdult().SetLiveWt(55);
  TMobEvent* event = nullptr;
  // Each species gets an event that suits it: shearing for sheep, velvet for deer, and a sale of
  // 10 for the remaining species, which here is beef.
  switch (AMob.GetSpecies()) {
    case spSheep: event = AMob.GetEvents().AddEvent(&TShear::ClassInfo()); break;
    case spDeer: event = AMob.GetEvents().AddEvent(&TVelvet::ClassInfo()); break;
    default:
      event = AMob.GetEvents().AddEvent(&TSale::ClassInfo());
      static_cast<TSale*>(event)->GetSell().SetNumber(10);
      break;
  }
  event->SetEventDate(EncodeDate(2020, 11, 20));
  // The sets are refreshed after the event has its date, so that they are built from the final
  // date and not from the one it was created with.
  AMob.GetEvents().RefreshSets();
  AMob.SetOwnership(osGrazedOn);
  TContract& contract = AFarm.AddContract(AFarm.Farm.GetContracts().GetByMonth(), "Winter grazing");
  // The type is set to match the list the contract was added to. The legacy record takes the type
  // from the contract it points to, so a mismatch here would make a legacy copy differ from its
  // source.
  AMob.SetContractType(ctByMonth);
  AMob.GetContractPointer().SetObject(&contract);
  AMob.SetOtherMob(&AFrom);
  AMob.SetOpenState(osAged);
  // The casts give null for a mob of another species, so the wool and velvet settings are touched
  // only on the mobs that have them.
  if (auto* sheep = dynamic_cast<TSheep*>(&AMob)) {
    sheep->SetAdjustWool(1.25f);
    sheep->SetWoolType(wtSuperFine);
  }
  if (auto* deer = dynamic_cast<TDeer*>(&AMob)) deer->SetAdjustVelvet(1.5f);
}

// Compares the two mobs child by child through the children's tagged forms, leaving out the named children, and the
// daily gains month by month (the daily table of a legacy read is rebuilt part by part). The contract pointer is
// compared by what it points at.
void ExpectSameChildren(const TMob& AExpected, const TMob& AActual, const std::set<std::string>& ASkip) {
  // A failed ASSERT leaves this helper but not the test that called it. Stopping here keeps the
  // loop from indexing past the end of the shorter mob's children.
  ASSERT_EQ(AExpected.GetChildCount(), AActual.GetChildCount());
  for (int i = 0; i < AExpected.GetChildCount(); ++i) {
    const std::string name = AExpected.GetChildName(i);
    if (ASkip.count(name) || name == "BWG" || name == "Contract") continue;
    SCOPED_TRACE(name);
    const TUndoObject* expected = AExpected.GetChild(i);
    const TUndoObject* actual = AActual.GetChild(i);
    // A child may be null as long as it is null in both mobs; only a pair of real objects goes on
    // to the byte comparison.
    ASSERT_EQ(expected == nullptr, actual == nullptr);
    if (expected) {
      EXPECT_EQ(TaggedBytes(*expected), TaggedBytes(*actual));
    }
  }
  // The months take in both ends of the run and the two that Populate gives a gain, 202008 and
  // 202101. The small tolerance allows for float rounding when the table is rebuilt.
  for (int code : {202007, 202008, 202012, 202101, 202106})
    for (int sub = 0; sub <= 3; ++sub)
      EXPECT_NEAR(AExpected.GetBWG().GetDailyByMonth(code, sub), AActual.GetBWG().GetDailyByMonth(code, sub), 1e-6)
          << code << "/" << sub;
}

TEST(MobStore, EachSpeciesRoundTripsInEveryForm) {
  // The legacy form holds neither these children nor the identity stamps and converted-record flags of the events
  // and matings, which are compared by their dates below.
  const std::set<std::string> notInLegacy = {"Name",      "FixedStartLwt1", "Intake",     "InitialUnit", "GrazeFarm",
                                             "GrazeSource", "LifetimeID",   "Events",     "Matings"};
  // Nine combinations run, each with a fresh farm, so that contracts and mobs from one cannot be
  // found by a lookup in the next.
  for (TSpecies species : {spSheep, spBeef, spDeer})
    for (TForm form : {TForm::Legacy, TForm::Tagged, TForm::JSON}) {
      SCOPED_TRACE(std::to_string(species) + " form " + std::to_string(static_cast<int>(form)));
      TStoreFarm farm;
      TMob& from = farm.AddMob(species, "Hoggets");
      TMob& mob = farm.AddMob(species, "Ewes");
      Populate(farm, mob, from);
      TMemoryStream stream = Written(mob, form);
      // The copy is added to the same farm as the source. Its contract and its ageing link are
      // then expected to be the very same objects, which the pointer comparisons below check.
      TMob& copy = farm.AddMob(species, "");
      ReadInto(copy, stream, form);
      // The two binary forms must be read to the last byte; a field read too short or too long
      // would show here. The JSON reader is not held to this.
      if (form != TForm::JSON) {
        EXPECT_EQ(stream.Remaining(), 0u);
      }
      // The ageing link is resolved before anything is compared, so that the check further down
      // can ask for the mob itself.
      copy.GetOtherMobPointer().Resolve();
      std::set<std::string> skip = form == TForm::Legacy ? notInLegacy : std::set<std::string>{};
      // The deer's legacy record is the mob's alone.
      if (form == TForm::Legacy) skip.insert("AdjustVelvet");
      ExpectSameChildren(mob, copy, skip);
      EXPECT_EQ(copy.GetContractPointer().GetObject(), mob.GetContractPointer().GetObject());
      EXPECT_EQ(copy.GetOtherMobObject(), &from);
      ASSERT_EQ(copy.GetEvents().GetCount(), 1);
      EXPECT_EQ(copy.GetEvents().GetEvent(0)->GetEventDate(), EncodeDate(2020, 11, 20));
      EXPECT_EQ(copy.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 100);
      ASSERT_EQ(copy.GetMatings()->Count(), 1);
      // Populate leaves the mating date as it was created, so the copy is checked against the
      // source's date and not against a fixed one.
      EXPECT_EQ(copy.GetMatings()->GetMating(0)->GetMateDate(), mob.GetMatings()->GetMating(0)->GetMateDate());
    }
}

// Only the first letter changes case, so "BWG" becomes "bWG" and "CRSEnterprise" becomes
// "cRSEnterprise". The search for "name" includes the closing quote and so cannot be satisfied by
// "names", which is present.
TEST(MobStore, JSONNamesTheChildrenWithALowerFirstLetterAndLeavesOutAnEmptyName) {
  TStoreFarm farm;
  TMob& mob = farm.AddMob(spSheep, "Ewes");
  const std::string json = Written(mob, TForm::JSON).AsString();
  for (const char* key : {"\"adjustMatureWt\"", "\"bWG\"", "\"cRSEnterprise\"", "\"lifetimeID\"", "\"names\""})
    EXPECT_NE(json.find(key), std::string::npos) << key;
  EXPECT_EQ(json.find("\"name\""), std::string::npos);
  EXPECT_EQ(json.find("\"StockPeriods\""), std::string::npos);
}

// A test plan that also answers the plan's results: an all-units model period list whose fill a test counts.
class TResultsPlan : public TFakeFillPlan, public TPlanResultsQuery {
  UNDO_CLASS(TResultsPlan, TFakeFillPlan)
public:
  explicit TResultsPlan(TUndoObject* AParent) : TFakeFillPlan(AParent), Model(this) {
    // The handler captures this, so the plan has to stay at one address while its list can still
    // be filled. It clears the list first, which keeps a second fill from doubling the period, and
    // counts each fill so that a test can tell if the list was rebuilt more than once.
    Model.SetOnFill([this](TPeriodList& AList) {
      ++ModelFills;
      AList.Clear();
      auto period = std::make_unique<TModelPeriod>(&AList);
      period->SetStartDate(EncodeDate(2020, 7, 1));
      period->SetEndDate(EncodeDate(2021, 6, 30));
      AList.Add(std::move(period));
      AList.RefreshSets();
    });
  }
  void TouchSupplements() override {}
  float GetRegrassingCostHa(int /*AMonthCode*/) const override { return 0; }
  TModelPeriodList* GetPlanModelPeriods() override { return &Model; }

  TModelPeriodList Model;
  int ModelFills = 0;
};

// Uses the lighter test farm and not TStoreFarm, because the plan must be a TResultsPlan that can
// answer for the model periods. The locals are declared from the outside in, so the mob list is
// destroyed before the plan, and the plan before the farm and calendar.
TEST(MobStore, APeriodSaveAddsTheStockAndFinancialPeriods) {
  TFakeClock clock(EncodeDate(2021, 3, 15) + 0.5);
  TFarmSetEnv env;
  TTestSpecies species;
  TCalendar cal(nullptr);
  for (TMonthRange* range : {&cal.GetRun(), &cal.GetDisplay()}) {
    range->SetStart1Code(202007);
    range->SetCount(12);
  }
  TTestFarm farm;
  farm.Cal = &cal;
  TResultsPlan plan(&farm);
  TUndoList mobs(&plan, &TTestSheepMob::ClassInfo());
  auto* mob = static_cast<TMob*>(mobs.Add(TMobSpeciesRegistry::NewMob(spSheep, &mobs)));
  mob->GetNames().SetByCode(202007, "Ewes");
  TMemoryStream stream;
  // The "M" in the last argument is what asks for the period lists; the JSON test above leaves it
  // empty and finds no stock periods.
  mob->WriteJSON(stream, "", "", "", "M");
  const std::string json = stream.AsString();
  EXPECT_NE(json.find("\"StockPeriods\""), std::string::npos);
  EXPECT_NE(json.find("\"FinancialPeriods\""), std::string::npos);
  // Writing both kinds of period must cost a single fill of the plan's model list.
  EXPECT_EQ(plan.ModelFills, 1);
  // The valid indexes end one below the extended count, so asking for the count itself must give
  // null.
  EXPECT_EQ(mob->GetChildEx(mob->GetChildCountEx()), nullptr);
}

// A tagged mob of the given children (id and the child's own tagged form).
TMemoryStream TaggedMob(const std::vector<std::pair<int, std::string>>& AChildren) {
  TMemoryStream stream;
  // The layout is the number of children, then for each its byte length, its id and its bytes,
  // with the length ahead of the id. One child with id 2 and 40 bytes is written as 1, 40, 2 and
  // the 40 bytes.
  TUndoObject::WriteInt(stream, static_cast<int>(AChildren.size()));
  for (const auto& [id, bytes] : AChildren) {
    TUndoObject::WriteInt(stream, static_cast<int>(bytes.size()));
    TUndoObject::WriteInt(stream, id);
    stream.WriteString(bytes);
  }
  stream.SetPosition(0);
  return stream;
}

TEST(MobStore, ATaggedMobWithoutDailyGainsTakesThemFromTheLegacyTable) {
  TStoreFarm farm;
  TMonthlySingle legacy(nullptr);
  legacy.SetByCode1(202009, 0, 0.2f);
  TDailySingle daily(nullptr);
  daily.SetDailyByMonth(202009, 0, 0.05f);
  {
    TMemoryStream stream = TaggedMob({{2, TaggedBytes(legacy)}});
    TMob& mob = farm.AddMob(spBeef, "Steers");
    mob.ReadStream2(stream);
    // The value was stored for sub-part 0 of the month and is asked for at sub-part 2, so this
    // also checks that a month's value reaches its parts.
    EXPECT_FLOAT_EQ(mob.GetBWG().GetDailyByMonth(202009, 2), 0.2f);
  }
  {
    TMemoryStream stream = TaggedMob({{2, TaggedBytes(legacy)}, {131, TaggedBytes(daily)}});
    TMob& mob = farm.AddMob(spBeef, "Bulls");
    mob.ReadStream2(stream);
    EXPECT_FLOAT_EQ(mob.GetBWG().GetDailyByMonth(202009, 2), 0.05f);
  }
}

// The tagged write rebuilds the legacy gain table over the run: a table kept from a longer run (a mob read, then its
// run shortened) is counted as the write holds it, so the size stored before the mob is the size written.
TEST(MobStore, TheTaggedSizeCountsTheGainTableTheWriteRebuilds) {
  TStoreFarm farm;
  TMob& mob = farm.AddMob(spSheep, "Ewes");
  // The run ends at 202106, so 202201 and 202206 stand for the months left over from a longer run.
  for (int code : {202007, 202101, 202106, 202201, 202206}) mob.GetLegacyBwg().SetByCode1(code, 0, 0.05f);
  // The size has to be taken before the write. The write itself drops the months beyond the run,
  // and a size measured afterwards would agree even if GetSize had counted them.
  const int size = mob.GetSize();
  EXPECT_EQ(static_cast<size_t>(size), Written(mob, TForm::Tagged).Size());
  EXPECT_FLOAT_EQ(mob.GetLegacyBwg().GetByCode1(202201, 0), 0);
}

// "Lambs" starts in May 2020, two months before the run. After reading, May has no name, yet July
// answers "Lambs", because the name in force when the run starts is carried to its first month.
// "Hoggets" in October is untouched.
TEST(MobStore, NamesBeforeTheRunAreDroppedOnReading) {
  TStoreFarm farm;
  TMonthlyString names(nullptr);
  names.SetByCode(202005, "Lambs");
  names.SetByCode(202010, "Hoggets");
  for (TForm form : {TForm::Tagged, TForm::JSON}) {
    TMemoryStream stream;
    if (form == TForm::Tagged) {
      stream = TaggedMob({{19, TaggedBytes(names)}});
    } else {
      // WriteJSON gives a single member without an enclosing object, so braces are put round it to
      // make a document the mob's reader accepts.
      names.WriteJSON(stream, "names", "", "", "");
      stream = TMemoryStream('{' + stream.AsString() + "}");
    }
    TMob& mob = farm.AddMob(spSheep, "");
    ReadInto(mob, stream, form);
    EXPECT_EQ(mob.GetNames().GetByCode(202005), "");
    EXPECT_EQ(mob.GetNames().GetByCode(202007), "Lambs");
    EXPECT_EQ(mob.GetNames().GetByCode(202010), "Hoggets");
  }
}

// Compatibility saves

// Each layout ends where its readers stop: 6.3.71 after the calving lists, 6.4.5 after OtherFarm, the current one
// after the corporate codes and the empty imported groups. The 6.3.71 and current records read back at their
// versions (the mob has no matings or events here: their older layouts are their own).
TEST(MobStore, OlderLayoutsEndEarlier) {
  // The three flags build on each other: an older layout also sets those of the layouts after it,
  // and the current layout sets none. The booleans after the version say which groups of fields a
  // reader of that version should find.
  const struct {
    const char* name;
    bool l6371, l645, l646;
    uint16_t readVersion;  // the version of the program the layout is for
    bool excludes, corpCodes, otherFarm, crs;
  } kCases[] = {
      {"6.3.71", true, true, true, 6371, false, false, false, false},
      {"6.4.5", false, true, true, 6405, true, true, true, false},
      {"6.4.6", false, false, true, 6406, true, true, true, true},
      {"current", false, false, false, ProgramVersion, true, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TStoreFarm farm;
    TMob& from = farm.AddMob(spBeef, "Calves");
    TMob& mob = farm.AddMob(spBeef, "Cows");
    Populate(farm, mob, from);
    std::string bytes, calving;
    {
      // The calving lists are written under the same flags as the mob, so their bytes match the
      // ones inside the record. The block ends before the read, so the flags are clear again by
      // then.
      TLegacyLayoutGuard layout(c.l6371, c.l645, c.l646);
      bytes = Written(mob, TForm::Legacy).AsString();
      TMemoryStream lists;
      for (TDestMobList* list : {&mob.GetCalvingMobCowsNotUsed(), &mob.GetCalvingMobFemaleNotUsed(),
                                 &mob.GetCalvingMobMaleNotUsed()})
        list->WriteStream(lists);
      calving = lists.AsString();
    }
    const std::string otherFarm = TLegacyBytes().Text("Hill farm").Stream().AsString();
    // A program older than the imported animal groups reads no slot for them.
    const std::string crs = TLegacyBytes().Text("E7").Text("Two-tooth").Stream().AsString();
    // Each newer layout adds to the end of the one before: first OtherFarm, then the two corporate
    // texts, then two zero counts for the empty adult and offspring groups.
    const std::string tail = c.l6371  ? calving
                             : c.l645 ? calving + otherFarm
                             : c.l646 ? calving + otherFarm + crs
                                      : calving + otherFarm + crs + TLegacyBytes().Int(0).Int(0).Stream().AsString();
    // Without this check, a record shorter than the tail would make the unsigned subtraction below
    // wrap round to a huge offset.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    // What the layout's program reads takes every byte: the matings and events carry nothing it does not know.
    TMemoryStream stream(bytes);
    TMob& copy = farm.AddMob(spBeef, "");
    {
      // The reader decides from the stream version which fields to expect, so the record must be
      // read at the version its layout was written for.
      TStreamVersionGuard version(c.readVersion);
      ASSERT_NO_THROW(copy.ReadStream(stream));
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetExcludeHealth(), c.excludes);
    // A field the layout does not hold stays at its empty value in the new mob: 0 for the month,
    // no corporate mobs and empty texts.
    EXPECT_EQ(copy.GetStartTM1Month(), c.corpCodes ? 202008 : 0);
    EXPECT_EQ(copy.GetCorpMobs().GetCount(), c.corpCodes ? 1 : 0);
    EXPECT_EQ(copy.GetOtherFarm(), c.otherFarm ? "Hill farm" : "");
    EXPECT_EQ(copy.GetCRSEnterprise(), c.crs ? "E7" : "");
    EXPECT_EQ(copy.GetCalvingMobCowsNotUsed().GetCount(), 1);
    EXPECT_EQ(copy.GetNames().GetByCode(202103), "Old Cows");
    EXPECT_EQ(copy.GetMatings()->GetCount(), mob.GetMatings()->GetCount());
    EXPECT_EQ(copy.GetEvents().GetCount(), mob.GetEvents().GetCount());
  }
}

TEST(MobStore, TheLegacyRecordCarriesTheTypeOfTheContractPointedTo) {
  TStoreFarm farm;
  TContractLists& contracts = farm.Farm.GetContracts();
  // This contract comes first so that the one under test sits at index 1. A reader that fell back
  // to index 0 would then pick the wrong contract and be noticed.
  farm.AddContract(contracts.GetByMonth(), "Autumn");
  TContract& winter = farm.AddContract(contracts.GetByMonth(), "Winter");
  TMob& mob = farm.AddMob(spBeef, "Steers");
  mob.SetOwnership(osGrazedOn);
  mob.GetContractPointer().SetObject(&winter);
  // The type set here disagrees with the by-month contract on purpose. The record must follow the
  // contract, so the copy comes back as ctByMonth.
  mob.SetContractType(ctByAge);
  TMemoryStream stream = Written(mob, TForm::Legacy);
  TMob& copy = farm.AddMob(spBeef, "Copy");
  copy.ReadStream(stream);
  EXPECT_EQ(copy.GetContractType(), ctByMonth);
  EXPECT_EQ(copy.GetContractPointer().GetObject(), &winter);
  EXPECT_EQ(copy.GetOwnership(), osGrazedOn);
  // The record's end: ... the marker, the ownership, type 5 and index 1, then the finishing flag and the rest.
  const std::string bytes = stream.AsString();
  // The length is given because the text contains zero bytes; built from the literal alone, the
  // string would end after its first four bytes. The index 1 takes the last four, lowest byte
  // first.
  const std::string marker = std::string("\xFF\x01\x05\x01\x00\x00\x00", 7);
  EXPECT_NE(bytes.find(marker), std::string::npos);
}

TEST(MobStore, TheLayoutFlagsAreClearedAfterASaveThatThrows) {
  TStoreFarm farm;
  TMob& mob = farm.AddMob(spSheep, "Ewes");
  TMemoryStream stream;
  // The stream hands its bytes to this callback, whose exception comes up through WriteStream in
  // the middle of the save.
  stream.HandOn([](std::span<const uint8_t>) { throw std::runtime_error("disk full"); }, 16);
  // The guard is created inside the tested statement, so unwinding destroys it before the
  // exception is caught. Flags left set would change the layout of later legacy saves in the same
  // process.
  EXPECT_THROW(
      {
        TLegacyLayoutGuard layout(true, true, true);
        mob.WriteStream(stream);
      },
      std::runtime_error);
  EXPECT_FALSE(GetLegacyLayout6371());
  EXPECT_FALSE(GetLegacyLayout645());
  EXPECT_FALSE(GetLegacyLayout646());
}

TEST(MobStore, OnlyTheOldestLayoutCarriesTheStartFleeceWeight) {
  TStoreFarm farm;
  auto& sheep = static_cast<TSheep&>(farm.AddMob(spSheep, "Ewes"));
  sheep.SetAdjustWool(0.75f);
  sheep.SetWoolType(wtUltraFine);
  // One boolean drives all three flags and the version used for reading. If the start fleece
  // weight were written but not expected, or the reverse, the wool type and AdjustWool after it
  // would be read from the wrong bytes and some would be left over or missing.
  for (bool layout6371 : {false, true}) {
    SCOPED_TRACE(layout6371 ? "6.3.71" : "current");
    TMemoryStream stream;
    {
      TLegacyLayoutGuard layout(layout6371, layout6371, layout6371);
      stream = Written(sheep, TForm::Legacy);
    }
    auto& copy = static_cast<TSheep&>(farm.AddMob(spSheep, "Copy"));
    {
      TStreamVersionGuard version(layout6371 ? 6371 : ProgramVersion);
      copy.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetWoolType(), wtUltraFine);
    EXPECT_FLOAT_EQ(copy.GetAdjustWool(), 0.75f);
  }
}

// Hand-made legacy records

// Reads AMob's record (with AExtra after it, the species' own part) into a new mob of ASpecies at the record's version;
// the whole record must be read.
TMob& ReadOldMob(TStoreFarm& AFarm, TSpecies ASpecies, const TOldMob& AMob, const TLegacyBytes& AExtra = {}) {
  TMob& scratch = AFarm.AddMob(ASpecies, "Scratch");
  // The scratch mob is only there for the record to be built with and stays in the farm, so each
  // call adds two mobs. The extra bytes go last, where the species' own part of a record stands.
  TLegacyBytes bytes = OldMobBytes(scratch, AMob);
  bytes.Append(AExtra.Stream());
  TMemoryStream stream = bytes.Stream();
  TMob& mob = AFarm.AddMob(ASpecies, "");
  // The guard is set only after both mobs are made and holds until the function returns, so just
  // this read happens at the old version.
  const TStreamVersionGuard version(static_cast<uint16_t>(AMob.Version));
  mob.ReadStream(stream);
  // An ASSERT cannot be used in a function that returns a value, so a record that is not read to
  // the end is reported here and the caller carries on.
  EXPECT_EQ(stream.Remaining(), 0u);
  return mob;
}

TEST(MobStoreLegacy, StockGrazedOnAtAFixedPriceTakesTheFarmsFixedPriceContract) {
  TStoreFarm farm;
  TContractList& byAge = farm.Farm.GetContracts().GetByAge();
  // The count is compared with its starting value, so the test does not depend on the farm
  // beginning with an empty by-age list.
  const int before = byAge.GetCount();
  TMob& free = ReadOldMob(farm, spBeef, {.Version = 6250, .Sex = sxSteer, .GrazedOn = true, .GrazePrice = 0});
  EXPECT_EQ(free.GetOwnership(), osGrazedOn);
  EXPECT_EQ(free.GetContractPointer().GetObject(), nullptr);
  // Two mobs at 30 a week must share one contract: the first read creates it, the second finds it,
  // and the list grows by one. A price of 0 above gives no contract, and stock that is not grazed
  // on below ignores its price.
  TMob& paying = ReadOldMob(farm, spBeef, {.Version = 6250, .Sex = sxSteer, .GrazedOn = true, .GrazePrice = 30});
  TMob& second = ReadOldMob(farm, spBeef, {.Version = 6250, .Sex = sxSteer, .GrazedOn = true, .GrazePrice = 30});
  ASSERT_NE(paying.GetContractPointer().GetObject(), nullptr);
  EXPECT_EQ(paying.GetContractPointer().GetObject(), second.GetContractPointer().GetObject());
  EXPECT_EQ(byAge.GetCount(), before + 1);
  EXPECT_EQ(static_cast<TContract*>(paying.GetContractPointer().GetObject())->GetName(), "Fixed $30.00 / week");
  TMob& own = ReadOldMob(farm, spBeef, {.Version = 6250, .Sex = sxSteer, .GrazedOn = false, .GrazePrice = 30});
  EXPECT_EQ(own.GetOwnership(), osNormal);
  EXPECT_EQ(own.GetContractPointer().GetObject(), nullptr);
}

// Files before 5560 kept sales and purchases as 24 half-monthly records and, before 5561, the opening stock as one more
// purchase: the records holding anything become events on day 1 (odd half-months) or 16 of their month, and the
// opening purchase opens the mob on the run's first day.
TEST(MobStoreLegacy, TheOldestFilesTurnHalfMonthlyRecordsIntoEvents) {
  // The versions sit on either side of the two changes. 5540 and 5556 hold sales, purchases and an
  // opening, 5560 only the opening, and 5561 none of them.
  const struct {
    int Version;
    int WantSales, WantPurchases;
    bool WantOpening;
  } kCases[] = {{5540, 1, 1, true}, {5556, 1, 1, true}, {5560, 0, 0, true}, {5561, 0, 0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Version);
    TStoreFarm farm;
    // The bytes after the mob are the sheep's own part: two shearing records marked as absent, the
    // start fleece weight, the wool type and AdjustWool. They must be there for the record to be
    // read to its end.
    TMob& mob = ReadOldMob(farm, spSheep,
                           {.Version = c.Version,
                            .Sales = {{3, ">300kg"}},
                            .Purchases = {{24, "120 @ 35 kg"}},
                            .Opening = c.Version < 5561 ? "500 @ 52 kg" : ""},
                           TLegacyBytes().Int(1).Bool(false).Int(1).Bool(false).Single(2).Byte(0).Single(1.5f));
    const TEventList& events = mob.GetEvents();
    // The opening purchase does not turn up in these lists: version 5560 expects an opening of 500
    // and yet no purchases.
    std::vector<const TMobEvent*> sales, purchases;
    for (int i = 0; i < events.GetCount(); ++i) {
      if (events.GetEvent(i)->GetEventType() == etSale) sales.push_back(events.GetEvent(i));
      if (events.GetEvent(i)->GetEventType() == etPurchase) purchases.push_back(events.GetEvent(i));
    }
    ASSERT_EQ(static_cast<int>(sales.size()), c.WantSales);
    ASSERT_EQ(static_cast<int>(purchases.size()), c.WantPurchases);
    if (c.WantSales) {
      // Half-month 3: 1 February; half-month 24: 16 December.
      EXPECT_EQ(sales[0]->GetEventDate(), EncodeDate(2021, 2, 1));
      // The old text ">300kg" becomes a sale rule that picks animals above a weight.
      EXPECT_EQ(static_cast<const TSale*>(sales[0])->GetRuleType(), rtAboveWt);
      EXPECT_EQ(purchases[0]->GetEventDate(), EncodeDate(2020, 12, 16));
      EXPECT_EQ(static_cast<const TPurchase*>(purchases[0])->GetAdult().GetNumber(), 120);
    }
    const TPurchase& opening = events.GetInitialEvent();
    if (c.WantOpening) {
      EXPECT_EQ(opening.GetAdult().GetNumber(), 500);
      EXPECT_NEAR(opening.GetAdult().GetLiveWt(), 52, 0.5);
      EXPECT_EQ(opening.GetEventDate(), EncodeDate(2020, 7, 1));
    } else {
      EXPECT_EQ(opening.GetAdult().GetNumber(), 0);
    }
  }
}

TEST(MobStoreLegacy, OldFilesTakeTheDefaultsOfTheFlagsTheyDoNotHold) {
  TStoreFarm farm;
  // Version 6100 is older than both 6109 and 6120, so the steps that need the whole farm are left
  // pending. The 6130 record at the end is newer than both and leaves nothing pending.
  TMob& mob =
      ReadOldMob(farm, spBeef, {.Version = 6100, .Dam = brAngus, .Sire = brAngus, .Sex = sxSteer, .DeathPct = 5});
  EXPECT_TRUE(mob.GetHasCapitalValue());
  EXPECT_FALSE(mob.GetExcludeRepro());
  EXPECT_FALSE(mob.GetExcludeHealth());
  EXPECT_EQ(mob.GetNames().GetByCode(202007), "Ewes");
  EXPECT_TRUE(mob.GetHasPendingReadSteps());
  EXPECT_FALSE(ReadOldMob(farm, spBeef, {.Version = 6130, .Sex = sxSteer}).GetHasPendingReadSteps());
}

TEST(MobStoreLegacy, OldMonthlyGainsLandOnTheRunMonthOfTheirCalendarMonth) {
  // The two versions lie on either side of 6120, where the table went from 24 half-month values to
  // 12 monthly ones.
  for (int version : {6119, 6135}) {
    SCOPED_TRACE(version);
    TStoreFarm farm;
    TOldMob old{.Version = version, .Sex = sxSteer};
    // Month m gains m / 100; the half-month records hold the month's value second.
    for (int m = 1; m <= 12; ++m)
      if (version < 6120) {
        // The first half of each month gets 9, a value far from the expected ones, so taking the
        // wrong half would show at once. July, m = 7, fills slots 12 and 13 with 9 and 0.07; in
        // the monthly table it fills slot 6.
        old.Gains[static_cast<size_t>(2 * m - 2)] = 9;
        old.Gains[static_cast<size_t>(2 * m - 1)] = static_cast<float>(m) / 100;
      } else {
        old.Gains[static_cast<size_t>(m - 1)] = static_cast<float>(m) / 100;
      }
    TMob& mob = ReadOldMob(farm, spBeef, old);
    // The old table runs from January to December, while the run starts in July. January's 0.01
    // therefore belongs to 2021 and July's 0.07 to 2020.
    EXPECT_FLOAT_EQ(mob.GetLegacyBwg().GetByCode1(202101, 0), 0.01f);
    EXPECT_FLOAT_EQ(mob.GetLegacyBwg().GetByCode1(202007, 0), 0.07f);
    EXPECT_FLOAT_EQ(mob.GetLegacyBwg().GetByCode1(202106, 0), 0.06f);
    // The gains must reach the daily table as well as the legacy one.
    EXPECT_FLOAT_EQ(mob.GetBWG().GetDailyByMonth(202009, 2), 0.09f);
  }
}

// Codes 0 to 7 settle both the ownership and the contract type by themselves, so code 5 means
// grazed on and paid by weight gain. With 255 and with 8, the answer comes from the separate
// ownership and type fields.
TEST(MobStoreLegacy, LegacyOwnershipCodes) {
  const struct {
    uint8_t code, ownership, contractType;
    TOwnership wantOwnership;
    TContractType wantType;
  } kCases[] = {
      {0, 0, 0, osNormal, ctByAge},          {1, 0, 0, osGrazedOn, ctByAge},
      {2, 0, 0, osGrazedOff, ctByAge},       {3, 0, 0, osNormal, ctByAge},
      {4, 0, 0, osNormal, ctByAge},          {5, 0, 0, osGrazedOn, ctByWeightGain},
      {6, 0, 0, osGrazedOn, ctByDMMonth},    {7, 0, 0, osGrazedOn, ctByMonth},
      {255, osGrazedOff, ctByDMAge, osGrazedOff, ctByDMAge}, {8, osGrazedOn, ctByMonth, osGrazedOn, ctByMonth},
  };
  TStoreFarm farm;
  TContract& monthly = farm.AddContract(farm.Farm.GetContracts().GetByMonth(), "Monthly");
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    TMob& mob = ReadOldMob(farm, spBeef,
                           {.Version = 6400, .Sex = sxSteer, .OwnershipCode = c.code, .Ownership = c.ownership,
                            .ContractType = c.contractType, .Contract = 0});
    EXPECT_EQ(mob.GetOwnership(), c.wantOwnership);
    EXPECT_EQ(mob.GetContractType(), c.wantType);
    // The record holds contract index 0, which is looked up in the list of the type that was read.
    // The by-month contract may therefore be attached exactly when that type is ctByMonth.
    EXPECT_EQ(mob.GetContractPointer().GetObject() == &monthly, c.wantType == ctByMonth);
  }
}

TEST(MobStoreLegacy, BreedsOfAnotherSpeciesGiveWayToTheMobsOwn) {
  TStoreFarm farm;
  // The sheep's own part of the current layout: the wool type and AdjustWool.
  const TLegacyBytes wool = TLegacyBytes().Byte(wtCrossBred).Single(1.5f);
  // Both breeds belong to other species, so the dam falls back to Romney and the sire ends up the
  // same.
  TMob& sheep = ReadOldMob(farm, spSheep, {.Dam = brAngus, .Sire = brRedDeer}, wool);
  EXPECT_EQ(sheep.GetMobClass().GetDamBreed().GetBreed(), brRomney);
  EXPECT_EQ(sheep.GetMobClass().GetSireBreed().GetBreed(), brRomney);
  // Only the sire is foreign here, and it takes the dam's Texel and not the species' default.
  TMob& cross = ReadOldMob(farm, spSheep, {.Dam = brTexel, .Sire = brHereford}, wool);
  EXPECT_EQ(cross.GetMobClass().GetDamBreed().GetBreed(), brTexel);
  EXPECT_EQ(cross.GetMobClass().GetSireBreed().GetBreed(), brTexel);
  // The breeds are judged one at a time: the foreign Merino dam becomes red deer, while the Wapiti
  // sire, being a deer breed, is kept.
  TMob& deer = ReadOldMob(farm, spDeer, {.Dam = brMerino, .Sire = brWapiti, .Sex = sxHind});
  EXPECT_EQ(deer.GetMobClass().GetDamBreed().GetBreed(), brRedDeer);
  EXPECT_EQ(deer.GetMobClass().GetSireBreed().GetBreed(), brWapiti);
}

TEST(MobStoreLegacy, SheepRecordsByVersion) {
  const struct {
    int version;
    bool mixedAge;
    bool oldShears, startFwt, adjustWool;
    float wantAdjustWool;
  } kCases[] = {
      {6113, true, true, true, true, 1.1f},   {6113, false, true, true, true, 1.5f},
      {6131, true, false, true, true, 0.5f},  {6404, true, false, true, true, 0.5f},
      {6405, false, false, false, true, 0.5f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStoreFarm farm;
    TLegacyBytes extra;
    // The parts are appended in the order the reader takes them: shearings, start fleece weight,
    // wool type, AdjustWool. Each shearing is a half-month number and a flag saying whether it
    // exists.
    if (c.oldShears) extra.Int(7).Bool(true).Int(20).Bool(true);
    if (c.startFwt) extra.Single(3.5f);
    extra.Byte(wtSuperFine);
    if (c.adjustWool) extra.Single(0.5f);
    auto& sheep =
        static_cast<TSheep&>(ReadOldMob(farm, spSheep, {.Version = c.version, .MixedAge = c.mixedAge}, extra));
    EXPECT_EQ(sheep.GetWoolType(), wtSuperFine);
    EXPECT_FLOAT_EQ(sheep.GetAdjustWool(), c.wantAdjustWool);
    EXPECT_FLOAT_EQ(sheep.GetStartFwt(), c.startFwt ? 3.5f : 0);
    std::vector<double> shearings;
    for (int i = 0; i < sheep.GetEvents().GetCount(); ++i)
      if (sheep.GetEvents().GetEvent(i)->InheritsFrom(TShear::ClassInfo()))
        shearings.push_back(sheep.GetEvents().GetEvent(i)->GetEventDate());
    // Half-month 7 is the first half of April, which falls in 2021, and 20 is the second half of
    // October 2020. The events are expected in the order of the records, so the later date comes
    // first.
    const std::vector<double> want =
        c.oldShears ? std::vector<double>{EncodeDate(2021, 4, 1), EncodeDate(2020, 10, 16)} : std::vector<double>{};
    EXPECT_EQ(shearings, want);
  }
}

// The record is an adjustment, a half-month and a flag, and is present up to 6201. It becomes an
// event only when the flag is set and the half-month lies within 1 to 24: 8 gives 16 April 2021,
// while 25 gives nothing.
TEST(MobStoreLegacy, DeerOfOldFilesCarryAVelvetRecord) {
  const struct {
    int version;
    bool record;
    int32_t halfMonth;
    bool exists;
    double wantDate;  // 0: no velvet event
  } kCases[] = {
      {5561, true, 7, true, EncodeDate(2021, 4, 1)},  {6201, true, 8, true, EncodeDate(2021, 4, 16)},
      {6201, true, 8, false, 0},                       {6201, true, 25, true, 0},
      {6202, false, 0, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStoreFarm farm;
    TLegacyBytes extra;
    if (c.record) extra.Single(1.4f).Int(c.halfMonth).Bool(c.exists);
    TMob& deer = ReadOldMob(farm, spDeer, {.Version = c.version, .Dam = brRedDeer, .Sire = brRedDeer, .Sex = sxStag},
                            extra);
    const TVelvet* velvet = nullptr;
    for (int i = 0; i < deer.GetEvents().GetCount(); ++i)
      if (auto* e = dynamic_cast<const TVelvet*>(deer.GetEvents().GetEvent(i))) velvet = e;
    // Compares whether an event was found with whether one was wanted. A mismatch ends the whole
    // test, so the velvet pointer is not used below unless it was found.
    ASSERT_EQ(velvet != nullptr, c.wantDate != 0);
    if (!velvet) continue;
    EXPECT_EQ(velvet->GetEventDate(), c.wantDate);
    EXPECT_FLOAT_EQ(velvet->Adjust, 1.4f);
  }
}

// Steps 40 and 41 of files older than 6109 and 6120 wait for the whole farm; applied, they take the opening deaths
// from the percentage of the start number (rounded halves to even) and net the gains of fleece and conceptus growth,
// all twelve months from the same run.
TEST(MobStoreLegacy, PendingReadStepsUseTheMobsRunOnceApplied) {
  TStoreFarm farm;
  int runs = 0;
  // Stands in for the program's mob run: it fills the list with twelve months of equal values, and
  // clears it first so that another run would not add to the old ones.
  farm.Env.Set().SetOnRunMobs([&runs](TPeriodList& AList) {
    ++runs;
    auto& list = static_cast<TMobPeriodList&>(AList);
    list.Clear();
    for (int m = 0; m < 12; ++m) {
      // The month index counts from July. For m = 0 this gives July 2020, for m = 6 the division
      // carries over to January 2021, and for m = 11 it ends at June 2021.
      const double start = EncodeDate(2020 + (m + 6) / 12, (m + 6) % 12 + 1, 1);
      AddTestMobPeriod(list, start, DaysInMonth(2020 + (m + 6) / 12, (m + 6) % 12 + 1), 100, 100, 50, 0.1f, -1);
    }
    list.RefreshSets();
  });
  TOldMob old{.Version = 6108, .MixedAge = false, .DeathPct = 2.5f};
  old.Gains.fill(0.2f);
  // The sheep's own part of 6108: two old shearing records that do not exist, the start fleece weight, the wool type
  // and AdjustWool.
  TMob& mob = ReadOldMob(farm, spSheep, old,
                         TLegacyBytes().Int(1).Bool(false).Int(1).Bool(false).Single(2).Byte(0).Single(1.5f));
  ASSERT_TRUE(mob.GetHasPendingReadSteps());
  // Reading alone must not start a run; the pending steps wait until they are applied.
  EXPECT_EQ(runs, 0);
  std::vector<float> want;
  // The expected gains are worked out before the steps are applied, because applying them
  // overwrites the gains they start from. Each is the stored gain less the month's rise in fleece
  // and pregnancy weight divided by 30.4.
  for (int code : {202007, 202010, 202101}) {
    const TMobPeriodSet& month = *mob.GetMobPeriods().GetAllUnits()->GetMonthByCode(code, 0);
    want.push_back(static_cast<float>(
        mob.GetBwg(code, 0) -
        (static_cast<double>(month.EndFleeceWt()) + month.EndPregWt() - month.StartFleeceWt() - month.StartPregWt()) /
            30.4));
  }
  mob.ApplyPendingReadSteps();
  EXPECT_FALSE(mob.GetHasPendingReadSteps());
  EXPECT_EQ(mob.GetEvents().GetAll().DeathNumber1(saMain), 2);  // 100 x 2.5 % = 2.5, rounded to even
  EXPECT_FLOAT_EQ(mob.GetBwg(202007, 0), want[0]);
  EXPECT_FLOAT_EQ(mob.GetBwg(202010, 0), want[1]);
  EXPECT_FLOAT_EQ(mob.GetBwg(202101, 0), want[2]);
}

TEST(MobStoreLegacy, ATruncatedRecordRaisesTheReadError) {
  TStoreFarm farm;
  TMob& from = farm.AddMob(spSheep, "Hoggets");
  TMob& mob = farm.AddMob(spSheep, "Ewes");
  Populate(farm, mob, from);
  const std::string whole = Written(mob, TForm::Legacy).AsString();
  // The cuts run from an empty stream to one that lacks only its last byte, so a shortage has to
  // be noticed at the very start, in the middle and in the final field. Each must raise TReadError
  // and not leave a mob that looks complete.
  for (size_t cut : {size_t{0}, size_t{3}, whole.size() / 3, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    TMemoryStream stream(whole.substr(0, cut));
    TMob& copy = farm.AddMob(spSheep, "Copy");
    EXPECT_THROW(copy.ReadStream(stream), TReadError);
  }
  const std::string tagged = Written(mob, TForm::Tagged).AsString();
  TMemoryStream stream(tagged.substr(0, tagged.size() / 2));
  EXPECT_THROW(farm.AddMob(spSheep, "Copy").ReadStream2(stream), TReadError);
}

}  // namespace

// The imported groups: read from 7002 on (the adult list alone up to 7006), written at the end of the current and
// 6.4.6 layouts (the 6.4.5 and 6.3.71 ones end before them, OlderLayoutsEndEarlier).
TEST(MobStoreLegacy, ImportedGroupsByVersionAndLayout) {
  TStoreFarm farm;
  // One list of groups: a count of 1, then the group's own fields. The third text is the group
  // name, which is read back below.
  const std::string group = TLegacyBytes()
                                .Int(1)
                                .Text("Romney")
                                .Text("")
                                .Text("2019 Ewes")
                                .Text("")
                                .Text("")
                                .Text("Sheep")
                                .Text("")
                                .Int(0)
                                .Stream()
                                .AsString();
  TMob& scratch = farm.AddMob(spBeef, "Scratch");
  for (int version : {7001, 7002}) {
    SCOPED_TRACE(version);
    std::string bytes = OldMobBytes(scratch, {.Version = version}).Stream().AsString();
    // An Int takes four bytes, and the 7002 record ends with the adult list's zero count. That
    // count is cut off and the group text, which begins with its own count of 1, takes its place.
    if (version == 7002) bytes = bytes.substr(0, bytes.size() - 4) + group;  // the adult list holds one group
    TMemoryStream stream(bytes);
    TMob& mob = farm.AddMob(spBeef, "");
    const TStreamVersionGuard guard(static_cast<uint16_t>(version));
    mob.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(mob.GetImportMobs().GetAdult().GetCount(), version == 7002 ? 1 : 0);
    if (version == 7002) {
      EXPECT_EQ(mob.GetImportMobs().GetAdult().GetMob(0)->GetGroupName(), "2019 Ewes");
    }
    // No offspring group is expected at either version, since neither record carries an offspring
    // list.
    EXPECT_EQ(mob.GetImportMobs().GetOffspring().GetCount(), 0);
  }
  TMob& mob = farm.AddMob(spBeef, "Ewes");
  // The guard lives inside the lambda, so each call writes with its own flags and clears them
  // before the next one.
  const auto written = [&mob](bool A6371, bool A645, bool A646) {
    const TLegacyLayoutGuard layout(A6371, A645, A646);
    TMemoryStream stream;
    mob.WriteStream(stream);
    return stream.AsString();
  };
  const std::string current = written(false, false, false);
  const std::string old646 = written(false, false, true);
  // The groups came after 6.4.6: its layout holds no pair, and what 6.4.6 reads takes every byte (the older layouts
  // end earlier still, OlderLayoutsEndEarlier).
  EXPECT_EQ(current.substr(current.size() - 8), std::string(8, '\0'));
  TMemoryStream stream(old646);
  TMob& copy = farm.AddMob(spBeef, "");
  {
    // Read at 6406, the record must be used up exactly: two extra counts at its end would be left
    // over here.
    const TStreamVersionGuard guard(6406);
    copy.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
}

// A group linked for one age class answers the plan tools' query for that class only; clearing forgets both lists.
TEST(MobStore, TheMobsImportedGroups) {
  TStoreFarm farm;
  TMob& mob = farm.AddMob(spSheep, "Ewes");
  TImportMob& linked = *mob.GetImportMobs().GetAdult().Add();
  linked.SetGroupName("2019 Ewes");
  linked.SetGroupID("G1");
  // This is a separate object with the same name and id and no parent, so the link has to be found
  // by what the group holds and not by its address.
  TImportMob asked(nullptr);
  asked.SetGroupName("2019 Ewes");
  asked.SetGroupID("G1");
  EXPECT_TRUE(mob.GetLinkedToImportMob(imAdult, &asked));
  EXPECT_FALSE(mob.GetLinkedToImportMob(imOffspring, &asked));
  // A class of 2 and a null group must both answer false and not fail.
  EXPECT_FALSE(mob.GetLinkedToImportMob(2, &asked));
  EXPECT_FALSE(mob.GetLinkedToImportMob(imAdult, nullptr));
  // An otherwise empty offspring group is enough to show, through the counts below, that both
  // lists travel with the mob.
  mob.GetImportMobs().GetOffspring().Add();
  for (const uint8_t form : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(static_cast<int>(form));
    TMob& copy = farm.AddMob(spSheep, "");
    CopyThroughForm(mob, copy, form);
    ASSERT_EQ(copy.GetImportMobs().GetAdult().GetCount(), 1);
    EXPECT_EQ(copy.GetImportMobs().GetAdult().GetMob(0)->GetGroupID(), "G1");
    EXPECT_EQ(copy.GetImportMobs().GetOffspring().GetCount(), 1);
  }
  // The clearing comes after the copies are made, since they are taken from this mob.
  mob.ClearImportedMobs();
  EXPECT_FALSE(mob.GetImportMobs().GetAny());
  EXPECT_FALSE(mob.GetLinkedToImportMob(imAdult, &asked));
}
