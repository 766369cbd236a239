/*
 * Holds the emission fields of one period and answers for its dates, days and denominators. The
 * constructor builds the fields from a table indexed by TChild, and the fills then add to them
 * through Field. The methane, nitrous oxide and overall totals are not accumulated: they are
 * worked out from their parts whenever they are read. Denominators go by way of the period to its
 * tree and on to the tree's operand.
 */
#include "analysis/gh_period_data.h"

#include "analysis/gh_data.h"
#include "analysis/gh_period.h"
#include "model/periods/denom_source.h"

namespace {

enum TGHGFieldClass { gfCH4, gfN2O, gfCO2, gfPlain };

struct TGHChildInfo {
  const char* Name;
  TGHGFieldClass Class;
  char Species;
};

// Rows must follow the order of TChild, since the enumerator is the index. A row out of place
// would give a child the wrong name, gas and species without any error.
const TGHChildInfo kGHChildren[TGHPeriodData::kChildCount] = {
    {"EntericCH4", gfCH4, 'H'},    {"ManureCH4", gfCH4, 'H'},     {"AnaerobicCH4", gfCH4, 'H'},
    {"TotalCH4", gfCH4, 'H'},      {"SheepCH4", gfCH4, 'S'},      {"BeefCH4", gfCH4, 'B'},
    {"DeerCH4", gfCH4, 'D'},       {"DairyCH4", gfCH4, 'H'},      {"SheepN2O", gfN2O, 'S'},
    {"BeefN2O", gfN2O, 'B'},       {"DeerN2O", gfN2O, 'D'},       {"DairyN2O", gfN2O, 'H'},
    {"FertiliserN2O", gfN2O, 'H'}, {"DirectN2O", gfN2O, 'H'},     {"VolatileN2O", gfN2O, 'H'},
    {"LeachingN2O", gfN2O, 'H'},   {"ManureN2O", gfN2O, 'H'},     {"AnaerobicN2O", gfN2O, 'H'},
    {"TotalN2O", gfN2O, 'H'},      {"HydrolysisCO2", gfCO2, 'H'}, {"Total", gfPlain, 'H'},
    {"UrineD", gfN2O, 'H'},        {"UrineV", gfN2O, 'H'},        {"UrineL", gfN2O, 'H'},
    {"DungD", gfN2O, 'H'},         {"DungV", gfN2O, 'H'},         {"DungL", gfN2O, 'H'},
    {"LagoonV", gfN2O, 'H'},       {"OrganicD", gfN2O, 'H'},      {"OrganicV", gfN2O, 'H'},
    {"OrganicL", gfN2O, 'H'},      {"UreaD", gfN2O, 'H'},         {"UreaV", gfN2O, 'H'},
    {"UreaL", gfN2O, 'H'},         {"NonUreaD", gfN2O, 'H'},      {"NonUreaV", gfN2O, 'H'},
    {"NonUreaL", gfN2O, 'H'},
};

std::unique_ptr<TGHGField> MakeGHGField(TGHGFieldClass AClass, TDataNode* AParent) {
  switch (AClass) {
    case gfCH4: return std::make_unique<TCH4Field>(AParent);
    case gfN2O: return std::make_unique<TN2OField>(AParent);
    case gfCO2: return std::make_unique<TCO2Field>(AParent);
    case gfPlain: break;
  }
  return std::make_unique<TGHGField>(AParent);
}

}  // namespace

// APeriod is only stored, not read: TGHPeriod creates its data while it is itself still under
// construction.
TGHPeriodData::TGHPeriodData(TGHPeriod* APeriod) : TDataNode(nullptr), FPeriod(APeriod) {
  for (int i = 0; i < kChildCount; ++i) {
    FFields[static_cast<size_t>(i)] = MakeGHGField(kGHChildren[i].Class, this);
    FFields[static_cast<size_t>(i)]->SpeciesCode = kGHChildren[i].Species;
  }
}

TGHPeriodData::~TGHPeriodData() = default;

