/*
 * Builds the row lists of the QA summary: prices, feeds, land and mobs. Each builder gathers the
 * names in use from the plans of the selected object, or from the farms owning them, and then
 * appends a heading and a fixed set of typed rows for each name. Rows that repeat under several
 * headings carry the name as a tag, because their captions alone would be the same. The builders
 * only append, so calling one twice on the same group doubles its rows.
 */
#include "reports/summary/qa/qa_group.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

// The farms of the plans, each once, in order.
std::vector<TFarm*> QAFarms(const std::vector<TPlan*>& APlans) {
  // Several plans can belong to one farm, and without this check its contracts and feeds would be
  // walked once for each plan. Plans without an owner farm are passed over.
  std::vector<TFarm*> farms;
  for (TPlan* plan : APlans)
    if (TFarm* farm = plan->GetOwnerFarm(); farm && std::find(farms.begin(), farms.end(), farm) == farms.end())
      farms.push_back(farm);
  return farms;
}

// Names are compared as exact text, so a difference in case or spacing makes a second entry. The
// list keeps the order of first appearance, which becomes the row order.
void QAAddOnce(std::vector<std::string>& AList, const std::string& AText) {
  if (std::find(AList.begin(), AList.end(), AText) == AList.end()) AList.push_back(AText);
}

// Deer take 'V' because 'D' stands for dairy, and every species not listed falls to 'S'.
// BuildMobRows chooses its rows by these letters, so the two must be changed together.
char QASpeciesLetter(TSpecies ASpecies) {
  switch (ASpecies) {
    case spBeef: return 'B';
    case spDeer: return 'V';
    case spDairy: return 'D';
    default: return 'S';
  }
}

}  // namespace

// The list owns each row through its own pointer, so the returned reference stays good while the
// list grows and further rows are added.
TQARow& TQAGroup::AddRow(TQARowType AType, std::string ACaption, std::string ATag) {
  FList.push_back(std::make_unique<TQARow>(AType, std::move(ACaption), std::move(ATag)));
  return *FList.back();
}

// The rows are the same for every selection except the contracts, which depend on the farms behind
// it. The dollar sign and the schedule label come from the context and go straight into the
// captions.
void TQAGroup::BuildPriceRows(TUndoObject* ASelObject, const TFarmContext& AContext) {
  const std::string d = AContext.GetDollarSign();
  const std::string schedule = AContext.GetLabelSchedule(false);
  AddRow(qaHeader, schedule);
  AddRow(qaSchedule, schedule);
  AddRow(qaHeader, "Indicators");
  AddRow(qaIndSheep, "Sheep (" + d + "/kg)");
  AddRow(qaIndBull, "Bull (" + d + "/kg)");
  AddRow(qaIndPrime, "Prime (" + d + "/kg)");
  AddRow(qaIndDeer, "Deer (" + d + "/kg)");

  std::vector<std::string> contracts;
  for (TFarm* farm : QAFarms(QAPlans(ASelObject))) {
    TContractLists& lists = farm->GetContracts();
    // The five kinds of contract list share one set of names, so a name found in two lists or on
    // two farms gets a single row.
    for (TContractList* list : {&lists.GetByAge(), &lists.GetByDMAge(), &lists.GetByWeightGain(),
                                &lists.GetByDMMonth(), &lists.GetByMonth()})
      for (int i = 0; i < list->GetCount(); ++i)
        if (TContract* contract = list->GetContract(i); contract->GetIsInUse()) QAAddOnce(contracts, contract->GetName());
  }
  // The heading is added only when a contract is in use, so no empty section appears.
  if (!contracts.empty()) {
    AddRow(qaHeader, "Contracts");
    for (const std::string& name : contracts) AddRow(qaContract, name);
  }

  AddRow(qaHeader, "Miscellaneous");
  AddRow(qaNCost, "Nitrogen (" + d + "/t Urea)");
  AddRow(qaRegrassCost, "Regrassing (" + d + "/ha)");
  AddRow(qaInterest, "Interest Rate (%)");
  AddRow(qaHeader, "Wool Price (greasy)");
  const char* const kWool[] = {"Crossbred Lamb (",  "Crossbred Hogget (",  "Crossbred Adult (",
                               "Superfine Lamb (",  "Superfine Hogget (",  "Superfine Adult (",
                               "Ultrafine Lamb (",  "Ultrafine Hogget (",  "Ultrafine Adult ("};
  // The row type is computed from the position, so the nine wool types must be consecutive from
  // qaWool1 and in the order of kWool. With "$" as the sign, i = 4 gives qaWool1 + 4 and
  // "Superfine Hogget ($/kg)".
  for (int i = 0; i < 9; ++i) AddRow(static_cast<TQARowType>(qaWool1 + i), kWool[i] + d + "/kg)");
  AddRow(qaHeader, "Shearing Cost");
  AddRow(qaShear1, "Lambs (" + d + "/hd)");
  AddRow(qaShear2, "Hoggets (" + d + "/hd)");
  AddRow(qaShear3, "Adults (" + d + "/hd)");
  AddRow(qaHeader, "Velvet");
  AddRow(qaVSpiker, "Spiker (" + d + "/kg)");
  AddRow(qaV2Year, "2-Year (" + d + "/kg)");
  AddRow(qaVAdult, "Adult (" + d + "/kg)");
  AddRow(qaVelveting, "Velveting Cost (" + d + "/hd)");
}

