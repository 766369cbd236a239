/*
 * Tests how a farm keeps its values, answers queries, tracks unsaved changes, and comes back from
 * the tagged, JSON and older binary forms. The main fixture sets a farm's values through Populate;
 * a round-trip test writes that farm, reads it into an empty one and hands the copy to the Expect
 * helpers, which know what Populate set. Older files are put together byte by byte by version
 * number, since the layout depends on it. Clock, undo log, stream version and read-only session
 * are shared state, so a test that changes one has to put it back. The last groups load a demo
 * farm from disk and count the change notices that reach its owner and the refills of its derived
 * lists.
 */
#include "model/core/farm.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "common/app/version_info.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/read_error.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_guid.h"
#include "common/series/missing_integer.h"
#include "model/calendar/calendar.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/corp_farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farm_image.h"
#include "model/core/farm_file_head.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/lifetime_id.h"
#include "model/core/forecast.h"
#include "model/core/general.h"
#include "model/calendar/month_range.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dairy_share.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/share_item.h"
#include "model/finance/dressing_out.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/grazing_age_contract.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/local_prices.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_prices.h"
#include "model/core/tovrel_header.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "model/events/birth_spread.h"
#include "model/events/birth_spread_list.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "common/draw/tree_image.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/farm_settings.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/golden_text.h"
#include "support/scaled_farm.h"
#include "support/fake_message_prompt.h"
#include "support/feed_records.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"
#include "support/period_builder.h"
#include "support/farm_import_records.h"
#include "support/plan_enterprises.h"
#include "support/plan_land.h"
#include "support/plan_mob_systems.h"
#include "support/plan_accounts.h"
#include "support/plan_supplements.h"
#include "support/stock_prices_records.h"
#include "support/temp_settings_store.h"

namespace {

// The bytes of the farm's local prices in a file of AVersion (6302 or later).
size_t LocalPricesSize(int AVersion) {
  // Counts four-byte values, with the version deciding three of the groups. 6302 to 6319 gives
  // 9+3+30+5+4 = 51 values or 204 bytes, 6320 to 6373 gives 61 values or 244 bytes, and anything
  // above 6373 gives 64 values or 256 bytes. A wrong count here shifts every record that follows
  // the local prices in the streams built below.
  const int values =
      9 + 3 + (AVersion > 6373 ? 3 : 0) + (AVersion > 6319 ? 38 : 30) + 5 + 4 + (AVersion > 6319 ? 2 : 0);
  // The tests fill this many bytes with zeros, so a price read from such a block is 0 whatever its
  // place; only the length of the block is under test.
  return 4 * static_cast<size_t>(values);
}

// A farm on 15 March 2023, made in code; its run is July 2023 to June 2024.
class FarmTest : public ::testing::Test {
protected:
  // The calendar of a new farm takes its run from the current date, so the clock has to be faked
  // before a farm is made. The half day puts it at noon, and tests that need time to pass move it
  // on with AdvanceSeconds.
  TFakeClock FClock{45000.5};
  TTempSettingsStore FSettings;  // the mobs' matings read the model settings

  // Every value the built parts of a farm hold, set away from its default.
  static void Populate(TFarm& AFarm) {
    // Because the values differ from what a new farm holds, a field that a stored form loses comes
    // back as its default and an Expect helper fails. A value changed here has to be changed in
    // the matching helper as well.
    AFarm.SetName("Hill Farm");
    AFarm.SetScenarioName("Dry year");
    AFarm.SetFarmClass(4);
    AFarm.SetPriceRegion(1);
    AFarm.SetHideMinCover(true);
    AFarm.SetFileName("Hill.tvx");
    AFarm.SetFileNameWithPath("C:\\Farms\\Hill.tvx");
    AFarm.SetLastSelectedID("P");
    AFarm.SetShowFarmlets(true);
    AFarm.SetShowSpecies(true);
    AFarm.SetShowBlockGroups(true);
    AFarm.SetReference(true);
    AFarm.SetTerrain(2);
    AFarm.SetDairyRegion(3);
    AFarm.GetContext().SetRegion(3);
    AFarm.GetContext().SetGSTNumber("12-345");
    // The run becomes January 2024 to December 2025, and the display range starts inside it in
    // April 2024. The month codes used further down are chosen to fit these ranges.
    AFarm.GetCalendar().GetRun().SetStart1Code(202401);
    AFarm.GetCalendar().GetRun().SetCount(24);
    AFarm.GetCalendar().GetDisplay().SetStart1Code(202404);
    AFarm.GetCorp().SetFarmID(77);
    AFarm.GetForecast().SetLocationID(4321);
    AFarm.GetForecast().SetLastUpdated(45001.25);
    TGeneral& general = AFarm.GetGeneral();
    // Set on the general settings alone; ExpectJSONValues then finds the switch on the farm and on
    // the calendar too.
    general.SetLongTerm(true);
    general.SetTovvrelID("TV-9");
    general.SetPriceIndex(5);
    general.SetRangeAbove(3, 250);
    auto* contact = static_cast<TContact*>(AFarm.GetContacts().AddItem());
    contact->SetFirstName("Ann");
    contact->SetEmail("ann@example.nz");
    TPlan* plan = AFarm.GetPlan();
    plan->SetName("Farm");
    plan->SetCapValMethod(cmZero);
    // One month before 202406, which a plan gets by itself in these tests, so a month code lost on
    // the way shows up.
    plan->SetCapValMonthCode(202405);
    plan->SetScheduleIndex(2);
    // JSON leaves the lock out, so it is checked only after the tagged and the 7011 round trips.
    // The lines below go on editing the plan after this.
    plan->SetLocked(true);
    plan->SetFixSubstitution(false);
    TDressingOut& dressingOut = AFarm.GetDressingOut();
    dressingOut.GetSteer().SetPct(4, 51.5f);
    dressingOut.GetHind().SetLwt1(2, 80);
    dressingOut.SetReference(drBodyWt);
    plan->GetOverseer().GetRegion().SetValue(14);
    plan_enterprises::Fill(*plan);
    // Dated by hand: the clock's now is stored in the notes' zone, which depends on the machine's.
    TNoteList& notes = AFarm.GetNotes();
    // The middle note holds a line break, which each stored form has to bring back as the same two
    // characters. The last date is a shared constant, because the helper compares it exactly.
    const struct {
      const char* content;
      double date;
    } kNotes[] = {{"Weaned", 45100.25}, {"Rain\r\n45 mm", 45110}, {"Sold lambs", kLastNoteDate}};
    for (const auto& n : kNotes) {
      auto* note = static_cast<TNote*>(notes.AddItem());
      note->SetAuthor("Ann");
      note->SetContent(n.content);
      note->GetNoteDate().SetValue(n.date);
    }
    TUtilisationList& profiles = AFarm.GetUtilisations();
    auto* profile = static_cast<TUtilisation*>(profiles.AddItem());
    // The names are not set: the list gives "Utilisation" and "Utilisation 2" itself, and
    // ExpectLandRecords checks those. January and December are the ends of the year, where months
    // shifted by one would show.
    profile->SetByMonth(1, 85);
    profile->SetSystem(true);
    static_cast<TUtilisation*>(profiles.AddItem())->SetByMonth(12, 60.5f);
    TPastureTypeList& types = AFarm.GetPastureTypes();
    // The first type keeps the name the list gives it, "Pasture"; only the second is edited, so
    // the two cannot be mistaken for each other after a read.
    types.AddItem();
    auto* kikuyu = static_cast<TPastureType*>(types.AddItem());
    kikuyu->SetName("Kikuyu");
    kikuyu->GetUnControlled().SetGreen(2, 0, 44);
    TTarget& target = AFarm.GetTarget();
    // The run starts in January 2024, so December 2023 is the month just before it. That is the
    // earliest month whose target survives a tagged save, as ATaggedSaveMarksNothingUnsaved shows.
    target.SetTargetCover(202312, 1800);  // the opening target
    target.SetTargetCover(202403, 2200);
    // The ranges are distances from the target and not covers: 2200 less 300 gives the minimum of
    // 1900, and 2200 plus 400 the maximum of 2600, which is what ExpectLandRecords asks for.
    target.SetRangeBelow(202403, 300);
    target.SetRangeAbove(202403, 400);
    auto* schedule = static_cast<TPrice*>(AFarm.GetSchedules().AddItem());
    schedule->GetStockPrices().GetSheep().SetBaseIndicator(6.25f);
    static_cast<TPrice*>(AFarm.GetSchedules().AddItem())->SetName("Store");
    AFarm.GetPrices().SetWoolPrice(2, 3, 8.75f);
    AFarm.GetPrices().SetAnHealth(12, 13.5f);
    // The contract's name is made from the price, so 4.5 becomes "Fixed $4.50 / week".
    // ExpectPriceRecords relies on it being the only contract by age, which holds because the farm
    // has no default contracts at this point.
    AFarm.GetContracts().FindOrCreateFixedPriceGrazingContract(4.5f);
    TBirthSpreadList& spreads = AFarm.GetBirthSpreads();
    // The start date is 2 August 2023. The spread's name and its ten weeks come from the default
    // itself and are checked along with the date.
    spreads.AddDefaultSpread()->SetStartDate(45140);
    auto* spread = static_cast<TBirthSpread*>(spreads.AddItem());
    spread->SetPctByWeek(1, 40);
    spread->SetSystem(true);
    TTaxYearList& years = AFarm.GetTaxYears();
    years.FindOrAddYear(2021)->GetSheep().SetByIndex(3, 140.5f);
    years.FindOrAddYear(2022)->GetRedDeer().SetByIndex(5, 1900);
    AFarm.GetExclusions().SetDemand(202302, true);
    AFarm.GetExclusions().GetBeef().SetWeanByYear(2024, true);
    AFarm.GetSettings().SetFifteenDay(true);
    AFarm.GetSettings().SetGrazeOnValue(true);
    // The result is dropped: the call is there so that the default scheme stands at place 0 before
    // AddItem appends the edited one. ExpectSharing expects them in that order.
    AFarm.GetDairyShares().GetShare(0);
    auto* scheme = static_cast<TDairyShare*>(AFarm.GetDairyShares().AddItem());
    scheme->SetIsCurrent(true);
    scheme->GetItem(siMilkIncome).SetMilker(50);
    // Set from the farmer's side, while the check reads the milker's: 75 for the farmer leaves 25
    // for the milker.
    scheme->GetItem(siFutureExp2).SetFarmer(75);
    // The plan points at the second scheme. The tagged form brings this pointer back, whereas JSON
    // and the 7011 layout leave the plan without one.
    plan->SetSharing(scheme);
    FillMilkContracts(AFarm);
    TExpensePlanList& expensePlans = AFarm.GetExpensePlans();
    // A blank plan already has a first year, so GetYear(0) is valid straight away. Its name,
    // "Expenses", is given by the list and is checked later.
    expensePlans.AddBlankPlan()->GetYears().GetYear(0)->GetField(ecFuel).SetPerHa(21.5f);
    auto* hill = static_cast<TExpensePlan*>(expensePlans.AddItem());
    hill->SetName("Hill costs");
    hill->SetSystemBL(true);
    hill->GetYears().FindOrCreateByYear(2023)->GetModel().SetNitrogen(1.75f);
    // Pointing at the second plan makes the check mean something: a reader that fell back to the
    // first plan would be caught.
    plan->SetExpensePlan(hill);
    // The feeds have to be there before the next lines, which give the farmlet feed number 1 from
    // this list.
    AddTestFeeds(AFarm.GetFeeds(), kFirstPriceDay, kSecondPriceDay);
    TUnitFeed& fed = plan->GetFarmlets().GetUnit(0)->GetIntake().AddFeed();
    fed.SetFeed(AFarm.GetFeeds().GetFeed(1));
    // May 2024 lies inside the run that starts in January 2024. ExpectUnitFeeding reads back the
    // same month and the same index.
    fed.GetField().SetUnitsFed(202405, 1, 4);
    FillPastureCurves(AFarm);
  }

  // Two growth curves: a marked site with a note and values of a whole month and of a third, and a band.
  static void FillPastureCurves(TFarm& AFarm) {
    TPastureSiteList& curves = AFarm.GetPastureCurves();
    auto* site = static_cast<TPastureSite*>(curves.AddItem());
    site->SetName("Ruakura");
    site->SetCaption("Waikato Ruakura");
    site->SetNote("irrigated");
    site->SetByMonth(3, 0, 45.5f);
    // Only this one part of April gets a value. The check then asks for its neighbour, to see that
    // a part without a value is still told apart from one that holds a number.
    site->SetByMonth(4, 2, 30);
    site->SetMarked(true);
    site->SetColor(0x336699);
    auto* band = static_cast<TPastureSite*>(curves.AddItem());
    band->SetName("Range");
    // The second curve differs from the first in status, time step and mark, so both settings of
    // each are stored once. Its range of 10 to 60 lies around the value 35, and all three numbers
    // differ so that none can pass for another.
    band->SetStatus(ssSpread);
    band->SetTimeStep(stMonthly);
    band->SetByMonth(3, 1, 35);
    band->GetRangeMin().SetDailyByMonth(3, 1, 10);
    band->GetRangeMax().SetDailyByMonth(3, 1, 60);
    band->SetColor(0x4FB054);
  }

  static void ExpectPastureCurves(const TFarm& AFarm) {
    const TPastureSiteList& curves = AFarm.GetPastureCurves();
    // ASSERT is used where the next lines index into the list. It leaves this helper only; the
    // test that called it carries on with its other checks. The other helpers follow the same
    // pattern.
    ASSERT_EQ(curves.GetCount(), 2);
    const TPastureSite& site = *curves.GetSite(0);
    EXPECT_EQ(site.GetName(), "Ruakura");
    EXPECT_EQ(site.GetCaption(), "Waikato Ruakura");
    EXPECT_EQ(site.GetNote(), "irrigated");
    EXPECT_FLOAT_EQ(site.GetByMonth(3, 0), 45.5f);
    EXPECT_TRUE(site.GetHasValue(3, 0));
    EXPECT_FLOAT_EQ(site.GetByMonth(4, 2), 30);
    // April was given a value at index 2 only, so index 1 has to report that it holds nothing.
    EXPECT_FALSE(site.GetHasValue(4, 1));
    EXPECT_TRUE(site.GetMarked());
    EXPECT_EQ(site.GetColor(), 0x336699);
    EXPECT_EQ(site.GetStatus(), ssNormal);
    EXPECT_EQ(site.GetTimeStep(), stDaily);
    const TPastureSite& band = *curves.GetSite(1);
    EXPECT_EQ(band.GetStatus(), ssSpread);
    EXPECT_EQ(band.GetTimeStep(), stMonthly);
    EXPECT_FLOAT_EQ(band.GetByMonth(3, 1), 35);
    EXPECT_FLOAT_EQ(band.GetRangeMin().GetDailyByMonth(3, 1), 10);
    EXPECT_FLOAT_EQ(band.GetRangeMax().GetDailyByMonth(3, 1), 60);
    EXPECT_EQ(band.GetColor(), 0x4FB054);
    EXPECT_FALSE(band.GetMarked());
  }

