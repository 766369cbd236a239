/*
 * Keeps one named price set: its switches, dates, price calendar and stock prices, with their
 * stored forms. The stock prices are costly to build, so they stay unmade until GetStockPrices is
 * called; until then the writers take the text of one shared set of defaults, which is cached
 * here. Setting Auto goes through UpdateAutoName, which looks at the parent list, so naming works
 * only for a set inside one. The legacy reader and writer depend on a fixed field order, and the
 * reader branches on the stream version.
 */
#include "model/finance/price.h"

#include <map>
#include <mutex>
#include <string>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/suppressed_notices.h"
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
  // Without a calendar the range keeps what it already held.
  if (!cal) return;
  ARange.SetStart1Code((AFromDisplay ? cal->GetDisplay() : cal->GetRun()).GetStart1Code());
  ARange.SetCount(12);
}

// A new set's prices run twelve months from the October that starts the price year of the calendar's first display
// month (the October before, for January to March): the run range, then the display range.
void StartPriceYear(TCalendar& ACal) {
  // Read before the loop, which overwrites the display range this month comes from. Codes are year
  // × 100 + month: 202402 gives (2024 − 1) × 100 + 10 = 202310, while 202406 gives 202410.
  const int first = ACal.GetDisplay().GetStart1Code();
  const int year = MonthCodeYear(first);
  const int start = MonthCodeMonth(first) <= 3 ? (year - 1) * 100 + 10 : year * 100 + 10;
  for (TMonthRange* range : {&ACal.GetRun(), &ACal.GetDisplay()}) {
    range->SetStart1Code(start);
    range->SetCount(12);
  }
}

// Stock prices at their defaults, made once and never changed: what an unmade slot writes. The text forms depend on
// where they stand (indent, comma), so each placement's text is kept as first written.
class TDefaultStockPrices {
public:
  static const TDefaultStockPrices& Get() {
    // A function-local static is built on the first call, and the language makes that safe when
    // several threads arrive at once.
    static const TDefaultStockPrices model;
    return model;
  }

  const TUnmadeForm& GetForm() const { return FModel.GetForm(); }
  void WriteStream(TMemoryStream& AStream) const { AStream.WriteString(FLegacy); }
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const {
    AStream.WriteString(Text('J', ATag, AIndent, AComma, ACode, [&](TMemoryStream& AOut) {
      FModel.Get().WriteJSON(AOut, ATag, AIndent, AComma, ACode);
    }));
  }
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent) const {
    AStream.WriteString(Text('X', ATag, AIndent, "", "", [&](TMemoryStream& AOut) {
      FModel.Get().WriteXML(AOut, ATag, AIndent, "");
    }));
  }

private:
  // The legacy form does not vary with placement, so the one text made here serves every unmade
  // slot without taking the lock.
  TDefaultStockPrices() {
    TMemoryStream stream;
    FModel.Get().WriteStream(stream);
    FLegacy = stream.AsString();
  }

  template <class TWrite>
  const std::string& Text(char AForm, const std::string& ATag, const std::string& AIndent, const std::string& AComma,
                          const std::string& ACode, TWrite AWrite) const {
    std::string key(1, AForm);
    // Each part ends in a zero character, so that tag "ab" with indent "c" and tag "a" with indent
    // "bc" give different keys.
    for (const std::string* part : {&ATag, &AIndent, &AComma, &ACode}) key.append(*part).push_back('\0');
    // Held while the text is looked up, written and stored, so threads asking for the same
    // placement write it once. AWrite must not come back into Text: the mutex is not recursive.
    const std::lock_guard lock(FMutex);
    auto found = FTexts.find(key);
    if (found == FTexts.end()) {
      TMemoryStream out;
      AWrite(out);
      found = FTexts.emplace(std::move(key), out.AsString()).first;
    }
    return found->second;
  }

  TUnmadeChild<TStockPrices> FModel;
  std::string FLegacy;
  mutable std::mutex FMutex;
  mutable std::map<std::string, std::string> FTexts;  // by form and placement; never erased, so references stay
};

}  // namespace

