/*
 * Checks the generator of standard farms and enterprises, mainly by writing what it built as text.
 * Describe walks an enterprise mob by mob through the small text helpers, and the result is
 * compared with a table for each kind at its base count. Other tests compare scaled numbers with
 * the model's own scaling, follow the links between mobs and to contracts, and look at suspension
 * after success and failure. Names are stored by month, so lookups need the first month of the
 * farm's run, while event dates follow the start year given to the generator.
 */
#include "analysis/plantools/farm_generator.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/plantools/standard_enterprise_kinds.h"
#include "common/day_number.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/monthly_contract.h"
#include "model/finance/price_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "support/standard_farm.h"
#include "standard_enterprise_texts.h"

namespace farm_generator_test {

int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// Narrows to float before writing, because to_chars then gives the shortest text that reads back
// as that float: 0.1 stays "0.1" and shows no digits from the wider double. The buffer gets no
// terminator, so the string is cut at result.ptr.
std::string Num(double AValue) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(AValue));
  return std::string(text, result.ptr);
}

std::string DateText(double ADate) {
  int y = 0, m = 0, d = 0;
  DecodeDate(ADate, y, m, d);
  return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
}

// A rule that sells none still prints its number, so a number left behind in it would show in the
// comparison.
std::string SellText(const TSaleRule& ARule) {
  switch (ARule.GetVerb()) {
    case svNone: return "sell none " + std::to_string(ARule.GetNumber());
    case svNumber: return "sell number " + std::to_string(ARule.GetNumber());
    case svPercent: return "sell percent " + Num(ARule.GetPercent());
    case svCutOff: return "sell cut-off " + Num(ARule.GetCutOff());
    case svAll: return "sell all";
    default: return "sell ?";
  }
}

// A type outside the three is printed by its number, so it shows as a mismatch and is not passed
// over.
std::string RuleTypeText(TSaleRuleType AType) {
  switch (AType) {
    case rtAboveWt: return "above";
    case rtBelowWt: return "below";
    case rtRandom: return "random";
    default: return "type " + std::to_string(static_cast<int>(AType));
  }
}

// Wool and price are printed only when set, while the head count and weight appear even at zero.
std::string AcquisitionText(const TAcquire& AEvent) {
  const TAcquireAge& adult = AEvent.GetAdult();
  std::string text = std::to_string(adult.GetNumber()) + " at " + Num(adult.GetStoredLiveWt()) + " kg";
  if (adult.GetWoolWt() > 0) text += ", wool " + Num(adult.GetWoolWt());
  if (adult.GetHasActualPrice()) text += ", $" + Num(adult.GetActualPricePerHead()) + " a head";
  return text;
}

// The event type picks the branch, and the static casts rely on it: purchases and transfers in are
// acquisitions; deaths, sales and transfers out are disposals. A type without a branch is written
// by number so that it cannot vanish from the text.
std::string EventText(const TMobEvent& AEvent) {
  const std::string date = DateText(AEvent.GetEventDate());
  switch (AEvent.GetEventType()) {
    case etShear: return "shear " + date;
    case etPurchase: return "purchase " + date + ": " + AcquisitionText(static_cast<const TAcquire&>(AEvent));
    case etTransferIn: {
      // The counterpart of a transfer out of the farm's own: the mob it comes from.
      const std::string from = static_cast<const TTransferIn&>(AEvent).GetSourceEvent().GetMobPart().GetName();
      // With a named source mob the line gives that name and no numbers; otherwise it gives the
      // number and weight brought in.
      if (!from.empty()) return "transfer in " + date + " from " + from;
      return "transfer in " + date + ": " + AcquisitionText(static_cast<const TAcquire&>(AEvent));
    }
    case etDeath: return "death " + date + ": " + SellText(static_cast<const TDisposeEvent&>(AEvent).GetSell());
    case etSale:
    case etTransferOut: {
      const auto& disposal = static_cast<const TDisposeEvent&>(AEvent);
      std::string text = (AEvent.GetEventType() == etSale ? "sale " : "transfer out ") + date + ": " +
                         RuleTypeText(disposal.GetRuleType()) + ", " + SellText(disposal.GetSell());
      // A keep rule is written only while it is active. Its number is printed whatever the verb,
      // and a verb other than svNumber is marked.
      if (disposal.GetKeep().GetActive())
        text += ", keep " + std::to_string(disposal.GetKeep().GetNumber()) +
                (disposal.GetKeep().GetVerb() == svNumber ? "" : " (not by number)");
      if (const auto* sale = dynamic_cast<const TSale*>(&AEvent))
        text += sale->GetDest() == sdWorks ? ", works" : sale->GetDest() == sdStore ? ", store" : ", transfer";
      // A destination without a mob name adds nothing to the line, so a table line without "to"
      // means an open transfer.
      if (const auto* transfer = dynamic_cast<const TTransferOut*>(&AEvent))
        if (const std::string to = transfer->GetDest().GetMobPart().GetName(); !to.empty()) text += ", to " + to;
      return text;
    }
    default: return "event " + std::to_string(static_cast<int>(AEvent.GetEventType())) + " " + date;
  }
}