  // The expense plans of Populate and the plan's pointer at the second, as every stored form gives them back.
  static void ExpectExpensePlans(const TFarm& AFarm) {
    const TExpensePlanList& plans = AFarm.GetExpensePlans();
    ASSERT_EQ(plans.GetCount(), 2);
    EXPECT_EQ(plans.GetPlan(0)->GetName(), "Expenses");
    EXPECT_FLOAT_EQ(plans.GetPlan(0)->GetYears().GetYear(0)->GetField(ecFuel).GetValue(), 21.5f);
    EXPECT_EQ(plans.GetPlan(1)->GetName(), "Hill costs");
    EXPECT_TRUE(plans.GetPlan(1)->GetSystemBL());
    ASSERT_EQ(plans.GetPlan(1)->GetYears().GetCount(), 1);
    EXPECT_EQ(plans.GetPlan(1)->GetYears().GetYear(0)->GetYear(), 2023);
    EXPECT_FLOAT_EQ(plans.GetPlan(1)->GetYears().GetYear(0)->GetModel().GetNitrogen(), 1.75f);
    // Compares addresses: the plan has to point at the second expense plan of the farm that was
    // read, not at an equal copy and not at the first one.
    EXPECT_EQ(AFarm.GetPlans().GetPlan(0)->GetExpensePlan(), plans.GetPlan(1));
  }

  // The farmlet's feeding of Populate, as the tagged form and JSON give it back.
  static void ExpectUnitFeeding(TFarm& AFarm) {
    const TUnitIntake& intake = AFarm.GetPlan()->GetFarmlets().GetUnit(0)->GetIntake();
    ASSERT_EQ(intake.GetCount(), 1);
    // As with the expense plan, the feed is compared by address, so the stored reference must have
    // been resolved to feed 1 of the farm being checked.
    EXPECT_EQ(intake.GetFeed(0)->GetFeed(), AFarm.GetFeeds().GetFeed(1));
    EXPECT_FLOAT_EQ(intake.GetFeed(0)->GetField().GetUnitsFed(202405, 1), 4);
  }

  // The days the cash prices of the farm's feeds change (inside its display range).
  static constexpr int kFirstPriceDay = 45383;  // 1 April 2024
  // The first price day is the first day of the display range Populate sets, April 2024, and this
  // one falls three months later. Both are handed to AddTestFeeds and again to ExpectTestFeeds,
  // which must get the same pair.
  static constexpr int kSecondPriceDay = 45474;  // 1 July 2024

  // The tax years and exclusions of Populate.
  static void ExpectStockRecords(const TFarm& AFarm) {
    const TTaxYearList& years = AFarm.GetTaxYears();
    ASSERT_EQ(years.GetCount(), 2);
    // The name of a tax year is its number as text; nothing sets it separately.
    EXPECT_EQ(years.GetYear(0)->GetName(), "2021");
    EXPECT_EQ(years.GetYear(0)->GetSheep().GetByIndex(3), 140.5f);
    EXPECT_EQ(years.GetYear(1)->GetName(), "2022");
    EXPECT_EQ(years.GetYear(1)->GetRedDeer().GetByIndex(5), 1900);
    EXPECT_TRUE(AFarm.GetExclusions().GetDemand(202302));
    // Index 9 reaches the beef weaning switch that Populate turned on for 2024. Asking for 2023 as
    // well shows that the switch is kept by year and not for all years at once.
    EXPECT_TRUE(AFarm.GetExclusions().GetByIndexAndYear(9, 2024));
    EXPECT_FALSE(AFarm.GetExclusions().GetByIndexAndYear(9, 2023));
  }

  // A full contract with an edited season and a simple contract with an edited season.
  static void FillMilkContracts(TFarm& AFarm) {
    TMilkContractList& contracts = AFarm.GetMilkContracts();
    TMilkContract* full = contracts.AddFullContract();
    full->SetName("Co-op");
    // The season type follows from the kind of contract, which is why the cast can be unchecked
    // here. AddFullContract goes with TFullMilkPriceYear and AddSimpleContract, below, with
    // TSimpleMilkPriceYear.
    auto* season = static_cast<TFullMilkPriceYear*>(full->GetYears()->AddYear());
    season->SetYear(2010);
    season->SetVCR(0.42f);
    season->GetMonths().GetMonth(4)->SetSolids(5.25f);
    auto* simple = static_cast<TSimpleMilkPriceYear*>(contracts.AddSimpleContract()->GetYears()->AddYear());
    simple->SetYear(2011);
    simple->SetStandard(6.5f);
  }

