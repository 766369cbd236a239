#include "model/finance/price.h"

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/local_prices.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price_list.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_prices.h"
#include "model/finance/stock_user_query.h"

namespace {

// Twelve months from the first month of the farm's run (AFromDisplay: display) range; nothing without a farm.
void StartAtFarm(const TFarmObject& AObject, TMonthRange& ARange, bool AFromDisplay) {
  const TCalendar* cal = AObject.GetCal();
  if (!cal) return;
  ARange.SetStart1Code((AFromDisplay ? cal->GetDisplay() : cal->GetRun()).GetStart1Code());
  ARange.SetCount(12);
}

}  // namespace

TPrice::TPrice(TUndoObject* AParent)
    : TFarmObject(AParent),
      FAuto(std::make_unique<TUndoBoolean>(this)),
      FAutoLastUpdated(std::make_unique<TUndoDate>(this)),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FPriceCal(std::make_unique<TCalendar>(this)) {
  StartAtFarm(*this, FPriceCal->GetRun(), false);
  StartAtFarm(*this, FPriceCal->GetDisplay(), false);
  // The stock prices find the price calendar through this set and move it to twelve months from October.
  FStockPrices = std::make_unique<TStockPrices>(this);
  FLifetimeID = std::make_unique<TLifetimeID>(this);
  SetSystem(false);
  SetAuto(false);
  FAutoLastUpdated->SetValue(0);
}

TPrice::~TPrice() = default;

bool TPrice::GetAuto() const { return FAuto->GetValue(); }

void TPrice::SetAuto(bool AValue) {
  FAuto->SetValue(AValue);
  UpdateAutoName();
}

double TPrice::GetAutoLastUpdated() const { return FAutoLastUpdated->GetValue(); }

void TPrice::SetAutoLastUpdated(double AValue) {
  FAutoLastUpdated->SetValue(AValue);
  if (GetAuto()) UpdateAutoName();
}

bool TPrice::GetSystem() const { return FSystem->GetValue(); }

void TPrice::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

void TPrice::CreateLocalPrices() {
  if (!FLocalPrices) FLocalPrices = std::make_unique<TLocalPrices>(this);
}

void TPrice::FreeLocalPrices() { FLocalPrices.reset(); }

void TPrice::UpdateAutoName() {
  const auto* list = dynamic_cast<const TPriceList*>(GetParent());
  if (!list) return;
  std::string label = GetName();
  static constexpr std::string_view kAuto = "Auto-";
  for (size_t at = label.find(kAuto); at != std::string::npos; at = label.find(kAuto)) label.erase(at, kAuto.size());
  if (label.empty()) {
    const TFarmContext* context = FindFarmContext(this);
    label = context ? context->GetLabelSchedule(false) : "Schedule";
  }
  if (GetAuto()) {
    SetName("Auto-" + label);
    return;
  }
  // Only another set bearing the label makes it taken: a set keeps its own name.
  for (int i = 0; i < list->GetCount(); ++i) {
    const auto* other = dynamic_cast<const TPrice*>(list->GetItem(i));
    if (other && other != this && other->GetName() == label) {
      label = list->UniqueName(label, true);
      break;
    }
  }
  SetName(label);
}

bool TPrice::GetIsInUse() const {
  const auto* list = dynamic_cast<const TPriceList*>(GetParent());
  const TStockUserQuery* query = list ? list->GetStockUserQuery() : nullptr;
  return query && query->GetScheduleInUse(*this);
}

bool TPrice::GetCanDelete() const { return !GetIsInUse() && !GetAuto(); }

void TPrice::Scale(float AProportion) { FStockPrices->Scale(AProportion); }

TUndoObject* TPrice::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FAuto.get();
    case 1:
      return FAutoLastUpdated.get();
    case 2:
      return FSystem.get();
    case 3:
      return FStockPrices.get();
    case 4:
      return FPriceCal.get();
    case 5:
      return FLifetimeID.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPrice::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Auto";
    case 1:
      return "AutoLastUpdated";
    case 2:
      return "System";
    case 3:
      return "StockPrices";
    case 4:
      return "PriceCal";
    case 5:
      return "LifetimeID";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

// Old files: before 6208 the prices were works schedules and a store table, converted here; before 6302 each set had
// its own local prices, which the farm takes over after the whole file is read; 6211 stored the automatic set's base
// indicators in another form, so they are replaced.
void TPrice::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FLifetimeID->Clear();
  if (v > 6302) AStream.Seek(4);
  if (v < 6302) CreateLocalPrices();
  TFarmObject::ReadStream(AStream);
  if (v > 6210) {
    FAuto->ReadStream(AStream);
    FAutoLastUpdated->ReadStream(AStream);
    FPriceCal->ReadStream(AStream);
  }
  StartAtFarm(*this, FPriceCal->GetDisplay(), true);
  // Made only for the files that hold them: a set builds in a quarter less time without them.
  std::unique_ptr<TOldSchedules> oldWorks;
  std::unique_ptr<TOldStorePrices> oldStore;
  if (v < 6208) {
    oldWorks = std::make_unique<TOldSchedules>(this);
    oldStore = std::make_unique<TOldStorePrices>(this);
    oldWorks->ReadStream(AStream);
    oldStore->ReadStream(AStream);
  }
  if (v < 6302) FLocalPrices->ReadOldPriceSetCosts(AStream);
  FSystem->ReadStream(AStream);
  if (v < 6302) FLocalPrices->ReadOldPriceSetPrices(AStream);
  if (v > 6207)
    FStockPrices->ReadStream(AStream);
  else
    FStockPrices->ConvertFromOldPrices(*oldWorks, *oldStore);
  if (GetAuto() && v == 6211) {
    FStockPrices->GetBull().SetBaseIndicator(4.1f);
    FStockPrices->GetDeer().SetBaseIndicator(7.35f);
    FStockPrices->GetPrime().SetBaseIndicator(4.2f);
    FStockPrices->GetSheep().SetBaseIndicator(4.4f);
    FStockPrices->GetDairy().SetBaseIndicator(4.0f);
  }
  if (GetAuto()) UpdateAutoName();
}

void TPrice::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FAuto->WriteStream(AStream);
  FAutoLastUpdated->WriteStream(AStream);
  FPriceCal->WriteStream(AStream);
  FSystem->WriteStream(AStream);
  FStockPrices->WriteStream(AStream);
}

void TPrice::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TPrice::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
