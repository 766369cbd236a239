/*
 * Expands a report name into the column names it stands for, and lists the report names a user can
 * ask for. An entry with qualifiers starts from slots holding default values, lets ReadQualifiers
 * overwrite them, and pastes the slot values into its column names. Those values keep the case in
 * which they were typed; only the matching ignores case. Nothing is remembered between calls. The
 * words in the slots and the names written by ListAllColumns are kept by hand in two places and
 * must agree.
 */
#include "export/dumps/report_dump.h"

#include <ostream>
#include <vector>

#include "common/comma_text.h"
#include "model/periods/data_node.h"

namespace report_dump {

namespace {

// One qualifier slot: the words it takes (lower case) and its value, the default until a word sets it.
struct TSlot {
  std::vector<std::string> Words;
  std::string Value;
};

// Reads the qualifiers into the slots: each "."-separated component that is a word of a slot sets that slot to the
// component as written, a later one overwriting an earlier. False at the first component that is no word; AUnknown
// is then that component.
bool ReadQualifiers(const std::string& AQualifiers, std::vector<TSlot>& ASlots, std::string& AUnknown) {
  // The text is eaten from the front: "removed.me" gives "removed", then "me", then nothing. Empty
  // qualifiers skip the loop and leave the defaults. A trailing dot is harmless because the rest
  // is then empty, but a doubled dot yields an empty component, which matches no word and fails.
  std::string rest = AQualifiers;
  while (!rest.empty()) {
    const size_t dot = rest.find('.');
    const std::string component = rest.substr(0, dot);
    rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
    const std::string word = node_text::Lower(component);
    bool known = false;
    // Every slot is searched for each component, so the qualifiers may come in any order:
    // "me.removed" sets the same slots as "removed.me".
    for (TSlot& slot : ASlots)
      for (const std::string& w : slot.Words)
        if (w == word) {
          slot.Value = component;
          known = true;
        }
    if (!known) {
      AUnknown = component;
      return false;
    }
  }
  return true;
}

std::string NotFound(const std::string& AUnknown) { return AUnknown + " not found"; }

void Write(std::ostream& AFile, const std::string& ALine, const std::string& AFilter) {
  TDataNode::WriteOnMatch(AFile, ALine, AFilter);
}

}  // namespace

// Since the qualifiers are not read, "report.cover.xyz" gives these columns too, where an entry
// with slots would answer "xyz not found".
std::string TReportCover::GetFields(const std::string&) const {
  return JoinCommaText({"land.area.graze", "model.pasture.meancover", "model.pasture.finishcover",
                        "model.pasture.startcover", "land.targetcovermax.start.pergrazeha",
                        "land.targetcovermin.start.pergrazeha", "model.pasture.mincover.start.pergrazeha"});
}

// Without qualifiers there is nothing to expand, so the compact and the full catalogue share this
// one line.
void TReportCover::ListAllColumns(std::ostream& AFile, const std::string&, const std::string& AFilter, bool) const {
  Write(AFile, "report.Cover", AFilter);
}

// The order here is the order of the columns in the expanded list.
std::string TReportLandUse::GetFields(const std::string&) const {
  return JoinCommaText({"land.area.total", "land.area.farm", "land.area.effective", "land.area.graze",
                        "land.area.undeveloped.mean", "land.area.forestry.mean", "land.area.cashcrop.mean",
                        "land.area.feedcrop.mean", "land.area.conservation.mean", "land.area.nitrogen.mean",
                        "land.area.pasture"});
}

void TReportLandUse::ListAllColumns(std::ostream& AFile, const std::string&, const std::string& AFilter,
                                    bool) const {
  Write(AFile, "report.LandUse", AFilter);
}

std::string TReportIntake::GetFields(const std::string& AQualifiers) const {
  // The code below picks slots by position: 0 is the basis, 1 the quantity. With no qualifiers the
  // report shows what is eaten, as DM.
  std::vector<TSlot> slots = {{{"eaten", "removed"}, "Eaten"}, {{"dm", "me"}, "DM"}};
  std::string unknown;
  if (!ReadQualifiers(AQualifiers, slots, unknown)) return NotFound(unknown);
  // For "removed.me" this is ".removed.me.daily", giving names such as
  // "stock.onfarm.demandinclshed.pasture.removed.me.daily". The per-head column is put together
  // separately because it ends in ".dailyperhead".
  const std::string part = "." + slots[0].Value + "." + slots[1].Value + ".daily";
  const std::string base = "stock.onfarm.demandinclshed.";
  // The total per day stands third and again last, as the intake report shows it.
  return JoinCommaText({"stock.onfarm.number.daily", base + "total." + slots[0].Value + "." + slots[1].Value +
                                                         ".dailyperhead",
                        base + "total" + part, base + "pasture" + part, base + "supplement" + part,
                        base + "deficit" + part, base + "total" + part});
}

void TReportIntake::ListAllColumns(std::ostream& AFile, const std::string&, const std::string& AFilter,
                                   bool ACompact) const {
  if (ACompact) {
    Write(AFile, "report.Intake.{Eaten|Removed}.{DM|ME}", AFilter);
  } else {
    for (const char* basis : {".Eaten", ".Removed"})
      for (const char* quantity : {".DM", ".ME"}) Write(AFile, std::string("report.Intake") + basis + quantity, AFilter);
  }
  // The bare name is valid as well and means the defaults, so it is listed in both modes.
  Write(AFile, "report.Intake", AFilter);
}

// The quantity goes into every column but the first: pasture growth has the same name for "dm" and
// "me". The basis is fixed per column, so supplement appears twice, once as removed and once as
// eaten.
std::string TReportSupplyDemand::GetFields(const std::string& AQualifiers) const {
  std::vector<TSlot> slots = {{{"dm", "me"}, "DM"}};
  std::string unknown;
  if (!ReadQualifiers(AQualifiers, slots, unknown)) return NotFound(unknown);
  const std::string q = slots[0].Value;
  const std::string base = "stock.onfarm.demandinclshed.";
  return JoinCommaText({"model.pasture.growth.net2.daily", base + "supplement.removed." + q + ".daily",
                        base + "pasture.eaten." + q + ".daily", base + "supplement.eaten." + q + ".daily",
                        base + "deficit.eaten." + q + ".daily", base + "total.eaten." + q + ".daily"});
}

void TReportSupplyDemand::ListAllColumns(std::ostream& AFile, const std::string&, const std::string& AFilter,
                                         bool ACompact) const {
  if (ACompact) {
    Write(AFile, "report.SupplyDemand.{DM|ME}", AFilter);
  } else {
    Write(AFile, "report.SupplyDemand.DM", AFilter);
    Write(AFile, "report.SupplyDemand.ME", AFilter);
  }
  Write(AFile, "report.SupplyDemand", AFilter);
}

// Builds each name as "ghg.", a gas, the unit and the denominator. No qualifiers give
// "ghg.EntericCH4.CO2E.Total" first, while "bysource.raw" gives "ghg.SheepCH4.raw.Total".
std::string TReportGHG::GetFields(const std::string& AQualifiers) const {
  std::vector<TSlot> slots = {{{"bysource", "bypathway"}, "ByPathway"},
                              {{"raw", "co2e"}, "CO2E"},
                              {{"total", "pertotalha", "perfarmha", "pereffectiveha", "pergrazeha"}, "Total"}};
  std::string unknown;
  if (!ReadQualifiers(AQualifiers, slots, unknown)) return NotFound(unknown);
  static const char* const kBySource[] = {"SheepCH4", "SheepN2O", "BeefCH4",       "BeefN2O",      "DeerCH4",
                                          "DeerN2O",  "FertiliserN2O", "HydrolysisCO2", "Total"};
  static const char* const kByPathway[] = {"EntericCH4",   "ManureCH4", "TotalCH4",      "DirectN2O", "VolatileN2O",
                                           "LeachingN2O", "TotalN2O",  "HydrolysisCO2", "Total"};
  // The slot holds the word as typed or the mixed-case default, so it has to be lowered again
  // before comparing.
  const bool bySource = node_text::Lower(slots[0].Value) == "bysource";
  std::vector<std::string> names;
  // Both arrays must keep the same number of entries. With different sizes the conditional would
  // decay to a plain pointer, which a range-based for cannot walk, and the code would not compile.
  for (const char* gas : bySource ? kBySource : kByPathway)
    names.push_back(std::string("ghg.") + gas + "." + slots[1].Value + "." + slots[2].Value);
  return JoinCommaText(names);
}

void TReportGHG::ListAllColumns(std::ostream& AFile, const std::string&, const std::string& AFilter,
                                bool ACompact) const {
  if (ACompact) {
    Write(AFile, "report.GHG.{BySource|ByPathway}.{Raw|CO2E}.{Total|Per{Total|Farm|Effective|Graze}Ha}", AFilter);
    return;
  }
  // Two groupings, two units and five denominators make 20 lines, against the single pattern of
  // the compact form.
  for (const char* grouping : {".BySource", ".ByPathway"})
    for (const char* unit : {".Raw", ".CO2E"})
      for (const char* denominator : {".Total", ".perTotalHa", ".perFarmHa", ".perEffectiveHa", ".perGrazeHa"})
        Write(AFile, std::string("report.GHG") + grouping + unit + denominator, AFilter);
}

}  // namespace report_dump