// A null object and one that is not a mob both fail the cast and read as "?".
std::string MobName(const TUndoObject* AMob, int AStartCode) {
  const auto* mob = dynamic_cast<const TMob*>(AMob);
  return mob ? mob->GetNames().GetByCode(AStartCode) : "?";
}

// The enterprise as the tables read: see standard_enterprise_texts.h. Gains are of the months of the July-to-June
// year starting in AYear; names are read under AStartCode.
std::string Describe(const TEnterprise& AEnterprise, int AStartCode, int AYear) {
  // Writes a heading line, then for each mob a line of its class and opening state, a line of
  // twelve gains, and its events and matings in list order. Parts at their plain value are left
  // out, such as a wool adjustment of 1, so a table line without the part stands for that value.
  std::ostringstream out;
  out << AEnterprise.GetName() << ", " << (AEnterprise.GetSpecies() == spSheep ? "sheep" : "beef") << "\n";
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int m = 0; m < mobs.GetCount(); ++m) {
    TMob& mob = *mobs.GetMob(m);
    out << mob.GetNames().GetByCode(AStartCode) << ": "
        << (mob.GetMixedAge() ? std::string("mixed") : "age " + std::to_string(mob.GetStartAge())) << ", "
        << mob.GetMobClass().GetSex().GetName() << ", " << mob.GetMobClass().GetSireBreed().GetName() << " x "
        << mob.GetMobClass().GetDamBreed().GetName();
    const TAcquireAge& opening = mob.GetEvents().GetInitialEvent().GetAdult();
    if (opening.GetNumber() > 0) {
      out << ", open " << opening.GetNumber();
      if (opening.GetStoredLiveWt() > 0) out << " at " << Num(opening.GetStoredLiveWt()) << " kg";
    }
    if (const auto* sheep = dynamic_cast<const TSheep*>(&mob); sheep && sheep->GetAdjustWool() != 1)
      out << ", wool " << Num(sheep->GetAdjustWool());
    if (mob.GetOpenState() == osAged) out << ", aged from " << MobName(mob.GetOtherMobObject(), AStartCode);
    if (mob.GetOwnership() == osGrazedOn) out << ", grazed on";
    if (const auto* contract = dynamic_cast<const TContract*>(mob.GetContractPointer().GetObject()))
      out << ", contract " << contract->GetName();
    if (mob.GetExcludeRepro() && mob.GetExcludeHealth()) out << ", excluded";
    out << "\n  gains";
    for (int i = 0; i < 12; ++i) {
      // Turns 0 to 11 into July to June: 0 gives 7, 5 gives 12 and 6 wraps round to 1. Months
      // before July belong to the next calendar year, so with AYear 2026 an i of 6 reads 202701.
      const int month = (i + 6) % 12 + 1;
      // The month's mean of the daily table, to the tables' 3 decimals.
      const float gain = mob.GetBWG().GetDailyByMonth((month >= 7 ? AYear : AYear + 1) * 100 + month, 0);
      out << " " << Num(std::nearbyint(gain * 1000.0) / 1000.0);
    }
    out << "\n";
    const TEventList& events = mob.GetEvents();
    for (int i = 0; i < events.GetCount(); ++i) out << "  " << EventText(*events.GetEvent(i)) << "\n";
    TMatingList& matings = *mob.GetMatings();
    for (int i = 0; i < matings.Count(); ++i) {
      TMating& mating = *matings.GetMating(i);
      out << "  mating " << DateText(mating.GetStoredMateDate()) << ": lact " << mating.GetLactDays() << ", sire "
          << mating.GetMate().GetSireBreed().GetName();
      // Zero is a real override and is printed; only a negative value is taken as not given.
      if (mating.GetMate().GetPregPctUser() >= 0) out << ", preg " << Num(mating.GetMate().GetPregPctUser());
      if (mating.GetBirth().GetTailLossUser() >= 0) out << ", tail loss " << Num(mating.GetBirth().GetTailLossUser());
      if (mating.GetWean().GetMobMale()) out << ", males " << MobName(mating.GetWean().GetMobMale(), AStartCode);
      if (mating.GetWean().GetMobFemale())
        out << ", females " << MobName(mating.GetWean().GetMobFemale(), AStartCode);
      out << "\n";
    }
  }
  return out.str();
}