  // The milk contracts of Populate.
  static void ExpectMilkContracts(const TFarm& AFarm) {
    const TMilkContractList& contracts = AFarm.GetMilkContracts();
    ASSERT_EQ(contracts.GetCount(), 2);
    EXPECT_EQ(contracts.GetContract(0)->GetName(), "Co-op");
    ASSERT_EQ(contracts.GetContract(0)->GetYears()->GetCount(), 1);
    // Checked at run time, unlike in FillMilkContracts: a contract read back as the wrong kind
    // would have seasons of another type, and the null pointer stops the helper before it is used.
    auto* season = dynamic_cast<TFullMilkPriceYear*>(contracts.GetContract(0)->GetYears()->GetSeason(0));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->GetYear(), 2010);
    EXPECT_FLOAT_EQ(season->GetVCR(), 0.42f);
    EXPECT_FLOAT_EQ(season->GetMonths().GetMonth(4)->GetSolids(), 5.25f);
    // The simple contract was never given a name by the test; "Simple 1" comes from the list.
    EXPECT_EQ(contracts.GetContract(1)->GetName(), "Simple 1");
    ASSERT_EQ(contracts.GetContract(1)->GetYears()->GetCount(), 1);
    auto* simple = dynamic_cast<TSimpleMilkPriceYear*>(contracts.GetContract(1)->GetYears()->GetSeason(0));
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->GetYear(), 2011);
    EXPECT_FLOAT_EQ(simple->GetStandard(), 6.5f);
  }

  // The sharing schemes of Populate: the default and an edited one, which the plan uses when APlanPoints.
  static void ExpectSharing(TFarm& AFarm, bool APlanPoints) {
    // The list is taken from the farm without const because ExpectSharing also reaches the plan
    // through GetPlan, which makes a plan where there is none.
    TDairyShareList& shares = AFarm.GetDairyShares();
    ASSERT_EQ(shares.GetCount(), 2);
    EXPECT_EQ(shares.GetShare(0)->GetName(), "No Sharing");
    EXPECT_FALSE(shares.GetShare(0)->GetAny());
    const TDairyShare* scheme = shares.GetShare(1);
    EXPECT_EQ(scheme->GetName(), "Sharing Scheme");
    EXPECT_TRUE(scheme->GetIsCurrent());
    EXPECT_EQ(scheme->GetItem(siMilkIncome).GetMilker(), 50);
    EXPECT_EQ(scheme->GetItem(siFutureExp2).GetMilker(), 25);
    // A form that does not carry the pointer has to leave it null, not aimed at the default
    // scheme, so the false case is checked as strictly as the true one.
    EXPECT_EQ(AFarm.GetPlan()->GetSharing(), APlanPoints ? scheme : nullptr);
  }

  // The stored switches, in the order FifteenDay, FixedMD, GrazeOnValue, OverFeed.
  static std::vector<bool> StoredSettings(const TFarm& AFarm) {
    // Returning the four as one vector lets a test compare them in a single line, and a failure
    // prints all of them. The stored values are read here, through the GetStored methods.
    const TFarmSettings& s = AFarm.GetSettings();
    return {s.GetStoredFifteenDay(), s.GetStoredFixedMD(), s.GetStoredGrazeOnValue(), s.GetStoredOverFeed()};
  }

  // The two calving spreads of Populate.
  static void ExpectBirthSpreads(const TFarm& AFarm) {
    const TBirthSpreadList& spreads = AFarm.GetBirthSpreads();
    ASSERT_EQ(spreads.GetCount(), 2);
    EXPECT_EQ(spreads.GetBirthSpread(0)->GetName(), "Default");
    EXPECT_EQ(spreads.GetBirthSpread(0)->GetWeeks(), 10);
    EXPECT_EQ(spreads.GetBirthSpread(0)->GetStartDate(), 45140);
    EXPECT_EQ(spreads.GetBirthSpread(1)->GetName(), "Calving Spread");
    EXPECT_EQ(spreads.GetBirthSpread(1)->GetPctByWeek(1), 40);
    EXPECT_TRUE(spreads.GetBirthSpread(1)->GetSystem());
  }

  // Populate uses this above its declaration, which works because the bodies of member functions
  // are compiled with the whole class known. The fraction .5625 is exact in binary, so the date
  // can be compared with EXPECT_EQ.
  static constexpr double kLastNoteDate = 45123.5625;  // 16 July 2023, 13:30

  // The notes, profiles and nutrient-model fields of Populate.
  static void ExpectLandRecords(TFarm& AFarm) {
    const TNoteList& notes = AFarm.GetNotes();
    ASSERT_EQ(notes.GetCount(), 3);
    EXPECT_EQ(notes.GetNote(0)->GetContent(), "Weaned");
    EXPECT_EQ(notes.GetNote(1)->GetContent(), "Rain\r\n45 mm");
    // The last note is the one added last, which here also has the latest date, so this does not
    // tell the two rules apart.
    EXPECT_EQ(notes.LastHdr(), "Ann");
    EXPECT_EQ(notes.LastNote(), "Sold lambs");
    EXPECT_EQ(notes.LastDateUTC13(), kLastNoteDate);
    const TUtilisationList& profiles = AFarm.GetUtilisations();
    ASSERT_EQ(profiles.GetCount(), 2);
    EXPECT_EQ(profiles.GetUtilisation(0)->GetName(), "Utilisation");
    EXPECT_EQ(profiles.GetUtilisation(0)->GetByMonth(1), 85);
    EXPECT_TRUE(profiles.GetUtilisation(0)->GetSystem());
    EXPECT_EQ(profiles.GetUtilisation(1)->GetName(), "Utilisation 2");
    EXPECT_EQ(profiles.GetUtilisation(1)->GetByMonth(12), 60.5f);
    const TPastureTypeList& types = AFarm.GetPastureTypes();
    ASSERT_EQ(types.GetCount(), 2);
    EXPECT_EQ(types.GetPastureType(0)->GetName(), "Pasture");
    EXPECT_EQ(types.GetPastureType(1)->GetName(), "Kikuyu");
    EXPECT_FLOAT_EQ(types.GetPastureType(1)->GetUnControlled().GetGreen(2, 0), 44);
    const TTarget& target = AFarm.GetTarget();
    EXPECT_EQ(target.GetTargetCover(202312), 1800);
    EXPECT_EQ(target.GetMinCover(202403), 1900);
    EXPECT_EQ(target.GetMaxCover(202403), 2600);
    // Populate stores the region as the number 14; the check goes through the text so that the
    // number and its label are tested together.
    EXPECT_EQ(AFarm.GetPlan()->GetOverseer().GetRegionAsString(), "Canterbury");
    ExpectPriceRecords(AFarm);
  }

  // The price sets and local prices of Populate.
  static void ExpectPriceRecords(const TFarm& AFarm) {
    const TPriceList& schedules = AFarm.GetSchedules();
    ASSERT_EQ(schedules.GetCount(), 2);
    EXPECT_EQ(schedules.GetPrice(0)->GetName(), "Schedule");
    EXPECT_EQ(schedules.GetPrice(0)->GetStockPrices().GetSheep().GetBaseIndicator(), 6.25f);
    EXPECT_EQ(schedules.GetPrice(1)->GetName(), "Store");
    EXPECT_EQ(AFarm.GetPrices().GetWoolPrice(2, 3), 8.75f);
    EXPECT_EQ(AFarm.GetPrices().GetAnHealth(12), 13.5f);
    const TContractList& byAge = AFarm.GetContracts().GetByAge();
    ASSERT_EQ(byAge.GetCount(), 1);
    EXPECT_EQ(byAge.GetContract(0)->GetName(), "Fixed $4.50 / week");
    // The contract has one price whatever the age, so 20 is just a sample. The cast relies on the
    // by-age list holding grazing contracts by age.
    EXPECT_EQ(static_cast<const TGrazingAgeContract*>(byAge.GetContract(0))->GetGrazingFee(20), 4.5f);
  }

  // The values the JSON form carries.
  static void ExpectJSONValues(TFarm& AFarm) {
    EXPECT_EQ(AFarm.GetName(), "Hill Farm");
    EXPECT_EQ(AFarm.GetScenarioName(), "Dry year");
    EXPECT_EQ(AFarm.GetFarmClass(), 4);
    EXPECT_EQ(AFarm.GetPriceRegion(), 1);
    EXPECT_TRUE(AFarm.GetHideMinCover());
    EXPECT_EQ(AFarm.GetFileName(), "Hill.tvx");
    EXPECT_EQ(AFarm.GetFileNameWithPath(), "C:\\Farms\\Hill.tvx");
    EXPECT_TRUE(AFarm.GetShowFarmlets());
    EXPECT_TRUE(AFarm.GetShowSpecies());
    EXPECT_TRUE(AFarm.GetShowBlockGroups());
    EXPECT_TRUE(AFarm.GetReference());
    EXPECT_EQ(AFarm.GetContext().GetRegion(), 3);
    EXPECT_EQ(AFarm.GetContext().GetGSTNumber(), "12-345");
    EXPECT_EQ(AFarm.GetCalendar().GetRun().GetStart1Code(), 202401);
    EXPECT_EQ(AFarm.GetCalendar().GetRun().GetCount(), 24);
    EXPECT_EQ(AFarm.GetCalendar().GetDisplay().GetStart1Code(), 202404);
    // The three checks belong together: the switch is stored once, in the general settings, and
    // the farm and its calendar must agree with it after a read.
    EXPECT_TRUE(AFarm.GetGeneral().GetLongTerm());
    EXPECT_TRUE(AFarm.GetLongTerm());
    EXPECT_TRUE(AFarm.GetCalendar().GetLongTerm());
    EXPECT_EQ(AFarm.GetGeneral().GetRangeAbove(3), 250);
    // GetPlan would make a plan if none had been read, so the count is checked first; otherwise a
    // lost plan would only show as wrong values.
    ASSERT_EQ(AFarm.GetPlans().GetCount(), 1);
    TPlan* plan = AFarm.GetPlan();
    EXPECT_EQ(plan->GetName(), "Farm");
    EXPECT_EQ(plan->GetCapValMethod(), cmZero);
    EXPECT_EQ(plan->GetCapValMonthCode(), 202405);
    EXPECT_EQ(plan->GetScheduleIndex(), 2);
    EXPECT_FALSE(plan->GetFixSubstitution());
    ExpectDressingOut(AFarm, true);
    ExpectLandRecords(AFarm);
    ExpectStockRecords(AFarm);
    ExpectEnterprises(AFarm);
  }

  // The enterprises of plan_enterprises::Fill, with their mobs and the link between them.
  static void ExpectEnterprises(TFarm& AFarm) {
    const TEnterpriseList& list = AFarm.GetPlan()->GetEnterprises();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetEnterprise(0)->GetName(), "Flock");
    EXPECT_EQ(list.GetEnterprise(0)->GetCategory(), 1);
    EXPECT_EQ(list.GetEnterprise(1)->GetSpecies(), spBeef);
    EXPECT_EQ(list.GetEnterprise(1)->GetCategory(), 2);
    EXPECT_EQ(list.GetEnterprise(2)->GetName(), "Herd");
    EXPECT_EQ(list.GetEnterprise(2)->GetSpecies(), spDeer);
    ASSERT_EQ(list.GetMobCount(), 4);
    // GetMob on the enterprise list numbers the mobs straight through all the enterprises, so four
    // mobs are spread over three enterprises and index 3 is a deer mob.
    EXPECT_EQ(list.GetMob(1)->GetNames().GetByCode(202401), "Hoggets");
    // The link between two mobs has to lead to the mob of this farm, so it is compared by address.
    EXPECT_EQ(list.GetMob(1)->GetOtherMobObject(), list.GetMob(0));
    EXPECT_EQ(list.GetMob(3)->GetSpecies(), spDeer);
  }

  // The edited dressing-out table; its Reference is not in the legacy layout.
  static void ExpectDressingOut(const TFarm& AFarm, bool AWithReference) {
    const TDressingOut& dressingOut = AFarm.GetDressingOut();
    EXPECT_EQ(dressingOut.GetSteer().GetPct(4), 51.5f);
    EXPECT_EQ(dressingOut.GetHind().GetLwt1(2), 80);
    // Nothing sets this value directly. Populate moved the start of range 2 to 80, and the end of
    // range 1 follows it, so the ranges leave no gap.
    EXPECT_EQ(dressingOut.GetHind().GetLwt2(1), 80);
    // Where the layout does not hold the reference, the farm that was read keeps the default,
    // drLiveWt.
    EXPECT_EQ(dressingOut.GetReference(), AWithReference ? drBodyWt : drLiveWt);
  }

  // And the values only the tagged stream (and XML) carries besides.
  static void ExpectTaggedOnlyValues(TFarm& AFarm) {
    EXPECT_EQ(AFarm.GetLastSelectedID(), "P");
    EXPECT_EQ(AFarm.GetGeneral().GetTovvrelID(), "TV-9");
    EXPECT_EQ(AFarm.GetGeneral().GetPriceIndex(), 5);
    ASSERT_EQ(AFarm.GetContacts().GetCount(), 1);
    EXPECT_EQ(AFarm.GetContacts().GetContact(0)->GetFirstName(), "Ann");
    EXPECT_EQ(AFarm.GetContacts().GetContact(0)->GetEmail(), "ann@example.nz");
    EXPECT_EQ(AFarm.GetForecast().GetLocationID(), 4321);
    EXPECT_EQ(AFarm.GetForecast().GetLastUpdated(), 45001.25);
    EXPECT_TRUE(AFarm.GetPlan()->GetLocked());
    // Switches the file leaves out are on.
    EXPECT_EQ(StoredSettings(AFarm), (std::vector<bool>{true, false, true, true}));
    ExpectBirthSpreads(AFarm);
  }

  // A farm stream of AVersion (before 6346) holding a profile "Mine" (from 6336), a note (from 6126) and one plan
  // "P" pointing at sharing scheme ASharing (from 6337); ASchemes where the version keeps the sharing schemes (from
  // 6321) and AMilk where it keeps milk prices (from 6325), an empty list where none is given.
  static TMemoryStream OldFarmStream(uint16_t AVersion, const std::string& ASchemes = std::string(),
                                     const std::string& AMilk = std::string(), int32_t ASharing = -1) {
    // The stream is made partly with the classes' own writers and partly from bytes spelled out by
    // hand. Nothing in it marks where a record ends, so a part of the wrong length shifts all the
    // later ones; that is why the tests look for a remainder of 0 after reading.
    TMemoryStream cal, header, general, dressingOut, noExclusions, noList;
    TExclusions(nullptr).WriteStream(noExclusions);
    TCalendar(nullptr).WriteStream(cal);
    // The dressing-out table: its items alone before 6333.
    TDressingOut table(nullptr);
    if (AVersion >= 6333)
      table.WriteStream(dressingOut);
    else
      for (int i = 0; i < TDressingOut::kItems; ++i) table.GetItemByIndex(i).WriteStream(dressingOut);
    TTovrelHeader(nullptr).WriteStream(header);
    TGeneral(nullptr).WriteStream(general);
    // An empty list is stored as its count alone, four zero bytes, and takes the place of the
    // schemes or the milk prices when the caller gives none.
    noList.WriteInt32(0);
    const TMemoryStream schemes(ASchemes.empty() ? noList.AsString() : ASchemes);
    const TMemoryStream milk(AMilk.empty() ? noList.AsString() : AMilk);
    // The general settings of files before 6136: the run's start and the current month inside, no display switches.
    TLegacyBytes oldGeneral;
    // Here the run's start is written as a month and a year, 7 and 2023, which is the July 2023
    // that the fake clock also leads to.
    oldGeneral.Text("").Int(7).Int(2023).Text("").Text("").Int(0).Bool(false).Bool(true).Zeros(1);
    for (int i = 0; i < 26; ++i) oldGeneral.Single(200);
    oldGeneral.Int(0);
    TLegacyBytes bytes;
    bytes.Word(AVersion);
    // Files from 6310 on start with a different head and hold more lists before the plans. Both
    // branches end right after the plan list, and the common tail follows.
    if (AVersion >= 6310) {
      bytes.Zeros(12).Int(0).Int(0);
      if (AVersion >= 6338) bytes.Text("6.4.4");
      // The 6 after the calendar is the farm class and the next number the price region, as the
      // 6306 case of LegacyReaderFollowsTheVersion shows.
      bytes.Zeros(4).Append(cal).Int(6).Int(0).Zeros(6 * 4);
      if (AVersion >= 6336) {
        bytes.Int(1).Text("Mine");
        // The months get 51 to 62, all different, so a profile read with its months shifted or
        // turned round would not pass the check of January and December.
        for (int m = 1; m <= 12; ++m) bytes.Single(static_cast<float>(50 + m));
        bytes.Bool(false);
      }
      if ((AVersion >= 6337 && AVersion <= 6404) || AVersion > 6406) bytes.Int(0);  // no expense years
      // The same scheme bytes go to one of two places: here from 6337 on, and near the end of the
      // file for 6321 to 6336. The conditions exclude each other, so no version holds them twice.
      if (AVersion >= 6337) bytes.Append(schemes);
      // The four numbers are three empty lists, because the feeds take two: their count and the
      // default feed.
      bytes.Append(general).Int(0).Int(0).Int(0).Int(0).Append(dressingOut);  // no pastures, price sets or feeds
      if (AVersion >= 6313) bytes.Int(0);  // no calving spreads
      bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
      bytes.Int(0).Int(0).Int(0).Int(0).Int(0).Byte(1);  // no older covers, enterprises, supplements, exceptions
      // The pointers are places in the lists read before, with -1 for none. A sharing number of 1
      // therefore means the second scheme.
      if (AVersion > 6336) bytes.Int(-1).Int(ASharing);  // no expense plan; the sharing scheme
      bytes.Int(0).Int(0).Int(0);  // no accounts, the spare integers
    } else {
      // The dressing-out table of these files: a name, then three fields over three items, six ranges each.
      bytes.Append(header).Append(oldGeneral.Stream()).Int(0).Int(0).Int(0).Int(0).Text("").Zeros(3 * 3 * 6 * 4);
      bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
      bytes.Int(0);  // no enterprises
      // The rest of the plan record is much shorter than in the other branch, which also writes
      // older covers, exceptions and spare integers.
      if (AVersion >= 6122) bytes.Int(0);  // no supplements
    }
    // The target: three empty series, or before 6136 thirteen records of three floats.
    if (AVersion >= 6136)
      bytes.Zeros(3 * 4);
    else if (AVersion >= 6123)
      bytes.Zeros(13 * 3 * 4);
    // The note follows the target, whose length depends on the version: 12 bytes from 6136 on and
    // 156 bytes from 6123 to 6135. Reading "Rain" correctly therefore also proves that the target
    // was passed over at the right length.
    if (AVersion >= 6126) bytes.Int(1).Text("").Text("Ann").Text("Rain").Double(45000.25);
    if (AVersion >= 6302) bytes.Zeros(LocalPricesSize(AVersion));
    // From here the lines follow the order of the records in the file, not the order in which
    // versions brought them in: the exclusions came with 6304 yet stand after the milk prices of
    // 6325. Sorting these lines by version would break the stream.
    if (AVersion >= 6309) bytes.Int(0);  // no tax years
    if (AVersion >= 6325) bytes.Append(milk);
    if (AVersion >= 6304) bytes.Append(noExclusions);
    if (AVersion >= 6306) {
      // The later place of the sharing schemes is right after the dairy region and before the
      // switch for the minimum cover.
      bytes.Int(0).Byte(0);  // no contacts; the dairy region
      if (AVersion >= 6321 && AVersion <= 6336) bytes.Append(schemes);
      bytes.Bool(false).Zeros(2).Int(0);
    }
    if (AVersion >= 6344) bytes.Byte(0);
    return bytes.Stream();
  }

  // The farm is const here, but writing still leaves marks on it: SavedBy becomes the program's
  // version, and a farm without a plan gets one. Two of the JSON tests check exactly that.
  static std::string JSONOf(const TFarm& AFarm) {
    TMemoryStream stream;
    AFarm.WriteJSON(stream, "", "", "", "");
    return stream.AsString();
  }
};

}  // namespace

TEST_F(FarmTest, NewFarmDefaults) {
  TFarm farm(nullptr);
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(farm.GetAutoRun());
  EXPECT_TRUE(farm.GetIncludeInReports());
  EXPECT_TRUE(farm.GetExpanded());
  EXPECT_EQ(farm.GetName(), "");
  EXPECT_EQ(farm.GetSavedBy(), "");
  EXPECT_EQ(farm.GetScenarioName(), "");
  EXPECT_EQ(farm.GetFileName(), "");
  EXPECT_EQ(farm.GetFileNameWithPath(), "");
  EXPECT_FALSE(farm.GetReadOnly());
  EXPECT_FALSE(farm.GetHasDefaultName());
  EXPECT_FALSE(farm.GetLoading());
  EXPECT_FALSE(farm.GetShowFarmlets() || farm.GetShowSpecies() || farm.GetShowBlockGroups() || farm.GetReference());
  EXPECT_EQ(farm.GetTerrain(), 0);
  EXPECT_TRUE(farm.GetActive());
  EXPECT_TRUE(farm.GetIsUnique());
  EXPECT_TRUE(farm.GetIsFarm());
  EXPECT_EQ(farm.GetFarm(), &farm);
  EXPECT_EQ(farm.GetCal(), &farm.GetCalendar());
  EXPECT_EQ(farm.GetCode(), 'F');
  EXPECT_FALSE(farm.GetCanDelete() || farm.GetCanDuplicate());
  EXPECT_TRUE(farm.GetCanRename());
  EXPECT_TRUE(farm.GetLifetimeIDsIntact());
  EXPECT_EQ(farm.GetCalDelta(), 0);
  // A new farm has no plan until GetPlan is first asked for one. The count goes from 0 to 1, and
  // the last line of the test shows that a second call returns the same plan and makes no other.
  EXPECT_EQ(farm.GetPlans().GetCount(), 0);
  TPlan* plan = farm.GetPlan();
  EXPECT_EQ(farm.GetPlans().GetCount(), 1);
  EXPECT_EQ(plan->GetName(), "Plan");
  EXPECT_FALSE(plan->GetLocked());
  EXPECT_TRUE(plan->GetFixSubstitution());
  EXPECT_EQ(plan->GetCapValMethod(), cmTax);
  // June 2024 is the last month of the default run.
  EXPECT_EQ(plan->GetCapValMonthCode(), 202406);
  EXPECT_EQ(plan->GetCal(), &farm.GetCalendar());
  EXPECT_EQ(farm.GetPlan(), plan);
}