TPrice::TPrice(TUndoObject* AParent)
    : TUnmadeFormOwner(AParent),
      FAuto(std::make_unique<TUndoBoolean>(this)),
      FAutoLastUpdated(std::make_unique<TUndoDate>(this)),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FPriceCal(std::make_unique<TCalendar>(this)) {
  // Order matters: the display range is first set from the farm's run range, and StartPriceYear
  // then works out its October from that display range. Without a farm calendar it starts from
  // whatever range the new calendar has.
  StartAtFarm(*this, FPriceCal->GetRun(), false);
  StartAtFarm(*this, FPriceCal->GetDisplay(), false);
  StartPriceYear(*FPriceCal);
  FLifetimeID = std::make_unique<TLifetimeID>(this);
  SetSystem(false);
  // This also names the set, so it has to come after FAuto is made.
  SetAuto(false);
  FAutoLastUpdated->SetValue(0);
}

TPrice::~TPrice() = default;

// Const, although the first call fills the mutable slot: readers and writers of a const set can
// ask for the prices too. The new child needs a non-const parent, hence the cast.
TStockPrices& TPrice::GetStockPrices() const {
  return MakeChild(FStockPrices, GetArmed(), [this] {
    // The defaults are what the set held all along: making them is no edit of the farm's prices.
    auto* self = const_cast<TPrice*>(this);
    const TSuppressedNotices quiet(*self);
    return std::make_unique<TStockPrices>(self);
  });
}

// Gives a form only for the stock price slot, and only while it is empty; once the set has its own
// prices, nullptr sends the two writers below to the base class. The 3 must stay equal to the
// StockPrices case in GetChild and GetChildName.
const TUnmadeForm* TPrice::UnmadeForm(int AIndex) const {
  if (AIndex - TFarmObject::GetChildCount() != 3 || FStockPrices) return nullptr;
  return &TDefaultStockPrices::Get().GetForm();
}

void TPrice::WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                  const std::string& AIndent, const std::string& AComma,
                                  const std::string& ACode) const {
  if (UnmadeForm(AIndex))
    TDefaultStockPrices::Get().WriteJSON(AStream, ATag, AIndent, AComma, ACode);
  else
    TUnmadeFormOwner::WriteUnmadeChildJSON(AIndex, AStream, ATag, AIndent, AComma, ACode);
}

void TPrice::WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                 const std::string& AIndent) const {
  if (UnmadeForm(AIndex))
    TDefaultStockPrices::Get().WriteXML(AStream, ATag, AIndent);
  else
    TUnmadeFormOwner::WriteUnmadeChildXML(AIndex, AStream, ATag, AIndent);
}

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
  // A set with no price list as its parent keeps its name as it is.
  if (!list) return;
  std::string label = GetName();
  static constexpr std::string_view kAuto = "Auto-";
  // Searches from the start after each erasure, so a prefix formed by joining the remains goes
  // too: "AuAuto-to-Beef" becomes "Auto-Beef" and then "Beef".
  for (size_t at = label.find(kAuto); at != std::string::npos; at = label.find(kAuto)) label.erase(at, kAuto.size());
  if (label.empty()) {
    const TFarmContext* context = FindFarmContext(this);
    label = context ? context->GetLabelSchedule(false) : "Schedule";
  }
  // The automatic name is set without looking for another set that bears it; only ordinary names
  // go through the check below.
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
  // Without a list, or without a query given to it, the set counts as not in use, so GetCanDelete
  // then depends on Auto alone.
  const TStockUserQuery* query = list ? list->GetStockUserQuery() : nullptr;
  return query && query->GetScheduleInUse(*this);
}

bool TPrice::GetCanDelete() const { return !GetIsInUse() && !GetAuto(); }

// Scaling an unmade slot first makes the set's own prices, so the shared defaults are never
// scaled.
void TPrice::Scale(float AProportion) { GetStockPrices().Scale(AProportion); }