// Changes the first match only and throws where there is none, so a table that has lost the
// expected wording fails loudly.
std::string Replaced(std::string AText, const std::string& AFrom, const std::string& ATo) {
  const size_t at = AText.find(AFrom);
  if (at == std::string::npos) throw std::logic_error("no " + AFrom);
  return AText.replace(at, AFrom.size(), ATo);
}

// Kind 1: kind 0 under its own name, with the prime lambs' events.
std::string Kind1Text() {
  using namespace standard_enterprise_texts;
  // Swaps the mixed lambs' section, from their own line up to that of the rams. The colon matters,
  // as other lines name these mobs without one, as in "to Mixed Lambs". The heading comes first in
  // the text, so its "Lambs Store" is the one replaced.
  const std::string kind0 = kKind0;
  const size_t from = kind0.find("Mixed Lambs: ");
  const size_t to = kind0.find("Rams: ");
  std::string text = kind0.substr(0, from) + kKind1MixedLambs + kind0.substr(to);
  return Replaced(text, "Lambs Store", "Lambs Prime");
}

// Reads the names of one exact month, so ACode must be the month under which the mobs were named.
// Returns the first match and throws if there is none.
TMob& MobNamed(const TEnterprise& AEnterprise, const std::string& AName, int ACode) {
  for (int m = 0; m < AEnterprise.GetMobs().GetCount(); ++m)
    if (AEnterprise.GetMobs().GetMob(m)->GetNames().GetByCode(ACode) == AName) return *AEnterprise.GetMobs().GetMob(m);
  throw std::logic_error("no mob " + AName);
}

TEST(StandardEnterprises, EveryKindAtItsBaseCountMatchesItsTables) {
  using namespace standard_enterprise_texts;
  const std::string texts[kStandardEnterpriseKinds] = {kKind0,  Kind1Text(), kKind2,  kKind3,  kKind4,
                                                       kKind5,  kKind6,      kKind7,  kKind8,  kKind9,
                                                       kKind10, kKind11,     kKind12, kKind13, kKind14};
  // Each kind gets a farm of its own and, with no count given, its base count. The run and the
  // tables both start in July 2026 here, so names and dates go by the same year.
  for (int kind = 0; kind < kStandardEnterpriseKinds; ++kind) {
    SCOPED_TRACE(kind);
    TStandardFarmScene scene(2026, {{kind}});
    EXPECT_EQ(Describe(*scene.Enterprises[0], 202607, 2026), texts[kind]);
  }
}