TEST_F(FarmTest, ChildTable) {
  // The rows stand in the order of the children, which is not the order of their numbers: SavedBy,
  // number 26, comes first. A child that is added or moved needs its row at the same place here.
  const struct {
    int id;
    const char* name;
    bool built;
    bool json;
  } kChildren[] = {
      {26, "SavedBy", true, true},         {0, "Name", true, true},
      {1, "Cal", true, true},              {2, "Prices", true, true},
      {3, "Schedules", true, true},       {4, "TaxYears", true, true},
      {5, "Exclusions", true, true},       {6, "MilkContracts1", true, false},
      {7, "Utilisations", true, true},     {8, "ExpensePlans", true, true},
      {9, "BirthSpreads", true, false},    {10, "Cloud", true, true},
      {11, "Contacts", true, false},       {12, "Contracts", true, true},
      {13, "General", true, true},         {14, "DressingOut", true, true},
      {15, "Feeds", true, true},          {16, "FarmClass", true, true},
      {17, "FileName", true, true},        {18, "FileNameWithPath", true, true},
      {19, "HideMinCover", true, true},    {119, "Import", true, true},
      {21, "Forecast", true, false},       {22, "Pastures", true, true},
      {23, "PriceRegion", true, true},     {24, "Plan", true, true},
      {25, "Saved", true, true},           {27, "ScenarioName", true, true},
      {28, "Target", true, true},         {29, "Notes", true, true},
      {30, "Context", true, true},         {31, "PastureCurves", true, true},
      {32, "LastSelectedID", true, false}, {33, "ShowFarmlets", true, true},
      {34, "Settings", true, false},       {35, "PastureTypes", true, true},
      {36, "Reference", true, true},       {37, "ShowStockGroups", true, true},
      {38, "ShowBlockGroups", true, true},  {120, "DairyShares1", true, true},
  };
  TFarm farm(nullptr);
  // The loop below indexes the table with this same number, so the count has to match before it
  // starts.
  ASSERT_EQ(farm.GetChildCount(), 40);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(kChildren[i].name);
    EXPECT_EQ(farm.GetChildID(i), kChildren[i].id);
    // The number 20 belongs to no child; the one standing at that place in the sequence is 119.
    EXPECT_NE(farm.GetChildID(i), 20);
    EXPECT_EQ(farm.GetChildName(i), kChildren[i].name);
    EXPECT_EQ(farm.GetChild(i) != nullptr, kChildren[i].built);
    // Six rows say false: the milk contracts, calving spreads, contacts, forecast, last selection
    // and settings. These are the keys that the JSON round trip expects to be missing from the
    // text.
    EXPECT_EQ(farm.GetIncludeChildInJSON(i), kChildren[i].json);
    EXPECT_EQ(farm.GetReservedChildName(i), "");
  }
  // The child called "Plan" is the whole list of plans, not a single one.
  EXPECT_EQ(farm.GetChildByID(24), &farm.GetPlans());
  // Names are looked up in the spelling JSON uses, with a small first letter. Place 37 also holds
  // number 37: with 26 moved to the front and 119 standing in for 20, places and numbers agree
  // again from 27 on.
  EXPECT_EQ(farm.GetChildByName("showStockGroups"), farm.GetChild(37));
  EXPECT_EQ(farm.GetChildByName("dairyShares1"), &farm.GetDairyShares());
}

TEST_F(FarmTest, FarmClassAndPriceRegionLabels) {
  TFarm farm(nullptr);
  farm.SetFarmClass(6);
  EXPECT_EQ(farm.GetFarmClassAsString(), "SI High Country");
  EXPECT_EQ(farm.GetSlope(), 2);
  // A class without a label does not fail; it gives an empty text and a slope of 0.
  farm.SetFarmClass(12);
  EXPECT_EQ(farm.GetFarmClassAsString(), "");
  EXPECT_EQ(farm.GetSlope(), 0);
  TMemoryStream json;
  farm.SetFarmClass(3);
  farm.SetPriceRegion(1);
  json.Clear();
  farm.WriteJSON(json, "", "", "", "");
  // JSON holds the labels of the farm class and the price region as text, so class 3 and region 1
  // are searched for by name.
  EXPECT_NE(json.AsString().find("NI Hard Hill Country"), std::string::npos);
  EXPECT_NE(json.AsString().find("South Island"), std::string::npos);
}

TEST_F(FarmTest, ClearResetsToANewFarmWithOnePlanNamedFarm) {
  TFarm farm(nullptr);
  Populate(farm);
  // With a second plan in place, the check for one plan at the end shows that Clear removes plans
  // as well as resetting values.
  farm.GetPlans().AddPlan();
  farm.SetSavedBy("6.4.5");
  farm.Clear();
  EXPECT_EQ(farm.GetName(), "");
  EXPECT_EQ(farm.GetScenarioName(), "");
  EXPECT_EQ(farm.GetSavedBy(), "");
  EXPECT_EQ(farm.GetFarmClass(), 0);
  EXPECT_EQ(farm.GetPriceRegion(), 0);
  EXPECT_EQ(farm.GetContacts().GetCount(), 0);
  EXPECT_EQ(farm.GetNotes().GetCount(), 0);
  EXPECT_EQ(farm.GetPastureCurves().GetCount(), 0);
  EXPECT_EQ(farm.GetSchedules().GetCount(), 0);
  ASSERT_EQ(farm.GetContracts().GetByAge().GetCount(), 1);  // the defaults of a new farm
  EXPECT_EQ(farm.GetContracts().GetByAge().GetContract(0)->GetName(), "Heifers/Cows by age");
  EXPECT_EQ(farm.GetContracts().GetByMonth().GetCount(), 2);
  ASSERT_EQ(farm.GetMilkContracts().GetCount(), 2);  // the default milk contracts
  EXPECT_EQ(farm.GetMilkContracts().GetContract(0)->GetName(), "Fonterra");
  EXPECT_EQ(farm.GetMilkContracts().GetContract(1)->GetName(), "Simple 1");
  // Populate had set 8.75 here and 13.5 for animal health, so these two lines show that the
  // default prices are filled in again and not merely set to zero.
  EXPECT_EQ(farm.GetPrices().GetWoolPrice(2, 3), 8.45f);
  EXPECT_EQ(farm.GetPrices().GetAnHealth(12), 12);
  EXPECT_FALSE(farm.GetGeneral().GetLongTerm());
  // The run is worked out again from the clock: the date is in March 2023, and the run starts in
  // the following July.
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Code(), 202307);
  ASSERT_EQ(farm.GetPlans().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetName(), "Farm");
  // What Clear does not reset keeps its contents.
  EXPECT_EQ(farm.GetFileName(), "Hill.tvx");
  EXPECT_EQ(farm.GetDairyShares().GetCount(), 2);
  EXPECT_EQ(farm.GetForecast().GetLocationID(), 4321);
  EXPECT_EQ(farm.GetUtilisations().GetCount(), 2);
}

// The region has to be set before Clear, which keeps it and reads it to place the ranges. With the
// same clock the start moves from July to January 2023.
TEST_F(FarmTest, ClearInTheUnitedKingdomStartsTheRangesInJanuary) {
  TFarm farm(nullptr);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  farm.Clear();
  EXPECT_EQ(farm.GetCalendar().GetRun().GetStart1Code(), 202301);
  EXPECT_EQ(farm.GetCalendar().GetDisplay().GetStart1Code(), 202301);
}

// Only what tells one farm from another is forgotten: names, identity and file. The farm class
// stays at 4, which shows that the contents are not cleared.
TEST_F(FarmTest, ClearMetadataForgetsTheIdentity) {
  TFarm farm(nullptr);
  Populate(farm);
  farm.ClearMetadata();
  EXPECT_EQ(farm.GetName(), "");
  EXPECT_EQ(farm.GetScenarioName(), "");
  EXPECT_EQ(farm.GetGeneral().GetTovvrelID(), "");
  EXPECT_EQ(farm.GetFileName(), "");
  EXPECT_EQ(farm.GetFileNameWithPath(), "");
  EXPECT_FALSE(farm.GetLoading());
  EXPECT_EQ(farm.GetFarmClass(), 4);
}

TEST_F(FarmTest, NameQueries) {
  TFarm farm(nullptr);
  farm.SetName("my farm: north");
  farm.SetScenarioName("plan.2");
  // Each word gets a capital and the words are joined; spaces, colon and full stop fall away, and
  // the scenario is added behind the name.
  EXPECT_EQ(farm.GetFileSafeName(), "MyFarmNorthPlan2");
  EXPECT_EQ(farm.GetCaption(), "my farm: north");

  // An empty scenario lets a bar in the name count as the divider. The split is not just for
  // display: once GetNamePlusScenario has been called, the name reads "Hill" and the scenario
  // "Base".
  farm.SetName("Hill | Base");
  farm.SetScenarioName("");
  EXPECT_EQ(farm.GetNamePlusScenario(), "Hill - Base");
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetScenarioName(), "Base");

  // With nothing before the bar a split would leave the farm without a name, so the text stays as
  // it is.
  farm.SetName(" | Base");
  farm.SetScenarioName("");
  EXPECT_EQ(farm.GetNamePlusScenario(), " | Base");
  EXPECT_EQ(farm.GetName(), " | Base");

  const struct {
    const char* savedBy;
    int32_t want;
  } kVersions[] = {{"6.3.71", 637100}, {"6.4.5.12", 640512}, {"none", 0}, {"9999999999999.1", 2147483647}};
  for (const auto& c : kVersions) {
    SCOPED_TRACE(c.savedBy);
    farm.SetSavedBy(c.savedBy);
    EXPECT_EQ(farm.GetSavedByAsInt(), c.want);
  }
}

TEST_F(FarmTest, RenamingToTheSameNameKeepsTheDefaultNameFlag) {
  TFarm farm(nullptr);
  farm.SetName("New Farm");
  farm.SetHasDefaultName(true);
  // The name does not change, so the farm still counts as carrying its default name. A real change
  // through SetName ends that, whereas SetName2 changes the name and leaves the flag alone.
  farm.SetName("New Farm");
  EXPECT_TRUE(farm.GetHasDefaultName());
  farm.SetName("North");
  EXPECT_FALSE(farm.GetHasDefaultName());
  farm.SetHasDefaultName(true);
  farm.SetName2("South");
  EXPECT_TRUE(farm.GetHasDefaultName());
  EXPECT_EQ(farm.GetName(), "South");
}

// Among farms of one list with the same name and scenario, one is active, and at first it is the
// one added first. A farm with another scenario is outside that group and stays active by itself.
TEST_F(FarmTest, ActiveAndUniqueAmongFarmsOfOneList) {
  TStoreList farms(nullptr, &TFarm::ClassInfo());
  auto* first = static_cast<TFarm*>(farms.AddItem());
  auto* second = static_cast<TFarm*>(farms.AddItem());
  auto* other = static_cast<TFarm*>(farms.AddItem());
  for (TFarm* farm : {first, second}) {
    farm->SetName("Hill");
    farm->SetScenarioName("Base");
  }
  other->SetName("Hill");
  other->SetScenarioName("Wet");
  EXPECT_TRUE(first->GetActive());
  EXPECT_FALSE(second->GetActive());
  EXPECT_TRUE(other->GetActive());
  EXPECT_FALSE(first->GetIsUnique());
  EXPECT_FALSE(second->GetIsUnique());
  // The two questions compare different things: being active goes by name and scenario, being
  // unique by the name alone.
  EXPECT_FALSE(other->GetIsUnique());  // scenarios are not compared

  first->GetImage();
  second->GetImage();
  // Activating the second farm switches off the first, which shares its name and scenario, and
  // leaves the third as it was. Activating the first again turns this round.
  second->Activate();
  EXPECT_FALSE(first->GetActive());
  EXPECT_TRUE(second->GetActive());
  EXPECT_TRUE(other->GetActive());
  first->Activate();
  EXPECT_TRUE(first->GetActive());
  EXPECT_FALSE(second->GetActive());

  other->SetName("Dale");
  EXPECT_TRUE(other->GetIsUnique());
}

TEST_F(FarmTest, ActivatingRedrawsTheIcons) {
  TStoreList farms(nullptr, &TFarm::ClassInfo());
  auto* first = static_cast<TFarm*>(farms.AddItem());
  auto* second = static_cast<TFarm*>(farms.AddItem());
  // The pictures are kept as values and not as references, so they still show the state before the
  // switch when the new icons are compared with them. The farms have no names and so count as the
  // same farm, which makes just the first of them active.
  const TBitmap activeIcon = first->GetImage();
  const TBitmap inactiveIcon = second->GetImage();
  EXPECT_NE(activeIcon, inactiveIcon);
  second->Activate();
  EXPECT_EQ(first->GetImage(), inactiveIcon);
  EXPECT_EQ(second->GetImage(), activeIcon);
}

TEST_F(FarmTest, RebuildingTheIconsRedrawsTheFarmAndEveryMobOfThePlan) {
  TFarm farm(nullptr);
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  // One mob sits in a sheep enterprise and one in a beef enterprise, so a rebuild that stopped
  // after the first enterprise would be noticed.
  TMob& ewes = *enterprises.FindOrCreateEnterprise1("Romney", spSheep)->GetMobs().AddSpeciesItem(spSheep);
  TMob& cows = *enterprises.FindOrCreateEnterprise1("Angus", spBeef)->GetMobs().AddSpeciesItem(spBeef);
  farm.GetImage();
  // An icon is drawn when it is asked for. Without these calls the icons would be stale from the
  // start and the final checks would pass even if RebuildIcons did nothing.
  ewes.GetImage().GetBitmap();
  cows.GetImage().GetBitmap();
  ASSERT_TRUE(ewes.GetImage().GetIntact());
  ASSERT_TRUE(cows.GetImage().GetIntact());
  farm.RebuildIcons();
  EXPECT_FALSE(ewes.GetImage().GetIntact());
  EXPECT_FALSE(cows.GetImage().GetIntact());
}

TEST_F(FarmTest, SwitchingToLongTermRedrawsTheIcon) {
  TFakeMessagePrompt prompt;  // switching back warns
  TFarm farm(nullptr);
  // Only the first argument differs between the expected pictures, and it follows the long-term
  // switch. Each one is drawn afresh, so an icon left over from before the switch would not match.
  EXPECT_EQ(farm.GetImage(), DrawFarmImage(false, true, false));
  farm.GetGeneral().SetLongTerm(true);
  EXPECT_EQ(farm.GetImage(), DrawFarmImage(true, true, false));
  farm.GetGeneral().SetLongTerm(false);
  EXPECT_EQ(farm.GetImage(), DrawFarmImage(false, true, false));
}