// Feeds are collected over all farms first and the rows are added afterwards, so a feed used on
// several farms appears once.
void TQAGroup::BuildFeedRows(TUndoObject* ASelObject, const TFarmContext& AContext) {
  const std::string d = AContext.GetDollarSign();
  std::vector<std::pair<std::string, std::string>> feeds;  // caption, unit name
  for (TFarm* farm : QAFarms(QAPlans(ASelObject))) {
    TFeedList& list = farm->GetFeeds();
    for (int i = 0; i < list.GetCount(); ++i) {
      TFeed* feed = list.GetFeed(i);
      if (!feed || !feed->GetIsInUse()) continue;
      const std::string caption = feed->GetCaption();
      // Only the caption decides whether a feed is known, so if farms use different units for the
      // same caption, the unit of the first one found goes into the cost caption.
      if (std::none_of(feeds.begin(), feeds.end(), [&](const auto& AFeed) { return AFeed.first == caption; }))
        feeds.emplace_back(caption, feed->GetUnitNameSingular());
    }
  }
  for (const auto& [caption, unit] : feeds) {
    AddRow(qaHeader, caption);
    // These five captions repeat under each feed apart from the unit, so the tag is what ties a
    // row to its feed.
    AddRow(qaME, "Energy (MJ ME/kg DM)", caption);
    AddRow(qaUtil, "Utilisation (%)", caption);
    AddRow(qaBuy, "Buy Price (" + d + ")", caption);
    AddRow(qaCostHa, "Cost (" + d + "/ha)", caption);
    AddRow(qaCostWt, "Cost (" + d + "/" + unit + ")", caption);
  }
}

// Blocks are merged by name over all plans, so a block that several plans have gets one section.
// The cover rows carry no tag because they do not belong to a single block.
void TQAGroup::BuildLandRows(TUndoObject* ASelObject) {
  const std::vector<TPlan*> plans = QAPlans(ASelObject);
  std::vector<std::string> blocks;
  for (TPlan* plan : plans) {
    TPastoralBlockList& list = plan->GetPastoralBlocks();
    for (int i = 0; i < list.GetCount(); ++i)
      if (TPastoralBlock* block = list.GetBlock(i)) QAAddOnce(blocks, block->GetName());
  }
  AddRow(qaHeader, "Cover");
  AddRow(qaCover1, "Start (kg DM/ha)");
  AddRow(qaCover2, "End (kg DM/ha)");
  // The crop list runs on from block to block: a block lists its own crops and those of the blocks before it.
  std::vector<std::string> crops;
  for (const std::string& name : blocks) {
    AddRow(qaHeader, name);
    AddRow(qaArea, "Area (ha)", name);
    AddRow(qaPastType, "Pasture Type", name);
    AddRow(qaPGR, "Growth (kgDM/ha)", name);
    // Every plan is searched for the block, since the same block may grow different crops in
    // different plans; a plan without it adds nothing.
    for (TPlan* plan : plans)
      if (TPastoralBlock* block = plan->GetPastoralBlocks().FindByName(name)) {
        TCropList& list = block->GetCrops();
        for (int i = 0; i < list.GetCount(); ++i)
          if (TFeed* feed = list.GetCrop(i)->GetFeed()) QAAddOnce(crops, feed->GetCaption());
      }
    // The crop goes into the caption and the block into the tag, so a crop row needs both to be
    // identified.
    for (const std::string& crop : crops) AddRow(qaCrop, crop + " (ha)", name);
    AddRow(qaNitr, "Nitrogen (kg N/ha)", name);
  }
}