// Writes the sum into the total's own node before returning it, so a const read changes the field.
// The species fields are left out because they hold the same methane again.
TGHGField& TGHPeriodData::GetTotalCH4() const {
  TGHGField& field = *FFields[gcTotalCH4];
  field.GetRaw().SetTotal(
      static_cast<float>(static_cast<double>(Raw(gcEntericCH4)) + Raw(gcManureCH4) + Raw(gcAnaerobicCH4)));
  return field;
}

// Sums the three pathways only. Fertiliser, manure, anaerobic and species fields show parts of the
// same gas, and adding them would count it twice.
TGHGField& TGHPeriodData::GetTotalN2O() const {
  TGHGField& field = *FFields[gcTotalN2O];
  field.GetRaw().SetTotal(
      static_cast<float>(static_cast<double>(Raw(gcDirectN2O)) + Raw(gcVolatileN2O) + Raw(gcLeachingN2O)));
  return field;
}

TGHGField& TGHPeriodData::GetTotal() const {
  // Kilograms of the three gases added as they are; the equivalent adds the three equivalents.
  const TGHGField& ch4 = GetTotalCH4();
  // Fetched through the getters, which bring both subtotals up to date before they are added.
  const TGHGField& n2o = GetTotalN2O();
  const TGHGField& co2 = *FFields[gcHydrolysisCO2];
  TGHGField& field = *FFields[gcTotal];
  field.GetRaw().SetTotal(static_cast<float>(static_cast<double>(ch4.GetRaw().GetTotal()) + n2o.GetRaw().GetTotal() +
                                             co2.GetRaw().GetTotal()));
  // Set explicitly because the raw sum mixes gases: raw amounts of 10, 2 and 100 give 112, from
  // which no equivalent could be derived.
  field.GetCO2E().SetTotal(static_cast<float>(static_cast<double>(ch4.GetCO2E().GetTotal()) +
                                              n2o.GetCO2E().GetTotal() + co2.GetCO2E().GetTotal()));
  return field;
}

// Totals must be read here and not from FFields, where they may be stale. An Inc on a total would
// be lost, as the next read sets it again.
TGHGField& TGHPeriodData::Field(TChild AChild) const {
  switch (AChild) {
    case gcTotalCH4: return GetTotalCH4();
    case gcTotalN2O: return GetTotalN2O();
    case gcTotal: return GetTotal();
    default: return *FFields[AChild];
  }
}

std::string TGHPeriodData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kGHChildren[AIndex].Name : std::string();
}

TDataNode* TGHPeriodData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? &Field(static_cast<TChild>(AIndex)) : nullptr;
}

float TGHPeriodData::ReadDays() const { return FPeriod ? static_cast<float>(FPeriod->GetDays()) : 0.0f; }

double TGHPeriodData::GetStartDate() const { return FPeriod ? FPeriod->StartDate : 0; }

double TGHPeriodData::GetEndDate() const { return FPeriod ? FPeriod->EndDate : 0; }

// Gives 0 without a period, tree or operand. Otherwise the operand answers for exactly this
// period's dates and the unit of the fill.
float TGHPeriodData::GetDenom(char ACode) const {
  const TGHData* tree = FPeriod ? FPeriod->GetOwner() : nullptr;
  if (!tree || !tree->Operand) return 0;
  return tree->Operand->GetDenom(ACode, FPeriod->StartDate, FPeriod->EndDate, tree->Farmlet);
}

float TGHPeriodData::GetGrazeArea(TPeriodPos /*APos*/) const {
  // The tree keeps no areas of its own: a per-grazed-hectare reading takes the operand's mean grazed area over the
  // period, the area its per-hectare denominators are taken over.
  return GetDenom('G');
}

// Totals need no clearing, because reading one sets it from its parts again.
void TGHPeriodData::Clear() {
  for (int i = 0; i < kChildCount; ++i)
    if (!IsComputed(i)) {
      FFields[static_cast<size_t>(i)]->GetRaw().Clear();
      FFields[static_cast<size_t>(i)]->GetCO2E().Clear();
    }
}