TEST_F(FarmTest, CalendarCodes) {
  TFarm farm(nullptr);
  // Three months from October 2023 end in December. The run keeps its default, July 2023 to June
  // 2024, so the two ranges give different answers and cannot be mixed up; each is tested at or
  // just beyond an edge.
  farm.GetCalendar().GetDisplay().SetStart1Code(202310);
  farm.GetCalendar().GetDisplay().SetCount(3);
  EXPECT_EQ(farm.GetRunCode1(), 202307);
  EXPECT_EQ(farm.GetRunCode2(), 202406);
  EXPECT_EQ(farm.GetDisplayCode1(), 202310);
  EXPECT_EQ(farm.GetDisplayCode2(), 202312);
  EXPECT_TRUE(farm.GetInRunRange(202406));
  EXPECT_FALSE(farm.GetInRunRange(202407));
  EXPECT_TRUE(farm.GetInDisplayRange(202310));
  EXPECT_FALSE(farm.GetInDisplayRange(202309));
}

TEST_F(FarmTest, LastSelectedObject) {
  TFarm farm(nullptr);
  TPlan* plan = farm.GetPlan();
  // An ID that matches nothing falls back to the farm itself, so the caller gets an object in
  // either case.
  farm.SetLastSelectedID("nothing");
  EXPECT_EQ(farm.GetLastSelectedObject(), &farm);
  farm.SetLastSelectedID(plan->GetIDString());
  EXPECT_EQ(farm.GetLastSelectedObject(), plan);
}

TEST_F(FarmTest, CompareNamesAreTheFarmsOwn) {
  TFarm farm(nullptr);
  farm.GetCompareName().SetFarmName("Smith Farms Farm");
  // Both trailing words go, "Farms" as well as "Farm", and leave the bare name.
  farm.GetCompareName().StripNames();
  EXPECT_EQ(farm.GetCompareName().GetFarmName(), "Smith");
}