// Works in two steps: each plan's visible mobs are first reduced to distinct labels, then every
// label gets a heading and the rows that suit its species.
void TQAGroup::BuildMobRows(TUndoObject* ASelObject) {
  std::vector<std::pair<std::string, char>> labels;  // label, species letter
  for (TPlan* plan : QAPlans(ASelObject)) {
    const TCalendar* cal = plan->GetCal();
    // A mob's name can change over time, so it is read as it stands at the start of the display
    // range; without a calendar the code is 0.
    const int code = cal ? cal->GetDisplay().GetStart1Code() : 0;
    struct TFound {
      std::string Enterprise;
      std::string Name;
      char Species;
    };
    // The list starts afresh for each plan, so whether a name is shared is judged within one plan
    // only.
    std::vector<TFound> found;
    TEnterpriseList& enterprises = plan->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      TAuxMobList& visible = enterprise.GetMobs().GetVisible();
      for (int m = 0; m < visible.GetCount(); ++m) {
        TMob& mob = *visible.GetMob(m);
        const std::string name = mob.GetNames().GetMostRecent1(code);
        // Mobs of one enterprise with the same name count as one entry, and the species letter
        // comes from the first of them.
        const bool known = std::any_of(found.begin(), found.end(), [&](const TFound& AFound) {
          return AFound.Enterprise == enterprise.GetName() && AFound.Name == name;
        });
        if (!known) found.push_back({enterprise.GetName(), name, QASpeciesLetter(mob.GetSpecies())});
      }
    }
    for (const TFound& mob : found) {
      // The count includes the mob itself, so 1 means the name is unique and 2 or more means that
      // another enterprise uses it too.
      const auto shared = std::count_if(found.begin(), found.end(), [&](const TFound& AOther) {
        return AOther.Name == mob.Name;
      });
      // If enterprises "Breeding" and "Finishing" both have a mob "Ewes", the labels become
      // "Breeding: Ewes" and "Finishing: Ewes"; a unique name stays without the prefix. The whole
      // label is also the tag of the rows below.
      labels.emplace_back(shared > 1 ? mob.Enterprise + ": " + mob.Name : mob.Name, mob.Species);
    }
  }
  for (const auto& [label, species] : labels) {
    AddRow(qaHeader, label);
    // Each species has its own breed row types; dairy has a single breed row in place of sire and
    // dam.
    switch (species) {
      case 'B':
        AddRow(qaBSireBreed, "Sire Breed", label);
        AddRow(qaBDamBreed, "Dam Breed", label);
        break;
      case 'D': AddRow(qaDairyBreed, "Breed", label); break;
      case 'V':
        AddRow(qaVSireBreed, "Sire Breed", label);
        AddRow(qaVDamBreed, "Dam Breed", label);
        break;
      default:
        AddRow(qaSSireBreed, "Sire Breed", label);
        AddRow(qaSDamBreed, "Dam Breed", label);
        break;
    }
    AddRow(qaLwt1, "Start Lwt (kg)", label);
    AddRow(qaLwt2, "End Lwt (kg)", label);
    // Dairy mobs get no birth date or reproduction rows. For the others only the wording differs,
    // and the row types are the same for beef, deer and sheep.
    if (species != 'D') {
      const char* birth = species == 'B' ? "Calv/Wean Date" : species == 'V' ? "Fawn/Wean Date" : "Lamb/Wean Date";
      const char* repro = species == 'B' ? "Preg/Calv/Wean %" : species == 'V' ? "Preg/Fawn/Wean %" : "Preg/Lamb/Wean %";
      AddRow(qaBirthDate, birth, label);
      AddRow(qaRepro, repro, label);
    }
    AddRow(qaNumbers, "Start-End Number", label);
    AddRow(qaShear, "Shearing", label);
  }
}