TEST(StandardEnterprises, AnotherKindAddsAnEmptyEnterpriseAndAKindAddedTwiceGivesTwins) {
  // The tables cover kinds 0 to 14, so 15 is the first number without one; it still gives an
  // enterprise, with the default name and no mobs.
  TStandardFarmScene scene(2026, {{15}, {9}, {9}});
  const TEnterprise& empty = *scene.Enterprises[0];
  EXPECT_EQ(empty.GetMobs().GetCount(), 0);
  EXPECT_EQ(empty.GetName(), "Enterprise");
  EXPECT_EQ(empty.GetSpecies(), spSheep);
  EXPECT_EQ(scene.Enterprises[1]->GetName(), "Steers - Weaners to 2 year olds");
  EXPECT_EQ(scene.Enterprises[2]->GetName(), "Steers - Weaners to 2 year olds");
  EXPECT_EQ(Describe(*scene.Enterprises[1], 202607, 2026), Describe(*scene.Enterprises[2], 202607, 2026));
  EXPECT_EQ(scene.Farm.GetPlan()->GetEnterprises().GetCount(), 3);
}

// The tables' dates follow the start year given, not the farm's run; the mobs are named under the run's first month.
TEST(StandardEnterprises, DatesFollowTheStartYearNotTheFarmsRun) {
  // The run starts in July 2030 and the tables in 2026, so each value below can be seen to follow
  // one or the other.
  TStandardFarmScene scene(2030);
  TFarmGenerator generator;
  TEnterprise& enterprise = generator.AddStandardEnterprise(scene.Farm, 0, 1000, 2026);
  EXPECT_EQ(generator.GetStartCode(), 203007);
  TMob& ewes = MobNamed(enterprise, "Ewes", 203007);
  EXPECT_EQ(ewes.GetNames().GetByCode(202607), "");
  const TEventList& events = ewes.GetEvents();
  // The cast relies on the table's order, which puts this sale third among the ewes' events.
  const auto& sale = static_cast<const TSale&>(*events.GetEvent(2));
  EXPECT_EQ(sale.GetEventDate(), Day(2026, 12, 31));
  EXPECT_EQ(sale.GetSell().GetNumber(), 180);
  EXPECT_EQ(sale.GetDest(), sdWorks);
  int deaths = 0;
  for (int i = 0; i < events.GetCount(); ++i)
    if (events.GetEvent(i)->GetEventType() == etDeath)
      deaths += static_cast<const TDisposeEvent&>(*events.GetEvent(i)).GetSell().GetNumber();
  EXPECT_EQ(deaths, 50);
  TMating& mating = *ewes.GetMatings()->GetMating(0);
  // The table year runs from July to June, so March falls in the calendar year after the start
  // year.
  EXPECT_EQ(mating.GetStoredMateDate(), Day(2027, 3, 16));
  EXPECT_EQ(mating.GetLactDays(), 100);
  EXPECT_FLOAT_EQ(mating.GetBirth().GetTailLossUser(), 20);
  EXPECT_EQ(mating.GetWean().GetMobMale(), &MobNamed(enterprise, "Mixed Lambs", 203007));
  EXPECT_EQ(mating.GetWean().GetMobFemale(), &MobNamed(enterprise, "Ewe Lambs", 203007));
}

// Numbers of every mob of an enterprise, in order: opening adults, purchases, the Sell numbers of the sales and the
// deaths, and the matings' pregnancy overrides in number form.
std::vector<int32_t> Numbers(const TEnterprise& AEnterprise) {
  // Transfers count too, being acquisitions or disposals by type. The order is by mob and then by
  // event, so two enterprises of one kind can be compared position by position.
  std::vector<int32_t> numbers;
  for (int m = 0; m < AEnterprise.GetMobs().GetCount(); ++m) {
    TMob& mob = *AEnterprise.GetMobs().GetMob(m);
    numbers.push_back(mob.GetEvents().GetInitialEvent().GetAdult().GetNumber());
    for (int i = 0; i < mob.GetEvents().GetCount(); ++i) {
      const TMobEvent& event = *mob.GetEvents().GetEvent(i);
      if (const auto* acquisition = dynamic_cast<const TAcquire*>(&event))
        numbers.push_back(acquisition->GetAdult().GetNumber());
      if (const auto* disposal = dynamic_cast<const TDisposeEvent*>(&event))
        numbers.push_back(disposal->GetSell().GetNumber());
    }
  }
  return numbers;
}