// Each case changes one value on a farm of its own, marked as saved just before. The last four
// cases are the exceptions: they concern the state of saving or running, and changing them must
// not ask the user to save.
TEST_F(FarmTest, EveryValueChangeMakesTheFarmUnsavedButTheSavedStateItself) {
  const struct {
    const char* name;
    void (*change)(TFarm&);
    bool unsaved;
  } kCases[] = {
      {"name", [](TFarm& f) { f.SetName("X"); }, true},
      {"scenario", [](TFarm& f) { f.SetScenarioName("X"); }, true},
      {"farm class", [](TFarm& f) { f.SetFarmClass(2); }, true},
      {"file name", [](TFarm& f) { f.SetFileName("x.tvx"); }, true},
      {"show farmlets", [](TFarm& f) { f.SetShowFarmlets(true); }, true},
      {"calendar", [](TFarm& f) { f.GetCalendar().GetRun().SetCount(18); }, true},
      {"context", [](TFarm& f) { f.GetContext().SetRegion(2); }, true},
      {"forecast", [](TFarm& f) { f.GetForecast().SetLocationID(3); }, true},
      {"contact", [](TFarm& f) { f.GetContacts().AddItem(); }, true},
      {"general", [](TFarm& f) { f.GetGeneral().SetTovvrelID("X"); }, true},
      {"plan", [](TFarm& f) { f.GetPlan()->SetScheduleIndex(3); }, true},
      {"include in reports", [](TFarm& f) { f.SetIncludeInReports(false); }, true},
      {"target", [](TFarm& f) { f.GetTarget().SetRangeAbove(f.GetCalendar().GetRun().GetStart1Code(), 150); }, true},
      {"saved by", [](TFarm& f) { f.SetSavedBy("6.4.5"); }, false},
      {"auto-run off", [](TFarm& f) { f.SetAutoRun(false); }, false},
      {"last file name", [](TFarm& f) { f.GetGeneral().SetLastUsedFileName("C:\\x.tvx"); }, false},
      {"remember file", [](TFarm& f) { f.GetGeneral().SetRememberFile(true); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFarm farm(nullptr);
    // The plan is made before the farm is marked as saved. Otherwise the case that edits the plan
    // would also create it, and the test could not tell which of the two unsaved the farm.
    farm.GetPlan();
    farm.SetSaved(true);
    c.change(farm);
    EXPECT_EQ(farm.GetSaved(), !c.unsaved);
  }
}

// Before a tagged write the farm refreshes the older pasture list and the target forgets what lies before its opening
// month, announcing nothing.
TEST_F(FarmTest, ATaggedSaveMarksNothingUnsaved) {
  TFarm farm(nullptr);
  farm.GetPastureTypes().AddItem();
  const int start = farm.GetCalendar().GetRun().GetStart1Code();
  // The run starts in July 2023, so this is May and the next line June. The save drops May and
  // keeps June, the opening month.
  farm.GetTarget().SetTargetCover(PrevMonthCode(PrevMonthCode(start)), 1700);
  farm.GetTarget().SetTargetCover(PrevMonthCode(start), 1800);
  farm.SetSaved(true);
  TMemoryStream stream;
  farm.WriteStream2(stream);
  EXPECT_TRUE(farm.GetSaved());
  // The older pasture list was empty and now has one entry, taken over from the pasture types
  // during the save.
  EXPECT_EQ(farm.GetPastures().GetCount(), 1);
  EXPECT_EQ(farm.GetTarget().GetTargetCover(PrevMonthCode(PrevMonthCode(start))), 0);
  EXPECT_EQ(farm.GetTarget().GetTargetCover(PrevMonthCode(start)), 1800);
}

TEST_F(FarmTest, ReadOnlyFarmReadsSavedAndItsPlansLocked) {
  TFarm farm(nullptr);
  farm.GetPlans().AddPlan();
  farm.GetPlans().AddPlan();
  // Read-only hides the unsaved state without wiping it: the farm reports itself as saved while
  // the switch is on and as unsaved again once it is off. The locks of its plans are covered in
  // the same way.
  farm.SetSaved(false);
  farm.SetReadOnly(true);
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(farm.GetPlans().GetPlan(0)->GetLocked());
  EXPECT_TRUE(farm.GetPlans().GetPlan(1)->GetLocked());
  farm.SetReadOnly(false);
  EXPECT_FALSE(farm.GetSaved());
  // This switch belongs to the class and reaches all farms at once. It has to be turned off at the
  // end, or the tests that run later in the same process would find their farms read-only.
  TFarm::SetReadOnlySession(true);
  EXPECT_TRUE(farm.GetReadOnly());
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(farm.GetPlans().GetPlan(1)->GetLocked());
  TFarm::SetReadOnlySession(false);
}

// The snapshots are taken at 0, 200 and 400 seconds. At the third one the limit of 300 seconds
// removes the record of the first edit and keeps that of the second, so undoing takes back the
// scenario but leaves the name.
TEST_F(FarmTest, SnapshotFirstPurgesRecordsOlderThanFiveMinutes) {
  TUndoLog log;
  SetUndoLog(&log);
  TFarm farm(nullptr);
  log.Add("Edit", "farm", "name");
  log.Ratify();
  farm.SaveSnapshot();
  farm.SetName("First");
  FClock.AdvanceSeconds(200);
  log.Add("Edit", "farm", "scenario");
  log.Ratify();
  farm.SaveSnapshot();
  farm.SetScenarioName("Wet");
  FClock.AdvanceSeconds(200);  // the first edit is now 400 s old, the second 200 s
  farm.SaveSnapshot();
  EXPECT_EQ(log.GetCount(), 1);
  farm.Undo(0);
  EXPECT_EQ(farm.GetName(), "First");  // its record was purged
  EXPECT_EQ(farm.GetScenarioName(), "");
  // The log lives on this function's stack while the pointer to it is shared, so it has to be
  // taken back before the function ends.
  SetUndoLog(nullptr);
}

TEST_F(FarmTest, SnapshotWithoutAnUndoLogPurgesTheFarmAlone) {
  TFarm farm(nullptr);
  farm.SaveSnapshot();
  farm.SetName("First");
  // One second past the limit is enough for the record to go; the name stays because nothing is
  // left to undo.
  FClock.AdvanceSeconds(301);
  farm.SaveSnapshot();
  farm.Undo(0);
  EXPECT_EQ(farm.GetName(), "First");
}

TEST_F(FarmTest, TaggedRoundTripRestoresEveryValue) {
  TFarm farm(nullptr);
  Populate(farm);
  TMemoryStream stream;
  farm.WriteStream2(stream);
  stream.SetPosition(0);
  // The file opens with its version word followed by a four-byte number, which is 0 for a farm
  // without padding.
  EXPECT_EQ(stream.ReadUInt16(), 8002);
  EXPECT_EQ(stream.ReadInt32(), 0);

  TFarm copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  // Nothing may be left over. A remainder would mean that the writer and the reader disagree about
  // the length of some record.
  EXPECT_EQ(stream.Remaining(), 0u);
  ExpectJSONValues(copy);
  // These values come through the tagged form but not through JSON, which is why the JSON test
  // leaves this helper out.
  ExpectTaggedOnlyValues(copy);
  ExpectTestFeeds(copy.GetFeeds(), TTestFeedForm::Tagged, kFirstPriceDay, kSecondPriceDay);
  ExpectUnitFeeding(copy);
  ExpectSharing(copy, true);
  ExpectMilkContracts(copy);
  ExpectPastureCurves(copy);
  ExpectExpensePlans(copy);
  EXPECT_FALSE(copy.GetLoading());
  // The stream version is shared by all readers and is changed while a file is read. It has to be
  // back at the program's own, or whatever is read next would be taken for the wrong layout.
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST_F(FarmTest, TaggedReadOfANamelessFarmTakesItsFileName) {
  TFarm farm(nullptr);
  farm.SetFileName("North.tvx");
  TMemoryStream stream;
  farm.WriteStream2(stream);
  TFarm copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  // Neither farm has a name, so the stored file name is used without its extension.
  EXPECT_EQ(copy.GetName(), "North");

  // GetSize has to foretell the length of the tagged form exactly, with and without padding. Each
  // unit of padding adds four bytes, so two add 8.
  EXPECT_EQ(stream.Size(), static_cast<size_t>(farm.GetSize()));
  const int unpadded = farm.GetSize();
  farm.SetPadding(2);
  EXPECT_EQ(farm.GetSize(), unpadded + 8);
  stream.Clear();
  farm.WriteStream2(stream);
  EXPECT_EQ(stream.Size(), static_cast<size_t>(farm.GetSize()));
  TFarm padded(nullptr);
  padded.SetPadding(2);
  // A temporary name goes before the file name: the stream still says "North.tvx", yet the farm
  // ends up as "Cloud copy".
  padded.SetTmpName("Cloud copy");
  stream.SetPosition(0);
  padded.ReadStream2(stream);
  EXPECT_EQ(padded.GetName(), "Cloud copy");
}

TEST_F(FarmTest, JSONRoundTripRestoresWhatJSONCarries) {
  TFarm farm(nullptr);
  Populate(farm);
  const std::string text = JSONOf(farm);
  // Writing JSON stamps the farm itself with the program's version, not only the text.
  EXPECT_EQ(farm.GetSavedBy(), GetVersionString());
  // The first list names keys that must not appear, the second those that must. The text is
  // searched as a whole, so a key from the first list counts as a failure wherever in the farm it
  // turns up.
  for (const char* key : {"\"milkContracts1\"", "\"birthSpreads\"", "\"contacts\"", "\"forecast\"",
                          "\"lastSelectedID\"", "\"settings\"", "\"accounts\"", "\"unlocked\"", "\"current\"",
                          "\"isActual\"", "\"isPlan\"", "\"sharing\"", "\"show\"", "\"tovvrelID\"", "\"priceIndex\""})
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  for (const char* key : {"\"savedBy\"", "\"name\": \"Hill Farm\"", "\"cal\"", "\"plan\": {", "\"saved\"",
                          "\"context\"", "\"showStockGroups\"", "\"general\"", "\"longTerm\"", "\"notes\"",
                          "\"utilisations\"", "\"overseer\"", "\"taxYears\"", "\"exclusions\"", "\"feeds\"",
                          "\"dairyShares1\"", "\"pastureCurves\""})
    EXPECT_NE(text.find(key), std::string::npos) << key;

  TFarm copy(nullptr);
  TMemoryStream stream(text);
  copy.ReadJSON(stream);
  ExpectJSONValues(copy);
  ExpectTestFeeds(copy.GetFeeds(), TTestFeedForm::JSON, kFirstPriceDay, kSecondPriceDay);
  ExpectUnitFeeding(copy);
  // The schemes are in the text but the plan's pointer is not, so the plan has to come back
  // without a scheme.
  ExpectSharing(copy, false);
  ExpectPastureCurves(copy);
  ExpectExpensePlans(copy);
  EXPECT_EQ(copy.GetMilkContracts().GetCount(), 0);
  // JSON carries no settings at all, and the copy is left with all four switches off. The tagged
  // read differs: there the switches missing from the file come back on.
  EXPECT_EQ(StoredSettings(copy), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(copy.GetContacts().GetCount(), 0);
  EXPECT_EQ(copy.GetBirthSpreads().GetCount(), 0);
  EXPECT_FALSE(copy.GetLoading());
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST_F(FarmTest, JSONWritesTheFarmNameEvenWhenEmpty) {
  TFarm farm(nullptr);
  const std::string text = JSONOf(farm);
  // An empty value could have been left out, but the name is written regardless.
  EXPECT_NE(text.find("\"name\": \"\""), std::string::npos);
  EXPECT_EQ(farm.GetPlans().GetCount(), 1);  // the plan list writes a plan
}

TEST_F(FarmTest, JSONOfATwoPlanFarmReadsBackWithOnePlan) {
  TFarm farm(nullptr);
  // JSON holds a single plan object under "plan" where the farm has a list, so the second plan is
  // lost and the first one is read back.
  farm.GetPlans().AddPlan()->SetName("Plan");
  farm.GetPlans().AddPlan()->SetName("Actual");
  TFarm copy(nullptr);
  TMemoryStream stream(JSONOf(farm));
  copy.ReadJSON(stream);
  ASSERT_EQ(copy.GetPlans().GetCount(), 1);
  EXPECT_EQ(copy.GetPlan()->GetName(), "Plan");
}

TEST_F(FarmTest, JSONReadStillTakesAForecast) {
  // The writer leaves the forecast out, but the reader goes by the key it finds, so a text that
  // contains one still fills it.
  TFarm farm(nullptr);
  TMemoryStream stream(
      std::string("{\r\n  \"name\": \"Hill\",\r\n  \"forecast\": {\r\n    \"locationID\": 55\r\n  }\r\n}\r\n"));
  farm.ReadJSON(stream);
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetForecast().GetLocationID(), 55);
}

TEST_F(FarmTest, XMLExportHoldsEveryChild) {
  TFarm farm(nullptr);
  Populate(farm);
  farm_import_records::Fill(farm);
  // Set by hand so that the expected text does not depend on the version of the program running
  // the test.
  farm.SetSavedBy("8.0.2.11");
  // Identities are made at random: fixed ones keep the text the same.
  TFarmletData& farmlets = farm.GetPlan()->GetFarmlets();
  // Each kind of record gets numbers of its own, such as 1 and 2 for the farmlets, 10 and up for
  // price sets and 30 and up for tax years. An identity in the wrong place can be recognised in
  // the text by its number.
  farmlets.GetWholeFarm().GetLifetimeID()->GetGUID()->SetAsString("00000000-0000-0000-0000-000000000001");
  farmlets.GetUnit(0)->GetLifetimeID()->GetGUID()->SetAsString("00000000-0000-0000-0000-000000000002");
  farm.GetContracts().GetByAge().GetContract(0)->GetLifetimeID().GetGUID()->SetAsString(
      "00000000-0000-0000-0000-000000000020");
  // One digit is added to eleven, so the last group has its twelve digits only while the index
  // stays below 10. A longer list would need a shorter prefix.
  for (int i = 0; i < farm.GetSchedules().GetCount(); ++i)
    farm.GetSchedules().GetPrice(i)->GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-00000000001" +
                                                                          std::to_string(i));
  for (int i = 0; i < farm.GetTaxYears().GetCount(); ++i)
    farm.GetTaxYears().GetYear(i)->GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-00000000003" +
                                                                        std::to_string(i));
  plan_land::Fill(*farm.GetPlan());
  plan_mob_systems::Fill(*farm.GetPlan());
  plan_supplements::Fill(*farm.GetPlan());
  plan_accounts::Fill(*farm.GetPlan());
  plan_enterprises::FixIdentities(*farm.GetPlan());
  for (int i = 0; i < farm.GetPastureTypes().GetCount(); ++i)
    farm.GetPastureTypes().GetPastureType(i)->GetLifetimeID().GetGUID()->SetAsString(
        "00000000-0000-0000-0000-00000000004" + std::to_string(i));
  // The older pasture list is filled from the types only now, after their identities have been
  // replaced by the steady ones above.
  farm.GetPastureTypes().CopyTo(farm.GetPastures());
  for (int i = 0; i < farm.GetExpensePlans().GetCount(); ++i) {
    const TExpensePlan& plan = *farm.GetExpensePlans().GetPlan(i);
    plan.GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-00000000005" + std::to_string(i));
    // The number is built from both indexes: the first year of plan 0 ends in 610, that of plan 1
    // in 620. The steps of ten keep the years of different plans apart for up to ten years each.
    for (int y = 0; y < plan.GetYears().GetCount(); ++y)
      plan.GetYears().GetYear(y)->GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-0000000006" +
                                                                         std::to_string(10 + 10 * i + y));
  }
  TMemoryStream stream;
  farm.WriteXML(stream, "Farm", "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  // The whole text is compared with a stored file, so any change in the order, names or formatting
  // of the export shows up here.
  ExpectGolden(stream.AsString(), "model/core/farm.xml");
}

TEST_F(FarmTest, LegacyRoundTripOf7011) {
  TFarm farm(nullptr);
  Populate(farm);
  farm.SetSavedBy("7.0.11");
  TMemoryStream stream;
  farm.WriteStream(stream);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadUInt16(), 7011);
  // The length is passed explicitly because the text has a zero byte after each letter and would
  // otherwise end at the first of them.
  EXPECT_EQ(stream.ReadString(12), std::string("\xA9\0T\0O\0V\0R\0E\0", 12));
  EXPECT_EQ(stream.ReadInt32(), 0);

  TFarm copy(nullptr);
  // The reading farm gets a different file name beforehand. The stored one has to replace it, and
  // since the farm has a stored name, neither file name may be used for the name.
  copy.SetFileName("North Jul05.tvx");
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Hill Farm");  // carried by the general settings
  EXPECT_TRUE(copy.GetLongTerm());
  EXPECT_EQ(copy.GetGeneral().GetTovvrelID(), "TV-9");
  EXPECT_EQ(copy.GetScenarioName(), "Dry year");
  EXPECT_EQ(copy.GetSavedBy(), "7.0.11");
  EXPECT_EQ(copy.GetFarmClass(), 4);
  EXPECT_EQ(copy.GetPriceRegion(), 1);
  EXPECT_TRUE(copy.GetHideMinCover());
  EXPECT_EQ(copy.GetTerrain(), 2);
  EXPECT_EQ(copy.GetDairyRegion(), 3);
  EXPECT_EQ(copy.GetFileName(), "Hill.tvx");
  EXPECT_EQ(copy.GetFileNameWithPath(), "C:\\Farms\\Hill.tvx");
  EXPECT_EQ(copy.GetCalendar().GetRun().GetStart1Code(), 202401);
  EXPECT_EQ(copy.GetCalendar().GetRun().GetCount(), 24);
  EXPECT_EQ(copy.GetCorp().GetFarmID(), 77);
  EXPECT_EQ(copy.GetForecast().GetLocationID(), 4321);
  ASSERT_EQ(copy.GetContacts().GetCount(), 1);
  EXPECT_EQ(copy.GetContacts().GetContact(0)->GetFirstName(), "Ann");
  ASSERT_EQ(copy.GetPlans().GetCount(), 1);
  EXPECT_EQ(copy.GetPlan()->GetName(), "Farm");
  EXPECT_EQ(copy.GetPlan()->GetCapValMethod(), cmZero);
  EXPECT_EQ(copy.GetPlan()->GetCapValMonthCode(), 202405);
  EXPECT_TRUE(copy.GetPlan()->GetLocked());
  ExpectDressingOut(copy, false);
  ExpectLandRecords(copy);
  ExpectStockRecords(copy);
  ExpectEnterprises(copy);
  ExpectTestFeeds(copy.GetFeeds(), TTestFeedForm::Legacy, kFirstPriceDay, kSecondPriceDay);
  ExpectExpensePlans(copy);
  // A legacy read turns every switch on; this plan does not fix substitution, so FixedMD stays on.
  EXPECT_EQ(StoredSettings(copy), (std::vector<bool>{true, true, true, true}));
  // Not in the legacy layout: the context, the show switches, the last selection, the calving spreads, the pasture
  // curves, the sharing schemes (the default alone, which the plan's pointer does not reach).
  EXPECT_EQ(copy.GetBirthSpreads().GetCount(), 0);
  EXPECT_EQ(copy.GetPastureCurves().GetCount(), 0);
  ASSERT_EQ(copy.GetDairyShares().GetCount(), 1);
  EXPECT_EQ(copy.GetDairyShares().GetShare(0)->GetName(), "No Sharing");
  // The plan was pointing at the second scheme, which this layout does not hold. The pointer has
  // to end as null and not slip to the default scheme.
  EXPECT_EQ(copy.GetPlan()->GetSharing(), nullptr);
  EXPECT_EQ(copy.GetMilkContracts().GetCount(), 0);
  EXPECT_EQ(copy.GetContext().GetRegion(), 0);
  EXPECT_FALSE(copy.GetShowSpecies());
  EXPECT_EQ(copy.GetLastSelectedID(), "");
  EXPECT_FALSE(copy.GetLoading());
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

TEST_F(FarmTest, LegacyReaderRefusesOtherProductsAndNewerVersions) {
  // The cases sit at the borders between the messages: 3999 and 4000 differ by one, and 8003 is
  // one above the version this program writes.
  const struct {
    uint16_t version;
    std::string message;
  } kCases[] = {
      {3999,
       "This file cannot be opened as it was created by Parvolin 3 or earlier. (You can use Parvolin 4 to convert it "
       "into a useable format.)"},
      {4000, PredecessorFileMessage()},
      {5000, "This file cannot be opened as it was created by an early pre-release version of Parvolin 5."},
      {5069, "This file cannot be opened as it was created by an early pre-release version of Parvolin 5."},
      {8003,
       "You will need to upgrade to a newer version in order to open this file - try \"Check for Updates\" in the "
       "Help menu."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TFarm farm(nullptr);
    // Zero bytes follow the version so that the stream does not simply run out. The refusal
    // therefore has to come from the version, and the exact message confirms it.
    TMemoryStream stream = TLegacyBytes().Word(c.version).Zeros(64).Stream();
    try {
      farm.ReadStream(stream);
      ADD_FAILURE() << "not refused";
    } catch (const TReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // A read that throws must clean up as well: the farm may not stay in its loading state, and
    // the shared stream version has to be the program's again.
    EXPECT_FALSE(farm.GetLoading());
    EXPECT_EQ(GetStreamVersion(), ProgramVersion);
  }
}

TEST_F(FarmTest, LegacyReaderSkipsThePadding) {
  TFarm farm(nullptr);
  Populate(farm);
  farm.SetPadding(3);
  TMemoryStream stream;
  farm.WriteStream(stream);
  TFarm copy(nullptr);
  // The reading farm is given the same padding as the writing one; the name check would fail if
  // the two disagreed about where the records start.
  copy.SetPadding(3);
  copy.SetTmpName("Padded");
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  // The stored name wins over the temporary one. The second half repeats the read with a farm that
  // has no name, and there the temporary name is used.
  EXPECT_EQ(copy.GetName(), "Hill Farm");

  TFarm nameless(nullptr);
  nameless.SetPadding(3);
  stream.Clear();
  nameless.WriteStream(stream);
  TFarm padded(nullptr);
  padded.SetPadding(3);
  padded.SetTmpName("Padded");
  stream.SetPosition(0);
  padded.ReadStream(stream);
  EXPECT_EQ(padded.GetName(), "Padded");
}

TEST_F(FarmTest, OlderSaveLayoutsLeaveOutTheNewerRecords) {
  TFarm farm(nullptr);
  Populate(farm);
  TMemoryStream full;
  farm.WriteStream(full);
  TMemoryStream layout646;
  {
    // The guard switches the layout for as long as it exists, so the braces matter: without them
    // the older layout would still be on for the next write.
    TLegacyLayoutGuard layout(false, false, true);
    farm.WriteStream(layout646);
  }
  TMemoryStream layout6371;
  {
    TLegacyLayoutGuard layout(true, true, true);
    farm.WriteStream(layout6371);
  }
  // The parts are written one by one to learn their lengths. Enterprises and expenses are written
  // once per layout, because their own length depends on it.
  TMemoryStream forecast, corp, scenario, spreads, schemes, milk, expensePlans, expenseYears, enterprises,
      enterprises646, enterprises6371;
  farm.GetPlan()->GetEnterprises().WriteStream(enterprises);
  {
    TLegacyLayoutGuard layout(false, false, true);
    farm.GetPlan()->GetEnterprises().WriteStream(enterprises646);
  }
  {
    TLegacyLayoutGuard layout(true, true, true);
    farm.GetPlan()->GetEnterprises().WriteStream(enterprises6371);
  }
  farm.GetExpensePlans().WriteStream(expensePlans);
  {
    // Under this layout the expense plan list writes something else: only the years of the first
    // plan, in their older form.
    TLegacyLayoutGuard layout(true, true, true);
    farm.GetExpensePlans().WriteStream(expenseYears);
  }
  farm.GetForecast().WriteStream(forecast);
  farm.GetCorp().WriteStream(corp);
  farm.GetBirthSpreads().WriteStream(spreads);
  farm.GetDairyShares().WriteStream(schemes);
  farm.GetMilkContracts().WriteStream(milk);
  // The 6.4.6 layout holds no expense plans, no cloud link and no import record (41 bytes when empty), and its mobs
  // leave out what came after it; the 6.3.71 layout holds the first plan's years in their older form.
  EXPECT_LT(enterprises646.Size(), enterprises.Size());
  // The sizes are compared through sums and differences of the parts, so the test does not depend
  // on how long Populate makes each record. A part that is wrongly kept or dropped shows as a
  // difference of its own length.
  EXPECT_EQ(layout646.Size(),
            full.Size() - forecast.Size() - expensePlans.Size() - 41 - enterprises.Size() + enterprises646.Size());
  // The plan's record drops its month code (4 bytes) in the 6.3.71 layout too and gains its pastoral blocks' actual
  // end covers (an empty series, 4 bytes), the local prices drop their crutching costs (12 bytes); the calving spreads
  // come in, right after the dressing-out table, the sharing schemes right after the profiles and the milk contracts
  // right after the tax years; the enterprises and mobs take their older forms.
  EXPECT_EQ(layout6371.Size(), layout646.Size() - corp.Size() - (4 + 8) - 4 + 4 - 12 + spreads.Size() +
                                   schemes.Size() + milk.Size() + expenseYears.Size() + enterprises6371.Size() -
                                   enterprises646.Size());
  TMemoryStream dressingOut, profiles, general, years, exclusions;
  farm.GetDressingOut().WriteStream(dressingOut);
  farm.GetUtilisations().WriteStream(profiles);
  farm.GetGeneral().WriteStream(general);
  farm.GetTaxYears().WriteStream(years);
  farm.GetExclusions().WriteStream(exclusions);
  // Joining the parts and searching for the result tests their order as well as their presence,
  // since they have to stand next to each other.
  EXPECT_NE(full.AsString().find(profiles.AsString() + expensePlans.AsString() + general.AsString()),
            std::string::npos);
  const std::string text = layout6371.AsString();
  const std::string tail = dressingOut.AsString() + spreads.AsString();
  EXPECT_NE(text.find(tail), std::string::npos);
  EXPECT_NE(text.find(profiles.AsString() + expenseYears.AsString() + schemes.AsString() + general.AsString()),
            std::string::npos);
  EXPECT_NE(text.find(years.AsString() + milk.AsString() + exclusions.AsString()), std::string::npos);
  // The current layout must hold neither the sharing schemes nor the milk contracts. The size
  // check above could miss that if two errors cancelled out.
  EXPECT_EQ(full.AsString().find(schemes.AsString()), std::string::npos);
  EXPECT_EQ(full.AsString().find(milk.AsString()), std::string::npos);

  // Read back as a file of 6.3.71.
  std::string file = text;
  // The first two bytes are the version, low byte first: 6371 becomes E3 18 in hexadecimal.
  // Overwriting them makes the reader treat the file as one of 6.3.71, in line with the layout it
  // was written in.
  file[0] = static_cast<char>(6371 & 0xFF);
  file[1] = static_cast<char>(6371 >> 8);
  TFarm copy(nullptr);
  TMemoryStream stream(file);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ExpectSharing(copy, true);
  ExpectEnterprises(copy);
  EXPECT_EQ(copy.GetMilkContracts().GetCount(), 0);
  // The years become a plan "Expenses" after the eight benchmark plans, repriced from the local prices.
  const TExpensePlanList& plans = copy.GetExpensePlans();
  // Eight benchmark plans and the converted one make nine, which puts the converted plan at index
  // 8.
  ASSERT_EQ(plans.GetCount(), 9);
  EXPECT_EQ(plans.GetPlan(0)->GetName(), "NI Intensive Finishing");
  const TExpensePlan& converted = *plans.GetPlan(8);
  EXPECT_EQ(converted.GetName(), "Expenses");
  ASSERT_EQ(converted.GetYears().GetCount(), 1);
  EXPECT_FLOAT_EQ(converted.GetYears().GetYear(0)->GetField(ecFuel).GetValue(), 21.5f);
  // Only the fuel came from the stored expense year. The health figure is the 13.5 that Populate
  // put in the farm's local prices, which shows that the repricing took place.
  EXPECT_FLOAT_EQ(converted.GetYears().GetYear(0)->GetModel().GetHealth().GetByIndex(12), 13.5f);
}

// The sharing schemes of older files: at the first place from 6337 to 6404; otherwise the default scheme, over which
// files of 6321 to 6336 read theirs at a later place. The plan points at one from 6337 on.
TEST_F(FarmTest, LegacyReaderPlacesTheSharingSchemes) {
  // Builds two schemes in the layout of the given version: 43 values each after 6336, 21 up to
  // then. The second value is 40 and the others 0, so a reader that starts one value too early or
  // too late does not find 40 for the calf income.
  const auto schemes = [](uint16_t AVersion) {
    TLegacyBytes bytes;
    bytes.Int(2);
    for (const char* name : {"Stored", "Second"}) {
      bytes.Text(name);
      for (int i = 0; i < (AVersion > 6336 ? 43 : 21); ++i) bytes.Single(i == 1 ? 40.0f : 0.0f);
      bytes.Bool(false);
    }
    return bytes.Stream().AsString();
  };
  const struct {
    uint16_t version;
    bool holds;
  } kCases[] = {{6320, false}, {6321, true}, {6336, true}, {6337, true}, {6345, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TFarm farm(nullptr);
    // The sharing number 1 is passed for each version, but OldFarmStream writes it only after
    // 6336. That is why the older files expect a plan without a scheme.
    TMemoryStream s = OldFarmStream(c.version, c.holds ? schemes(c.version) : std::string(), std::string(), 1);
    farm.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    TDairyShareList& shares = farm.GetDairyShares();
    if (!c.holds) {
      ASSERT_EQ(shares.GetCount(), 1);
      EXPECT_EQ(shares.GetShare(0)->GetName(), "No Sharing");
      continue;
    }
    // Two and not three: the stored schemes take the place of the default one instead of being
    // added to it.
    ASSERT_EQ(shares.GetCount(), 2);
    EXPECT_EQ(shares.GetShare(0)->GetName(), "Stored");
    EXPECT_EQ(shares.GetShare(0)->GetItem(siCalfIncome).GetMilker(), 40);
    EXPECT_EQ(shares.GetShare(1)->GetName(), "Second");
    EXPECT_EQ(farm.GetPlan()->GetSharing(), c.version > 6336 ? shares.GetShare(1) : nullptr);
  }
}

TEST_F(FarmTest, LegacyReaderFollowsTheVersion) {
  TMemoryStream cal;
  TCalendar(nullptr).WriteStream(cal);
  // General settings that name the farm "Stored", as the record of these versions is laid out.
  TMemoryStream general;
  {
    // A whole farm is made just to get general settings that carry a name. The name "Stored" then
    // has to lose against the file name, as the last checks show.
    TFarm named(nullptr);
    named.SetName("Stored");
    named.GetGeneral().WriteStream(general);
  }
  // The plan list with one plan of the version's layout.
  const auto plans = [](bool AWithFutureExpansion) {
    TLegacyBytes bytes;
    bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(6300));
    bytes.Int(0).Int(0).Int(0).Int(0).Int(0);  // no older covers, enterprises, supplements or exceptions
    // The three extra numbers belong to the newer of the two layouts only; the 6300 plan ends
    // before them.
    if (AWithFutureExpansion) bytes.Int(0).Int(0).Int(0);  // no accounts, the spare integers
    return bytes.Stream();
  };
  // 6300: the price region follows the farm class; no file code, reserved word or contacts yet; no notes; no price
  // sets (an empty list) and no local prices of the farm.
  // The dressing-out table between the general settings and the plans: eight items before 6333.
  TDressingOut table(nullptr);
  // A value away from the default in one of the eight items shows that the table was read item by
  // item and from the right place.
  table.GetStag().SetPct(6, 61);
  TMemoryStream dressingOut;
  for (int i = 0; i < TDressingOut::kItems; ++i) table.GetItemByIndex(i).WriteStream(dressingOut);
  TMemoryStream oldSet;
  {
    // The older price set is written while the stream version is set to 6300; the guard puts the
    // version back at the end of the block, before the files are read.
    TStreamVersionGuard version(6300);
    TFarm scratch(nullptr);
    oldSet = OldPriceSetRecord(6300, scratch, false);
  }
  TLegacyBytes v6300;
  // No pastures, one price set, no feeds (their count and the default feed).
  v6300.Word(6300).Append(cal).Int(6).Zeros(4 * 4).Append(general).Int(0).Int(1).Append(oldSet).Int(0).Int(0);
  v6300.Append(dressingOut);
  v6300.Append(plans(false)).Zeros(3 * 4).Int(0);  // an empty target, no notes
  // 6306: file code and reserved word, the price region stored, contacts and the switches after the plans.
  TLegacyBytes v6306;
  v6306.Word(6306).Int(0).Int(0).Zeros(4).Append(cal).Int(6).Int(0).Zeros(6 * 4).Append(general).Int(0).Int(0);
  v6306.Int(0).Int(0).Append(dressingOut);
  v6306.Append(plans(true)).Zeros(3 * 4).Int(0).Zeros(LocalPricesSize(6306));  // an empty target, no notes
  TMemoryStream noExclusions;
  TExclusions(nullptr).WriteStream(noExclusions);
  v6306.Append(noExclusions);  // from 6304
  // The first three parts are the empty contact list, the dairy region 2 and the switch for the
  // minimum cover. The 6306 case expects the last two back, while a 6300 file holds neither.
  v6306.Int(0).Byte(2).Bool(true).Zeros(2).Int(0);
  const struct {
    const char* name;
    TLegacyBytes bytes;
    int32_t wantRegion;
    bool wantHideMinCover;
    uint8_t wantDairyRegion;
  } kCases[] = {{"6300", v6300, 1, false, 0}, {"6306", v6306, 0, true, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFarm farm(nullptr);
    farm.SetFileName("Dale.tvx");
    // Set before reading on purpose. These files have no terrain, so the reader has to reset it to
    // 0 and not leave the 5 standing.
    farm.SetTerrain(5);
    TMemoryStream stream = c.bytes.Stream();
    farm.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(farm.GetFarmClass(), 6);
    EXPECT_EQ(farm.GetPriceRegion(), c.wantRegion);
    EXPECT_EQ(farm.GetHideMinCover(), c.wantHideMinCover);
    EXPECT_EQ(farm.GetDairyRegion(), c.wantDairyRegion);
    EXPECT_EQ(farm.GetTerrain(), 0);
    EXPECT_EQ(farm.GetName(), "Dale");  // files up to 6306 are named after their file, whatever the record held
    EXPECT_EQ(farm.GetFileName(), "Dale.tvx");
    ASSERT_EQ(farm.GetPlans().GetCount(), 1);
    // The record calls its plan "P", but the plan is given the name "Farm" on reading. Its month
    // code is not in the file either and comes out as June 2024, the end of the run.
    EXPECT_EQ(farm.GetPlan()->GetName(), "Farm");
    EXPECT_EQ(farm.GetPlan()->GetCapValMonthCode(), 202406);
    EXPECT_EQ(farm.GetDressingOut().GetStag().GetPct(6), 61);
    ASSERT_EQ(farm.GetUtilisations().GetCount(), 2);  // the defaults: these files hold no profiles
    EXPECT_EQ(farm.GetUtilisations().GetUtilisation(1)->GetName(), "Dairy Default");
    EXPECT_EQ(farm.GetContracts().GetByAge().GetCount(), 0);
    // Before 6302 the farm takes the local prices of its first price set, which then keeps none of its own.
    EXPECT_EQ(farm.GetPrices().GetWoolPrice(3, 3), c.wantRegion == 1 ? 12.0f : 0.0f);
    for (int i = 0; i < farm.GetSchedules().GetCount(); ++i)
      EXPECT_EQ(farm.GetSchedules().GetPrice(i)->GetLocalPrices(), nullptr);
  }
}

// Profiles are stored from 6336 on (older files get the two defaults), notes from 6126 on (older files have none).
TEST_F(FarmTest, LegacyReaderGatesTheProfilesAndTheNotes) {
  // Each pair straddles one limit: 6125 and 6126 for the notes, 6335 and 6336 for the profiles.
  const struct {
    uint16_t version;
    const char* wantProfile;
    int wantNotes;
  } kCases[] = {{6125, "100%", 0}, {6126, "100%", 1}, {6335, "100%", 1}, {6336, "Mine", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TFarm farm(nullptr);
    // The farm is filled before the read, so the counts below also show that old contents are
    // thrown away. Without this, a reader that only adds to the lists would pass.
    static_cast<TNote*>(farm.GetNotes().AddItem())->SetContent("before");
    farm.GetUtilisations().AddItem();
    farm.GetContracts().AddDefaultContracts();
    TMemoryStream s = OldFarmStream(c.version);
    farm.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(farm.GetContracts().GetByMonth().GetCount(), 0);  // emptied before 6300, else read
    EXPECT_EQ(farm.GetUtilisations().GetUtilisation(0)->GetName(), c.wantProfile);
    // A stored list replaces the defaults, so 6336 leaves just the one profile from the file,
    // while older files get the two default ones.
    EXPECT_EQ(farm.GetUtilisations().GetCount(), c.version >= 6336 ? 1 : 2);
    ASSERT_EQ(farm.GetNotes().GetCount(), c.wantNotes);
    if (c.wantNotes > 0) {
      EXPECT_EQ(farm.GetNotes().LastNote(), "Rain");
      EXPECT_EQ(farm.GetNotes().LastHdr(), "Ann");
      EXPECT_EQ(farm.GetNotes().LastDateUTC13(), 45000.25);
    }
  }
  // The profile's months, January first.
  TFarm farm(nullptr);
  TMemoryStream s = OldFarmStream(6336);
  farm.ReadStream(s);
  EXPECT_EQ(farm.GetUtilisations().GetUtilisation(0)->GetByMonth(1), 51);
  EXPECT_EQ(farm.GetUtilisations().GetUtilisation(0)->GetByMonth(12), 62);
}

// Files of 6325 to 6353 hold milk price seasons without contracts, which the read organises into contracts and
// then drops, as it drops the milk contracts of every file up to 6404.
TEST_F(FarmTest, LegacyReaderPassesOverTheMilkSeasonsOfOlderFiles) {
  const auto seasons = [](uint16_t AVersion) {
    // The number of values in a month grew with the versions: 3 up to 6326, 4 in 6327, and 5 from
    // 6328 on. The two series of a season have 16 and 2 entries, so a 6325 file holds 48 and 6
    // values.
    const int values = AVersion > 6327 ? 5 : (AVersion > 6326 ? 4 : 3);
    TLegacyBytes bytes;
    bytes.Int(1);
    if (AVersion >= 6345) bytes.Byte(0);
    bytes.Text("Fonterra 2007-08");
    for (const int count : {16, 2}) {
      bytes.Int(count);
      // The third value of each entry is 5 and the rest 0, whatever the number of values, so the
      // same column is filled in all the layouts.
      for (int m = 0; m < count * values; ++m) bytes.Single(m % values == 2 ? 5.0f : 0.0f);
    }
    if (AVersion > 6326) bytes.Single(2.7f);
    if (AVersion >= 6344) bytes.Single(0.034f);
    if (AVersion > 6327) bytes.Single(0.36f);
    if (AVersion >= 6329) bytes.Int(2007).Bool(false);
    return bytes.Stream().AsString();
  };
  // 6324 is the last version without milk prices and 6325 the first with them; 6345 has all the
  // extra fields the builder above knows, including the leading byte.
  for (const uint16_t version : {uint16_t{6324}, uint16_t{6325}, uint16_t{6345}}) {
    SCOPED_TRACE(version);
    TFarm farm(nullptr);
    // Default contracts are added beforehand, so a count of 0 afterwards proves that the list was
    // emptied and not just left alone.
    farm.GetMilkContracts().AddDefaultContracts();
    TMemoryStream s = OldFarmStream(version, std::string(), version >= 6325 ? seasons(version) : std::string());
    farm.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(farm.GetMilkContracts().GetCount(), 0);
    EXPECT_EQ(farm.GetNotes().LastNote(), "Rain");
  }
}

// The calving spreads are read from streams of versions 6313 to 6404, between the dressing-out table and the plans;
// the milk contracts of 6354 to 6404 after the tax years.
TEST_F(FarmTest, LegacyReaderGatesTheCalvingSpreads) {
  TMemoryStream cal, general, spreads, corp;
  TCalendar(nullptr).WriteStream(cal);
  TGeneral(nullptr).WriteStream(general);
  TCorpFarm(nullptr).WriteStream(corp);
  {
    TFarm source(nullptr);
    source.GetBirthSpreads().AddDefaultSpread();
    source.GetBirthSpreads().WriteStream(spreads);
  }
  TMemoryStream milk;
  {
    TFarm source(nullptr);
    source.GetMilkContracts().AddDefaultContracts();
    source.GetMilkContracts().WriteStream(milk);
  }
  // Does the work of OldFarmStream for versions it does not reach: this one goes beyond 6404 and
  // can put calving spreads into the file. The caller decides whether the spreads are there.
  const auto stream = [&](uint16_t AVersion, bool AWithSpreads) {
    TMemoryStream dressingOut, plans;
    TDressingOut table(nullptr);
    if (AVersion >= 6333) {
      table.WriteStream(dressingOut);
    } else {
      for (int i = 0; i < TDressingOut::kItems; ++i) table.GetItemByIndex(i).WriteStream(dressingOut);
    }
    TLegacyBytes bytes;
    bytes.Word(AVersion).Zeros(12).Int(0).Int(0);
    if (AVersion >= 6338) bytes.Text("6.4.4");
    bytes.Zeros(4).Append(cal).Int(6).Int(0).Zeros(6 * 4);
    if (AVersion >= 6336) bytes.Int(0);
    // 6405 and 6406 lie in the gap of this condition, so the 6405 file has no expense years; by
    // the next line it has no sharing schemes either.
    if ((AVersion >= 6337 && AVersion <= 6404) || AVersion > 6406) bytes.Int(0);  // no expense years
    if (AVersion >= 6337 && AVersion <= 6404) bytes.Int(0);  // no sharing schemes
    bytes.Append(general).Int(0).Int(0).Int(0).Int(0).Append(dressingOut);  // no pastures, price sets or feeds
    if (AWithSpreads && AVersion > 6313) bytes.Append(spreads);
    if (AWithSpreads && AVersion <= 6313) {
      // The spreads of these files hold 24 weekly values each.
      bytes.Int(1).Text("Default");
      // Ten weeks of 10 per cent make up the whole 100, and the remaining 14 weeks are zero. The
      // reader has to report ten weeks and not 24.
      for (int w = 0; w < 24; ++w) bytes.Single(w < 10 ? 10.0f : 0.0f);
      bytes.Bool(false);
    }
    // After 6361 the plans come from the list's own writer, where the older files need theirs
    // spelled out by hand.
    if (AVersion > 6361) {
      TFarm scratch(nullptr);
      scratch.GetPlans().WriteStream(plans);
      bytes.Append(plans);
    } else {
      bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
      // No older covers, enterprises, supplements, exceptions or accounts.
      bytes.Int(0).Int(0).Int(0).Int(0).Int(0).Byte(1).Int(0).Int(0).Int(0);
    }
    TMemoryStream noExclusions;
    TExclusions(nullptr).WriteStream(noExclusions);
    bytes.Zeros(3 * 4);  // an empty target
    bytes.Int(0).Zeros(LocalPricesSize(AVersion)).Int(0);  // no notes, no tax years
    // The milk contracts stand between the tax years and the exclusions and have to be read over
    // to reach what follows, even though the farm does not keep them.
    if (AVersion >= 6354 && AVersion <= 6404) bytes.Append(milk);
    bytes.Append(noExclusions);
    bytes.Int(0).Byte(0).Bool(false).Zeros(2).Int(0);
    if (AVersion >= 6344) bytes.Byte(0);
    if (AVersion >= 6350) bytes.Text("").Text("");
    if (AVersion >= 6372) bytes.Text("");
    if (AVersion >= 6378) bytes.Append(corp);
    return bytes.Stream();
  };
  const struct {
    uint16_t version;
    bool holds;
  } kCases[] = {{6312, false}, {6313, true}, {6404, true}, {6405, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TFarm farm(nullptr);
    TMemoryStream s = stream(c.version, c.holds);
    farm.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(farm.GetBirthSpreads().GetCount(), c.holds ? 1 : 0);
    // Files up to 6404 hold milk contracts, which the read drops.
    EXPECT_EQ(farm.GetMilkContracts().GetCount(), 0);
    if (c.holds) {
      EXPECT_EQ(farm.GetBirthSpreads().GetBirthSpread(0)->GetWeeks(), 10);
    }
  }
}

namespace {

// A farm whose stored cloud link monitors keeps the automatic price set first after every read.
TEST_F(FarmTest, AMonitoredFarmKeepsTheAutomaticPriceSetFirst) {
  // The same farm is tried with monitoring off and on. The automatic set is not stored by
  // Populate; it is put in front when the read finds the link monitoring, which turns two sets
  // into three and moves "Schedule" to the second place.
  for (bool monitored : {false, true}) {
    SCOPED_TRACE(monitored);
    TFarm farm(nullptr);
    Populate(farm);
    farm.GetCloud().SetIsMonitoring(monitored);
    TMemoryStream tagged, json;
    farm.WriteStream2(tagged);
    farm.WriteJSON(json, "", "", "", "");
    for (TMemoryStream* stream : {&tagged, &json}) {
      // After writing, the stream stands at its end, so it has to be rewound before it can be
      // read.
      stream->SetPosition(0);
      TFarm copy(nullptr);
      if (stream == &tagged)
        copy.ReadStream2(*stream);
      else
        copy.ReadJSON(*stream);
      const TPriceList& schedules = copy.GetSchedules();
      ASSERT_EQ(schedules.GetCount(), monitored ? 3 : 2);
      EXPECT_EQ(schedules.GetPrice(0)->GetName(), monitored ? "Auto-Prices" : "Schedule");
      EXPECT_EQ(schedules.GetPrice(0)->GetAuto(), monitored);
    }
  }
}

// Objects of the farm ask it whether its stored cloud link is monitoring.
TEST_F(FarmTest, ObjectsAskTheFarmWhetherItsCloudLinkMonitors) {
  TFarm farm(nullptr);
  // Held as a plain farm object to show that the question is answered through the farm and not by
  // the plan itself. An object without a farm has nobody to ask and answers no.
  const TFarmObject& plan = *farm.GetPlan();
  EXPECT_FALSE(farm.GetCloudMonitoring());
  EXPECT_FALSE(plan.GetCloudMonitoring());
  farm.GetCloud().SetIsMonitoring(true);
  EXPECT_TRUE(farm.GetCloudMonitoring());
  EXPECT_TRUE(plan.GetCloudMonitoring());
  EXPECT_FALSE(TFarmObject(nullptr).GetCloudMonitoring());
}

TEST_F(FarmTest, PriceSlotsAreChildrenAndTheirChangesUnsaveTheFarm) {
  TFarm farm(nullptr);
  EXPECT_EQ(farm.GetChildByName("prices"), &farm.GetPrices());
  EXPECT_EQ(farm.GetChildByName("schedules"), &farm.GetSchedules());
  farm.SetSaved(true);
  // The prices are an object of their own, so the change has to travel up to the farm before the
  // farm can count as unsaved.
  farm.GetPrices().SetNPriceNotUsed(2);
  EXPECT_FALSE(farm.GetSaved());
}

}  // namespace

// ---- The species groups of a plan.

namespace {

TEST(SpeciesGroupList, TouchMarksTheGroupsStaleWithoutGatheringThem) {
  TFarm farm(nullptr);
  TSpeciesGroupList& groups = farm.GetPlan()->GetSpeciesGroups();
  // Asking for the group is what gathers it, which is why it is up to date on the next line. After
  // Touch its state has to be read through this saved pointer, because another GetGroup would
  // gather it again and hide that it was stale.
  TSpeciesGroup* sheep = groups.GetGroup(0);
  ASSERT_TRUE(sheep->GetIntact());
  groups.Touch();
  EXPECT_FALSE(sheep->GetIntact());
  // The same object is used again, so pointers to a group stay good when it is gathered anew.
  EXPECT_EQ(groups.GetGroup(0), sheep);
  EXPECT_TRUE(sheep->GetIntact());
}

}  // namespace

// ---- A farm read whole holds its change notices until the read ends.

namespace {

// The owner of a farm read on its own: counts the notices that reach it, and those that arrive while the farm is
// still being read.
class TFarmOwner : public TUndoObject {
public:
  TFarmOwner() : TUndoObject(nullptr) {}
  void Change() override {
    // Each notice that comes up from the farm is counted and goes no further.
    ++Notices;
    // The pointer is set only after the farm exists, since the farm needs its owner first. A
    // notice sent while the farm is being built finds it null and counts just in the total.
    if (Farm && Farm->GetLoading()) ++WhileReading;
  }
  const TFarm* Farm = nullptr;
  int Notices = 0;
  int WhileReading = 0;
};

// A derived list set of the read farm whose fills are counted through the set's handler.
struct TWatchedSet {
  std::string Name;
  TPeriodListSet* Set;
  // Shared between this record and the handler that Watch installs. The records are copied into
  // the vector that Watch returns, and a plain number would leave the handler counting in another
  // copy.
  std::shared_ptr<int> Fills = std::make_shared<int>(0);
};

// The demo farm in every stored form, and a farm to read them into, owned by a counting owner.
class FarmReadNotices : public ::testing::Test {
protected:
  FarmReadNotices() {
    // The demo farm belongs to the set and is closed once its files are written, so the tests
    // below work from the files alone.
    TFarm& farm = FEnv.Set().AddFarm();
    BuildDemoFarm(farm);
    FFiles = SaveInEveryForm(farm, FEnv.Root(), "demo");
    FEnv.Set().CloseCurrent();
    FOwner.Farm = &FFarm;
  }

  // The stock and land lists of the plan, of its first mob and of its first block.
  std::vector<TWatchedSet> Watch() {
    // The lists belong to the objects of the plan that was read, so this may only be called after
    // a load; it needs at least one enterprise with a mob and one block.
    TPlan& plan = *FFarm.GetPlan();
    TMob& mob = *plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
    TPastoralBlock& block = *plan.GetPastoralBlocks().GetBlock(0);
    std::vector<TWatchedSet> sets = {{"plan stock", plan.GetStockPeriods()},
                                     {"plan land", plan.GetLandPeriods()},
                                     {"mob stock", &mob.GetStockPeriods()},
                                     {"block land", &block.GetLandPeriods()}};
    for (TWatchedSet& watched : sets) {
      // The handler already in place is kept and called after counting. It does the actual
      // filling, and without it the lists would stay empty.
      TPeriodFillEvent fill = watched.Set->GetOnFill();
      watched.Set->SetOnFill([fills = watched.Fills, fill](TPeriodList& AList) {
        ++*fills;
        fill(AList);
      });
    }
    return sets;
  }

  // The order of the members matters. The clock comes first, so the demo farm is built at its
  // date, and the owner stands before the farm that points to it, which also makes the farm go
  // first when the members are destroyed.
  const TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;
  std::vector<std::string> FFiles;
  TFarmOwner FOwner;
  TFarm FFarm{&FOwner};
};

TEST_F(FarmReadNotices, EveryStoredFormReadsWithoutANoticeUntilTheReadEnds) {
  for (const std::string& file : FFiles) {
    SCOPED_TRACE(file);
    // Each file gets a new owner and farm, so that the counts of one form do not run into the
    // next.
    TFarmOwner owner;
    TFarm farm(&owner);
    owner.Farm = &farm;
    farm.LoadFromFile(file);
    // Shows that the file was really read; a load that did nothing would also send no early
    // notices.
    EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetCount(), 3);
    EXPECT_EQ(owner.WhileReading, 0);
    // The notices held back must not get lost either. How many arrive at the end is left open, as
    // long as there is at least one.
    EXPECT_GE(owner.Notices, 1);
    EXPECT_FALSE(TNoticeHold::GetActive());
  }
}

TEST_F(FarmReadNotices, AfterTheReadEachDerivedListIsStaleAndTheNextReadRefillsItOnce) {
  FFarm.LoadFromFile(FFiles[0]);
  const std::vector<TWatchedSet> sets = Watch();
  for (const TWatchedSet& watched : sets) EXPECT_FALSE(watched.Set->GetAllUnits()->GetIntact()) << watched.Name;
  // The plan's stock list reads the others first.
  for (int read = 0; read < 2; ++read)
    for (const TWatchedSet& watched : sets) watched.Set->GetAllUnits()->RunIfNeeded();
  // Each list was asked twice but filled once: the second request finds it up to date. Two fills
  // would mean that filling one list had made another stale again.
  for (const TWatchedSet& watched : sets) {
    SCOPED_TRACE(watched.Name);
    EXPECT_TRUE(watched.Set->GetAllUnits()->GetIntact());
    EXPECT_EQ(*watched.Fills, 1);
  }
}

TEST_F(FarmReadNotices, AnEditAfterTheReadNotifiesTheOwnerAndMakesTheListsStaleAgain) {
  FFarm.LoadFromFile(FFiles[0]);
  const std::vector<TWatchedSet> sets = Watch();
  // The lists are brought up to date first, otherwise they would still be stale from the load and
  // the last check would prove nothing about the edit.
  for (const TWatchedSet& watched : sets) watched.Set->GetAllUnits()->RunIfNeeded();
  const int before = FOwner.Notices;
  TPlan& plan = *FFarm.GetPlan();
  // The new area has to reach the land lists and the new mob name, two lines on, the stock lists.
  // Both edits are made before the four lists are checked together.
  plan.GetPastoralBlocks().GetBlock(0)->SetArea(50);
  EXPECT_GT(FOwner.Notices, before);
  plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->SetName("Ewes A");
  for (const TWatchedSet& watched : sets) EXPECT_FALSE(watched.Set->GetAllUnits()->GetIntact()) << watched.Name;
}

TEST_F(FarmReadNotices, AReadThatFailsEndsTheHoldAndLeavesWhatItReadStale) {
  // The JSON form cut in half: the read stops with an error half way through the farm.
  std::string json;
  {
    // The fourth file of the set is the JSON form. It is opened as binary so that its line ends
    // stay as they are.
    std::ifstream in(FFiles[3], std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    json = all.str();
  }
  const std::string cut = FEnv.Root() + "/cut.json";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is loaded on the next line.
  std::ofstream(cut, std::ios::binary) << json.substr(0, json.size() / 2);
  EXPECT_THROW(FFarm.LoadFromFile(cut), TReadError);
  // The hold is shared, so one left active after an error would silence the notices of whatever is
  // changed next. It has to end on the failing path as well.
  EXPECT_FALSE(TNoticeHold::GetActive());
  EXPECT_EQ(FOwner.WhileReading, 0);
  EXPECT_GE(FOwner.Notices, 1);
  // What was read before the error is in the farm, so the lists derived from it may not pass for
  // up to date.
  EXPECT_FALSE(FFarm.GetPlan()->GetStockPeriods()->GetAllUnits()->GetIntact());
  const int before = FOwner.Notices;
  // A last edit proves that notices flow again, beyond the hold merely reporting itself as ended.
  FFarm.GetPlan()->SetName("After");
  EXPECT_GT(FOwner.Notices, before);
}

}  // namespace