TUndoObject* TPrice::GetChild(int AIndex) const {
  // Counts from the base class's children, using its own count and not the override, which is 6
  // higher: with one inherited child, index 1 is Auto and index 4 StockPrices. GetChildName must
  // keep the same order. Asking for the stock prices here makes them, so code that wants to leave
  // the slot unmade has to ask UnmadeForm first.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FAuto.get();
    case 1:
      return FAutoLastUpdated.get();
    case 2:
      return FSystem.get();
    case 3:
      return &GetStockPrices();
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
  // Passes over the reserved word that WriteStream puts first. Version 6302 itself has neither
  // this word nor local prices of its own, which is why both tests leave it out.
  if (v > 6302) AStream.Seek(4);
  // Has to exist before the two FLocalPrices reads further down; it then stays with the set until
  // FreeLocalPrices is called.
  if (v < 6302) CreateLocalPrices();
  TFarmObject::ReadStream(AStream);
  if (v > 6210) {
    FAuto->ReadStream(AStream);
    FAutoLastUpdated->ReadStream(AStream);
    FPriceCal->ReadStream(AStream);
  }
  // Replaces the display range just read from the stream with twelve months from the farm's
  // display start; the run range stays as read.
  StartAtFarm(*this, FPriceCal->GetDisplay(), true);
  // Made only for the files that hold them: a set builds in a quarter less time without them.
  std::unique_ptr<TOldSchedules> oldWorks;
  // Drops a table left by an earlier read of an old file, so that reading a newer one into the
  // same set does not keep it.
  FOldStorePrices.reset();
  if (v < 6208) {
    oldWorks = std::make_unique<TOldSchedules>(this);
    FOldStorePrices = std::make_unique<TOldStorePrices>(this);
    oldWorks->ReadStream(AStream);
    FOldStorePrices->ReadStream(AStream);
  }
  // The old record has the local costs before System and the local prices after it, so this part
  // is read in two steps around FSystem.
  if (v < 6302) FLocalPrices->ReadOldPriceSetCosts(AStream);
  FSystem->ReadStream(AStream);
  if (v < 6302) FLocalPrices->ReadOldPriceSetPrices(AStream);
  TStockPrices& stockPrices = GetStockPrices();
  if (v > 6207)
    stockPrices.ReadStream(AStream);
  else
    stockPrices.ConvertFromOldPrices(*oldWorks, *FOldStorePrices);
  if (GetAuto() && v == 6211) {
    stockPrices.GetBull().SetBaseIndicator(4.1f);
    stockPrices.GetDeer().SetBaseIndicator(7.35f);
    stockPrices.GetPrime().SetBaseIndicator(4.2f);
    stockPrices.GetSheep().SetBaseIndicator(4.4f);
    stockPrices.GetDairy().SetBaseIndicator(4.0f);
  }
  // FAuto was read directly and not through SetAuto, so the name has not followed it yet: a stored
  // "Prices" becomes "Auto-Prices" here.
  if (GetAuto()) UpdateAutoName();
}

// The order must match what ReadStream expects of the newest version; a field added or moved here
// needs a version test there.
void TPrice::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FAuto->WriteStream(AStream);
  FAutoLastUpdated->WriteStream(AStream);
  FPriceCal->WriteStream(AStream);
  FSystem->WriteStream(AStream);
  // An unmade slot writes the defaults' record in the same place, so a reader cannot tell the two
  // apart and writing does not build the prices.
  if (FStockPrices)
    FStockPrices->WriteStream(AStream);
  else
    TDefaultStockPrices::Get().WriteStream(AStream);
}

void TPrice::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  // The old store table belongs to an earlier legacy read, and this form does not carry it, so it
  // is dropped before the new values come in. ReadJSON does the same.
  FOldStorePrices.reset();
  TFarmObject::ReadStream2(AStream);
}

char TPrice::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  FOldStorePrices.reset();
  return TFarmObject::ReadJSON(AStream);
}