TEST(StandardEnterprises, SizeScalesByTheModelsOperations) {
  const struct {
    const char* name;
    int kind, count;
  } kCases[] = {{"ewes at base", 0, 1000}, {"ewes at 1500", 0, 1500}, {"cows at 250", 2, 250},
                {"lambs at 0", 10, 0},     {"grazers at 50", 13, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Builds the kind twice in one farm: first at its base count, to be scaled below step by step,
    // then at the wanted count, as the generator scales it.
    TStandardFarmScene scene(2026, {{c.kind}, {c.kind, c.count}});
    TEnterprise& expected = *scene.Enterprises[0];
    const TEnterprise& sized = *scene.Enterprises[1];
    // 1500 ewes over a base of 1000 give 1.5. The division is done in double and narrowed at the
    // end.
    const float factor = static_cast<float>(static_cast<double>(c.count) / StandardBaseCount(c.kind));
    // What the model's own operations make of the base enterprise, each death count read before them.
    for (int m = 0; m < expected.GetMobs().GetCount(); ++m) {
      TMob& mob = *expected.GetMobs().GetMob(m);
      // The deaths are counted from the event sets, so these are refreshed first, and the count is
      // taken before Scale can change it. The new total then comes from the unscaled count,
      // rounded once, and replaces whatever Scale made of the deaths.
      mob.GetEvents().RefreshSets();
      const int32_t deaths = mob.GetEvents().GetAll().DeathsBySource(dpsAll);
      mob.GetMatings()->Scale(factor);
      mob.GetEvents().Scale(factor);
      mob.GetEvents().GetAll().SetDeathsBySource(dpsAll, static_cast<int32_t>(std::nearbyint(factor * deaths)));
    }
    EXPECT_EQ(Numbers(sized), Numbers(expected));
    EXPECT_EQ(sized.GetMobs().GetCount(), expected.GetMobs().GetCount());
    // Gains do not scale.
    const TMob& first = *sized.GetMobs().GetMob(0);
    const TMob& baseFirst = *expected.GetMobs().GetMob(0);
    for (int code : {202607, 202612, 202705})
      EXPECT_FLOAT_EQ(first.GetBWG().GetDailyByMonth(code, 0), baseFirst.GetBWG().GetDailyByMonth(code, 0));
    // A count of 0 empties the mobs but does not remove them: the mob counts above still agree
    // while every number is 0.
    if (c.count == 0) {
      for (int32_t n : Numbers(sized)) EXPECT_EQ(n, 0);
    }
  }
}

// Deaths of each source become the factor times their number, halves to even; a death's count is its Sell number.
TEST(StandardEnterprises, DeathsOfEachSourceScaleHalvesToEven) {
  // Halves go to the even neighbour: 3 * 1.5 = 4.5 gives 4 and 5 * 1.5 = 7.5 gives 8, where
  // rounding halves up would give 5 and 8.
  const struct {
    const char* name;
    float factor;
    int32_t all, dry, wantAll, wantDry;
  } kCases[] = {{"1.5: 4.5 and 7.5", 1.5f, 3, 5, 4, 8}, {"1: unchanged", 1, 3, 5, 3, 5}, {"0: none", 0, 3, 5, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The empty kind 15 brings no deaths of its own to add to the two made here.
    TStandardFarmScene scene(2026, {{15}});
    TEnterprise& enterprise = *scene.Enterprises[0];
    TMob& mob = *enterprise.GetMobs().AddSpeciesItem(spSheep);
    // The two deaths share type and date and differ in source and number, so the totals below show
    // that sources are scaled apart.
    for (const auto& [source, count] : {std::pair{dpsAll, c.all}, std::pair{dpsDry, c.dry}}) {
      auto& death = static_cast<TDisposeEvent&>(*mob.GetEvents().AddByType(etDeath));
      death.SetEventDate(Day(2026, 9, 16));
      death.SetSource(source);
      death.GetSell().SetNumber(count);
    }
    TFarmGenerator::ScaleEnterprise(enterprise, c.factor);
    mob.GetEvents().RefreshSets();
    EXPECT_EQ(mob.GetEvents().GetAll().DeathsBySource(dpsAll), c.wantAll);
    EXPECT_EQ(mob.GetEvents().GetAll().DeathsBySource(dpsDry), c.wantDry);
  }
}

TEST(StandardEnterprises, TransfersAndContractsAreBound) {
  TStandardFarmScene scene(2026, {{0}, {12}, {13}, {14}});
  const int code = 202607;
  const TEnterprise& ewes = *scene.Enterprises[0];
  for (const auto& [from, to] : {std::pair{"Ewe Hoggets", "Ewes"}, std::pair{"Ewe Lambs", "Mixed Lambs"}}) {
    SCOPED_TRACE(from);
    TMob& source = MobNamed(ewes, from, code);
    // Counted so that the test cannot pass by finding no transfer at all.
    int transfers = 0;
    for (int i = 0; i < source.GetEvents().GetCount(); ++i)
      if (auto* out = dynamic_cast<TTransferOut*>(source.GetEvents().GetEvent(i))) {
        ++transfers;
        // Compared by address, so a mob of the same name in another enterprise would not do.
        EXPECT_EQ(out->GetDest().GetMob(), &MobNamed(ewes, to, code));
      }
    EXPECT_EQ(transfers, 2);
  }
  // The calves' transfers out have no mob at the other end, although the farm holds other
  // enterprises.
  const TEventList& calfEvents = MobNamed(*scene.Enterprises[1], "Heifer Calves", code).GetEvents();
  for (int i = 0; i < calfEvents.GetCount(); ++i) {
    if (auto* out = dynamic_cast<TTransferOut*>(calfEvents.GetEvent(i))) {
      EXPECT_EQ(out->GetDest().GetMob(), nullptr);
    }
  }
  const TContractLists& contracts = scene.Farm.GetContracts();
  // The mob must point at the farm's own contract of that name; another contract with equal fees
  // would fail.
  EXPECT_EQ(MobNamed(*scene.Enterprises[1], "Heifer Calves", code).GetContractPointer().GetObject(),
            contracts.FindByName("Heifers by month (Calves)"));
  EXPECT_EQ(MobNamed(*scene.Enterprises[2], "1-Year Heifers", code).GetContractPointer().GetObject(),
            contracts.FindByName("Heifers by month (Yearlings)"));
  EXPECT_EQ(MobNamed(*scene.Enterprises[2], "1-Year Heifers", code).GetContractType(), ctByMonth);
  for (const char* cows : {"Cows", "Cows2"})
    EXPECT_EQ(MobNamed(*scene.Enterprises[3], cows, code).GetContractPointer().GetObject(), nullptr);
}


// With the farm armed for undo (a snapshot taken), the enterprise is built without a record and ends unsuspended.
TEST(StandardEnterprises, BuildingRecordsNoUndoAndEndsUnsuspended) {
  TStandardFarmScene scene(2026);
  scene.Farm.SaveSnapshot();
  TEnterprise& enterprise = TFarmGenerator().AddStandardEnterprise(scene.Farm, 2, 250, 2026);
  // The count is of the enterprise's own records. Suspension is then checked on both the
  // enterprise and the farm, since either one left suspended would outlast the build.
  EXPECT_EQ(UndoRecordCount(enterprise), 0u);
  EXPECT_FALSE(enterprise.GetSuspended());
  EXPECT_FALSE(scene.Farm.GetSuspended());
}

TEST(StandardEnterprises, AnErrorInABuilderLiftsTheSuspensionAndLeavesTheEnterprise) {
  // The tables' dates in the year 10000 do not exist.
  TStandardFarmScene scene(2026);
  TFarmGenerator generator;
  // With start year 9999 the months from January on fall in the year 10000, so the build fails
  // part of the way through.
  EXPECT_THROW(generator.AddStandardEnterprise(scene.Farm, 0, 1000, 9999), std::exception);
  TEnterpriseList& enterprises = scene.Farm.GetPlan()->GetEnterprises();
  ASSERT_EQ(enterprises.GetCount(), 1);
  EXPECT_FALSE(enterprises.GetEnterprise(0)->GetSuspended());
  // The five mobs of the kind are there already, so they are made before the date that fails.
  EXPECT_EQ(enterprises.GetEnterprise(0)->GetMobs().GetCount(), 5);
}

TEST(StandardFarm, FillsTheStandardFarmOfTheYear) {
  TStandardFarmScene scene(2026);
  TFarm& farm = scene.Farm;
  for (TMonthRange* range : {&farm.GetCalendar().GetRun(), &farm.GetCalendar().GetDisplay()}) {
    EXPECT_EQ(range->GetStart1Code(), 202607);
    EXPECT_EQ(range->GetCount(), 12);
  }
  EXPECT_TRUE(farm.GetGeneral().GetLongTerm());
  EXPECT_EQ(farm.GetName(), "Farm");
  EXPECT_TRUE(farm.GetHasDefaultName());
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_FALSE(farm.GetConverted());
  EXPECT_EQ(farm.GetGeneral().GetLastUsedFileName(), "");
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 0);
  EXPECT_GT(farm.GetSchedules().GetCount(), 0);
  for (const auto& [name, fee] : {std::pair{"Heifers by month (Calves)", 5.0f}, {"Heifers by month (Yearlings)", 8.0f}}) {
    SCOPED_TRACE(name);
    const auto* contract = dynamic_cast<const TMonthlyContract*>(farm.GetContracts().FindByName(name));
    // Null means either that no contract has the name or that it is not a monthly one.
    ASSERT_NE(contract, nullptr);
    for (int month = 1; month <= 12; ++month) EXPECT_FLOAT_EQ(contract->GetMonthlyFee(month), fee);
  }
  EXPECT_EQ(farm.GetContracts().FindByName("Cows by month"), nullptr);
  const TPastoralBlockList& blocks = farm.GetPlan()->GetPastoralBlocks();
  ASSERT_EQ(blocks.GetCount(), 1);
  TPastoralBlock& block = *blocks.GetBlock(0);
  EXPECT_FLOAT_EQ(block.GetArea(), 100);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 85);
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 15);
  // The two single days fix the ends of the year, and the total covers the days between: 14706
  // over 365 days is about 40.3 a day.
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2026, 7, 1)), 15);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(Day(2027, 6, 30)), 18);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetTotalBetween(Day(2026, 7, 1), Day(2027, 6, 30)), 14706);
}

// The year from July 2027 holds 29 February 2028. The total rises from the 14706 of a common year
// to 14752, so the added day counts 46.
TEST(StandardFarm, ALeapFebruaryAddsItsDay) {
  TStandardFarmScene scene(2027);
  TPastoralBlock& block = *scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetTotalBetween(Day(2027, 7, 1), Day(2028, 6, 30)), 14752);
}

TEST(StandardFarm, FillingReplacesWhatTheFarmHeld) {
  TStandardFarmScene scene(2026, {{0}, {2}});
  // Taken after the scene's own fill and compared after the second one: an equal count shows that
  // the monthly contracts are replaced and not added again.
  const int monthly = scene.Farm.GetContracts().GetByMonth().GetCount();
  scene.Farm.SetName("Kowhai");
  static_cast<TPastoralBlock*>(scene.Farm.GetPlan()->GetPastoralBlocks().AddItem())->SetArea(40);
  TFarmGenerator().FillStandardFarm(scene.Farm, 2026);
  EXPECT_EQ(scene.Farm.GetPlan()->GetEnterprises().GetCount(), 0);
  ASSERT_EQ(scene.Farm.GetPlan()->GetPastoralBlocks().GetCount(), 1);
  EXPECT_FLOAT_EQ(scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetArea(), 100);
  EXPECT_EQ(scene.Farm.GetName(), "Farm");
  EXPECT_EQ(scene.Farm.GetContracts().GetByMonth().GetCount(), monthly);
}

// A year starting in July 9999 runs into the year 10000. The scene has filled this farm once
// already, so the error strikes a farm in use, and the suspension must still be lifted.
TEST(StandardFarm, ASetterThatThrowsLeavesTheFarmUnsuspended) {
  TStandardFarmScene scene(2026);
  EXPECT_THROW(TFarmGenerator().FillStandardFarm(scene.Farm, 9999), std::exception);
  EXPECT_FALSE(scene.Farm.GetSuspended());
}

}  // namespace farm_generator_test
