/*
 * Holds a feed as small undoable leaves plus three series (energy, utilisation, cash price) and
 * derives the rest on demand: categories from class and name, captions, unit conversions and a
 * bale icon in the feed's colour. A change runs from a setter or a series handler to TouchFarm or
 * TouchFinances, which ask GetIsInUse before they reach the farm. MD, CashPriceOld and
 * UtilisationOld mirror the series as single values: WriteStream refreshes them from the series,
 * and the stream readers rebuild the series from them. Child order, tagged ids and the legacy
 * field order must stay matched between readers and writers.
 */
#include "model/feed/feed.h"

#include <cctype>

#include "common/draw/bitmap_painter.h"
#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_color.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/feed/feed_use_query.h"
#include "platform/canvas/system_colors.h"

namespace {

// The position of a child in the tree. The rows of kFeedChildren must stand in this same order,
// because GetChildID and GetChildName index that table with it. GetIncludeChildInJSON also needs
// fxMD to fxCanBuyNotUsed to stay next to each other.
enum TFeedChildIndex {
  fxName,
  fxFeedClass,
  fxUnitName,
  fxUnitSize,
  fxSystem,
  fxColor,
  fxDM,
  fxME,
  fxUtilisation,
  fxDigestibility,
  fxNDF,
  fxCrudeProtein,
  fxDefYield,
  fxCashPrice,
  fxCostHa,
  fxCostUnit,
  fxOnHandAtStart,
  fxSellSurplus,
  fxHasResidual,
  fxResidual,
  fxAutoBuy,
  fxFeedDelay,
  fxPostHarvest,
  fxMD,
  fxCashPriceOld,
  fxUtilisationOld,
  fxCanBuyNotUsed,
  fxLifetimeID
};

// The tagged ids do not follow the child order; no child has id 26 or 27.
const struct {
  int ID;
  const char* Name;
} kFeedChildren[TFeed::kChildCount] = {
    {0, "Name"},          {11, "FeedClass"},    {1, "UnitName"},       {2, "UnitSize"},      {12, "System"},
    {22, "Color"},        {3, "DM"},            {23, "ME"},            {24, "Utilisation"},  {8, "Digestibility"},
    {9, "NDF"},           {29, "CrudeProtein"}, {7, "DefYield"},       {25, "CashPrice"},    {5, "CostHa"},
    {6, "CostUnit"},      {13, "OnHandAtStart"}, {14, "SellSurplus"},  {16, "HasResidual"},  {17, "Residual"},
    {19, "AutoBuy"},      {20, "FeedDelay"},    {21, "PostHarvest"},   {4, "MD"},            {10, "CashPriceOld"},
    {15, "UtilisationOld"}, {18, "CanBuyNotUsed"}, {28, "LifetimeID"},
};

const char* const kFeedClassTexts[] = {"Conserved", "Cash Crop", "Feed Crop", "Buy-only Feed", "Forage Crop", ""};
// Sort rank by class value. It differs from the stored number for two classes: forage crops (4)
// rank 3 and so come before bought feeds (3), which rank 4.
const int kFeedClassRanks[] = {0, 1, 2, 4, 3, 5};

// Lowers byte by byte, so the result has the same length as the input; GetShortUnitName relies on
// that to use one index for both strings. The cast to unsigned char is needed because std::tolower
// is undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string FeedLowerCase(std::string_view AText) {
  std::string result(AText);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// A plain substring test: the key must be in lower case and also matches inside longer words.
bool FeedNameHas(const std::string& ALowerName, const char* AKey) {
  return ALowerName.find(AKey) != std::string::npos;
}

// Rounds a double result to single precision; the unit conversions call it after each step.
float ToSingle(double AValue) { return static_cast<float>(AValue); }

}  // namespace

TFeed::TFeed(TUndoObject* AParent)
    : TFarmObject(AParent),
      FFeedClass(this),
      FUnitName(this),
      FUnitSize(this),
      FSystem(this),
      FColor(this),
      FDM(this),
      FME(std::make_unique<TAnnualSingle>(this)),
      FUtil(std::make_unique<TAnnualSingle>(this)),
      FDigestibility(this),
      FNDF(this),
      FCrudeProtein(this),
      FDefYield(this),
      FCashPrice(std::make_unique<TDailySingle>(this)),
      FCostHa(this),
      FCostUnit(this),
      FOnHandAtStart(this),
      FSellSurplus(this),
      FHasResidual(this),
      FResidual(this),
      FAutoBuy(this),
      FFeedDelay(this),
      FPostHarvest(this),
      FMD(this),
      FCashPriceOld(this),
      FUtilisationOld(this),
      FCanBuyNotUsed(this),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {
  // The icon is painted on request from the colour the feed has at that moment, so the constructor
  // need not draw it.
  FImage.SetOnRebuild([this](TTreeImage& AImage) { RebuildImage(AImage); });
  FME->SetFormat("0.0");
  // The energy and utilisation defaults are set before the change handlers are attached below, so
  // they cannot run a handler on a feed that is still being built.
  FME->SetMean(10.8f);
  FUtil->SetFormat("0");
  FUtil->SetMean(100);
  FCrudeProtein.SetValue(-1);
  FCashPrice->SetCarryFwd(true);
  FSellSurplus.SetValue(true);
  FPostHarvest.SetValue(true);
  FUtilisationOld.SetValue(100);
  // MD follows the year mean whenever the series reports a change, and the farm is touched because
  // energy alters the model. The price handler further down touches finances instead.
  FME->SetOnChange([this](TUndoAnnual& /*ASender*/) {
    FMD.SetValue(FME->GetMean());
    TouchFarm();
  });
  FUtil->SetOnChange([this](TUndoAnnual& /*ASender*/) { TouchFarm(); });
  FCashPrice->SetOnChange([this](TUndoDaily& /*ASender*/) { TouchFinances(); });
  FDM.SetValue(100);
  FColor.SetValue(static_cast<int32_t>(kDefaultColor));
}

TFeed::~TFeed() = default;

void TFeed::TouchFarm() const {
  if (!GetIsInUse()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchAll();
}

void TFeed::TouchFinances() const {
  if (!GetIsInUse()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
}

bool TFeed::GetIsInUse() const {
  // The farm is asked through an interface it may not implement. No farm, or one that does not
  // answer the query, counts as not in use, so the touch methods then do nothing.
  const auto* query = dynamic_cast<const TFeedUseQuery*>(GetFarm());
  return query && query->GetFeedInUse(*this);
}

bool TFeed::GetCanDelete() const { return !GetIsInUse() && !GetSystem(); }

void TFeed::Change() {
  // While notices are suppressed or suspended the farm is left alone, but the base class is still
  // told of the change.
  if (!GetSuppressed() && !GetSuspended()) TouchFarm();
  TFarmObject::Change();
}

TFeedClass TFeed::GetFeedClass() const { return static_cast<TFeedClass>(FFeedClass.GetValue()); }

void TFeed::SetFeedClass(TFeedClass AValue) {
  // Setting the same class again must return here, otherwise it would overwrite a PostHarvest flag
  // the user had set by hand. Moving from conserved to cash crop turns SellSurplus on and
  // PostHarvest off; leaving cash crop later does not turn SellSurplus off again.
  if (AValue == GetFeedClass()) return;
  FFeedClass.SetValue(AValue);
  if (AValue == fcCashCrop) SetSellSurplus(true);
  SetPostHarvest(AValue == fcConserved || AValue == fcFeed);
}

std::string TFeed::GetUnitName() const { return FUnitName.GetValue(); }

void TFeed::SetUnitName(std::string_view AValue) { FUnitName.SetValue(AValue); }

float TFeed::GetUnitSize() const { return FUnitSize.GetValue(); }

void TFeed::SetUnitSize(float AValue) {
  // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, whereas a test
  // for AValue < 0 would let it through. The other range checks here work the same way.
  if (!(AValue >= 0) || AValue == GetUnitSize()) return;
  FUnitSize.SetValue(AValue);
  TouchFarm();
}

bool TFeed::GetSystem() const { return FSystem.GetValue(); }

void TFeed::SetSystem(bool AValue) { FSystem.SetValue(AValue); }

TColour TFeed::GetColor() const { return static_cast<TColour>(FColor.GetValue()); }

void TFeed::SetColor(TColour AValue) {
  // The icon is painted from this colour, so it must be touched after the new value is stored or
  // it would keep the old paint.
  FColor.SetValue(static_cast<int32_t>(AValue));
  FImage.Touch();
}

float TFeed::GetDM() const { return GetFeedClass() == fcCashCrop ? 100.0f : FDM.GetValue(); }

float TFeed::GetStoredDM() const { return FDM.GetValue(); }

void TFeed::SetDM(float AValue) {
  // For a cash crop the comparison is with the fixed 100 that GetDM reports. Setting 100 then
  // leaves the stored percent alone, and setting 86 stores it, though GetDM shows it only once the
  // class is no longer cash crop.
  if (!(AValue >= 0 && AValue <= 100) || AValue == GetDM()) return;
  FDM.SetValue(AValue);
  TouchFarm();
}

float TFeed::GetDigestibility() const { return FDigestibility.GetValue(); }

void TFeed::SetDigestibility(float AValue) {
  if (AValue >= 0) FDigestibility.SetValue(AValue);
}

float TFeed::GetNDF() const { return FNDF.GetValue(); }

void TFeed::SetNDF(float AValue) {
  if (AValue >= 0) FNDF.SetValue(AValue);
}

float TFeed::GetCrudeProtein() const { return FCrudeProtein.GetValue(); }

void TFeed::SetCrudeProtein(float AValue) { FCrudeProtein.SetValue(AValue); }

float TFeed::GetDefYield() const { return FDefYield.GetValue(); }

void TFeed::SetDefYield(float AValue) {
  if (AValue >= 0) FDefYield.SetValue(AValue);
}

float TFeed::GetCostHa() const { return FCostHa.GetValue(); }

void TFeed::SetCostHa(float AValue) {
  if (!(AValue >= 0) || AValue == GetCostHa()) return;
  FCostHa.SetValue(AValue);
  // Costs alter money but not feed supply, so the finances are touched and not the whole farm.
  TouchFinances();
}

float TFeed::GetCostUnit() const { return FCostUnit.GetValue(); }

void TFeed::SetCostUnit(float AValue) {
  if (!(AValue >= 0) || AValue == GetCostUnit()) return;
  FCostUnit.SetValue(AValue);
  TouchFinances();
}

float TFeed::GetOnHandAtStart() const { return FOnHandAtStart.GetValue(); }

void TFeed::SetOnHandAtStart(float AValue) { FOnHandAtStart.SetValue(AValue); }

bool TFeed::GetSellSurplus() const { return FSellSurplus.GetValue(); }

void TFeed::SetSellSurplus(bool AValue) { FSellSurplus.SetValue(AValue); }

bool TFeed::GetHasResidual() const { return FHasResidual.GetValue(); }

void TFeed::SetHasResidual(bool AValue) {
  if (AValue == GetHasResidual()) return;
  FHasResidual.SetValue(AValue);
  TouchFarm();
}

float TFeed::GetResidual() const { return FResidual.GetValue(); }

void TFeed::SetResidual(float AValue) {
  if (AValue == GetResidual()) return;
  FResidual.SetValue(AValue);
  // A residual has no effect on the model until the flag is on, and SetHasResidual touches the
  // farm itself when it changes.
  if (GetHasResidual()) TouchFarm();
}

bool TFeed::GetAutoBuy() const { return GetCanBuy() && FAutoBuy.GetValue(); }

void TFeed::SetAutoBuy(bool AValue) {
  // Compares with the stored flag, not with GetAutoBuy, which reads false for a forage crop
  // whatever is stored. The flag thus survives a spell as forage crop and applies again when the
  // class changes back.
  if (AValue == FAutoBuy.GetValue()) return;
  FAutoBuy.SetValue(AValue);
  TouchFarm();
}

int TFeed::GetFeedDelay() const {
  const TFeedClass c = GetFeedClass();
  // The stored delay is masked rather than cleared for the other classes, so it returns when the
  // class does.
  return c == fcConserved || c == fcFeed || c == fcForage ? FFeedDelay.GetValue() : 0;
}

void TFeed::SetFeedDelay(int AValue) {
  if (AValue == FFeedDelay.GetValue()) return;
  FFeedDelay.SetValue(AValue);
  TouchFarm();
}

bool TFeed::GetPostHarvest() const { return FPostHarvest.GetValue(); }

void TFeed::SetPostHarvest(bool AValue) {
  if (AValue == GetPostHarvest()) return;
  FPostHarvest.SetValue(AValue);
  TouchFarm();
}

float TFeed::GetMD() const { return FMD.GetValue(); }

void TFeed::SetMEMean(float AValue) {
  FME->SetMean(AValue);
  // The series handler copies the mean as well, but it cannot be relied on when the series already
  // held this value, so MD is set here in any case.
  FMD.SetValue(FME->GetMean());
}

float TFeed::GetCashPriceOld() const { return FCashPriceOld.GetValue(); }

float TFeed::GetUtilisationOld() const { return FUtilisationOld.GetValue(); }

float TFeed::GetCashPriceAvg() const {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  // The average depends on the calendar's display range, so the same price series can give another
  // figure when that range moves.
  return FCashPrice->GetDailyBetween(cal->GetDisplay().GetStartDateInt(), cal->GetDisplay().GetEndDateInt());
}

void TFeed::SetCashPriceAvg(float AValue) {
  if (AValue >= 0) SetCashPriceOverDisplay(AValue);
}

// Unlike SetCashPriceAvg it does not filter negative prices, so the stream readers restore a
// stored price as it was. Without a calendar the series stays as it is.
void TFeed::SetCashPriceOverDisplay(float AValue) {
  if (const TCalendar* cal = GetCal())
    FCashPrice->SetDailyBetween(cal->GetDisplay().GetStartDateInt(), cal->GetDisplay().GetEndDateInt(), AValue);
}

std::string TFeed::GetFeedClassAsString() const {
  const int c = GetFeedClass();
  // The class comes from a stored byte, so a value above fcCalfFeed must not index the table. It
  // yields an empty text here, and its own number in GetFeedClassSortInt, which places it after
  // the known ranks 0 to 5.
  return c <= fcCalfFeed ? kFeedClassTexts[c] : std::string();
}

int TFeed::GetFeedClassSortInt() const {
  const int c = GetFeedClass();
  return c <= fcCalfFeed ? kFeedClassRanks[c] : c;
}

std::string TFeed::GetUnitNameSingular() const {
  std::string result = GetUnitName();
  // Two cases are covered: "tonnes" loses its last letter here, while "tonnes DM" does not end in
  // "s" and is handled by the replacement below. That search is case-sensitive.
  if (!result.empty() && result.back() == 's') result.pop_back();
  if (const size_t at = result.find("tonnes"); at != std::string::npos) result.replace(at, 6, "tonne");
  return result;
}

std::string TFeed::GetShortUnitName() const {
  const std::string name = GetUnitName();
  const std::string lower = FeedLowerCase(name);
  std::string result;
  for (size_t i = 0; i < name.size();) {
    // Matching is done on the lowered copy and copying from the original, so other letters keep
    // their case: "Tonnes DM" becomes "t DM". Near the end compare takes fewer than six characters
    // and simply finds no match.
    if (lower.compare(i, 6, "tonnes") == 0) {
      result += 't';
      i += 6;
    } else {
      result += name[i++];
    }
  }
  return result;
}

int TFeed::GetOverseerCategory() const {
  const std::string name = FeedLowerCase(GetName());
  // Straw is tested before the class, so a feed with "straw" in its name is category 3 whether it
  // is conserved or bought.
  if (FeedNameHas(name, "straw")) return 3;
  switch (GetFeedClass()) {
    case fcConserved: return FeedNameHas(name, "hay") ? 1 : 2;
    case fcCashCrop:
    case fcBought: return 4;
    case fcFeed:
    case fcForage: return 5;
    case fcCalfFeed: return 7;
  }
  // Reached when the stored class byte matches none of the enumerators.
  return 1;
}

// Type numbers have meaning only within their category: "lucerne" is 5 in category 1 but 8 in
// category 2. A conserved feed named "Lucerne Hay" goes to category 1 through "hay" and then to
// type 5.
int TFeed::GetOverseerType() const {
  struct TKey {
    const char* Key;
    int Type;
  };
  static const TKey kCat1[] = {{"lucerne", 5}};
  static const TKey kCat2[] = {{"baleage", 4}, {"maize", 5}, {"cereal", 6}, {"triticale", 7}, {"lucerne", 8}};
  static const TKey kCat3[] = {{"corn", 6}, {"wheat", 2}, {"oat", 3}, {"ryegrass", 4}, {"pea", 5}};
  static const TKey kCat4[] = {{"wheat", 2}, {"oat", 3}, {"maize", 4}, {"pea", 5}, {"soya", 6}};
  static const TKey kCat5[] = {{"annual", 1}, {"turnip", 2}, {"kale", 3}, {"rape", 4}, {"sorghum", 7}};
  static const TKey kCat7[] = {{"lucerne", 5}, {"molasses", 6}, {"palm", 7}};
  const std::string name = FeedLowerCase(GetName());
  // The first matching key wins, so the order within a table matters: in category 2 a name with
  // both "maize" and "lucerne" gives 5, not 8. If no key matches, the category's own fallback is
  // returned.
  auto first = [&name](const auto& AKeys, int AOtherwise) {
    for (const TKey& k : AKeys)
      if (FeedNameHas(name, k.Key)) return k.Type;
    return AOtherwise;
  };
  switch (GetOverseerCategory()) {
    case 1: return first(kCat1, 2);
    case 2: return first(kCat2, 2);
    case 3: return first(kCat3, 1);
    case 4: return first(kCat4, 1);
    case 5: return first(kCat5, 9);
    case 7: return first(kCat7, 1);
    default: return 1;
  }
}

TNewCategory TFeed::GetNewCategory() const {
  // The class supplies a starting category and the name may then override it. This initial value
  // remains for a class byte outside the enumeration.
  TNewCategory result = ncConcentrate;
  switch (GetFeedClass()) {
    case fcConserved: result = ncConserved; break;
    case fcCashCrop: result = ncGrain; break;
    case fcFeed: result = ncCropSilage; break;
    case fcForage: result = ncFodder; break;
    case fcBought:
    case fcCalfFeed: result = ncConcentrate; break;
  }
  // Later matches win.
  static const struct {
    const char* Key;
    TNewCategory Category;
  } kKeys[] = {{"ryegrass", ncConserved}, {"chicory", ncHerb},      {"plantain", ncHerb},  {"beet", ncWinterForage},
               {"swede", ncWinterForage}, {"rape", ncBrassica},     {"kale", ncBrassica},  {"lucerne", ncLegume},
               {"alfalfa", ncLegume}};
  const std::string name = FeedLowerCase(GetName());
  for (const auto& k : kKeys)
    if (FeedNameHas(name, k.Key)) result = k.Category;
  // Both words are required, in any position; a plain "turnip" keeps the category found so far.
  // The "nut" test comes last and therefore overrides the others.
  if (FeedNameHas(name, "leafy") && FeedNameHas(name, "turnip")) result = ncBrassica;
  if (FeedNameHas(name, "nut")) result = ncNut;
  return result;
}

// Builds the measure up step by step, and the range tests depend on the declaration order of
// TFeedMeasure. For fmUtilStdDM, take 2 units of 500 kg at 40 % DM, 12 MJ per kg and 80 %
// utilisation: 400 kg DM, then 4800 MJ, then 444.4 kg at the standard 10.8, and finally 355.6 kg
// used.
float TFeed::UnitsToMeasure(float AValue, int AMonth, TFeedMeasure AMeasure) const {
  // Keeps the last two digits of a month code, so a code ending in 00 selects the year means just
  // as 0 does.
  const int m = AMonth % 100;
  const int fm = AMeasure;
  double me = m == 0 ? FME->GetMean() : FME->GetByMonth(m, 0);
  double util = m == 0 ? FUtil->GetMean() : FUtil->GetByMonth(m, 0);
  float x = AValue;
  if (fm == fmWM || fm == fmTWM) x = ToSingle(double{x} * GetUnitSize());
  if (fm >= fmDM && fm <= fmUtilStdDM) x = ToSingle(double{x} * GetUnitSize() * GetDM() / 100);
  if (fm >= fmME && fm <= fmUtilStdDM) x = ToSingle(x * me);
  if (fm == fmStdDM || fm == fmUtilStdDM) x = ToSingle(x / 10.8);
  if (fm == fmUtilDM || fm == fmUtilTDM || fm == fmUtilME || fm == fmUtilStdDM) x = ToSingle(x * util / 100);
  if (fm == fmTDM || fm == fmUtilTDM || fm == fmTWM) x = ToSingle(x / 1000.0);
  return x;
}

// Runs the steps of UnitsToMeasure backwards, so a measure added to one must be added to the other
// in mirrored order. With the same feed, 355.6 in fmUtilStdDM becomes 444.4, 4800 MJ, 400 kg DM
// and then 2 units.
float TFeed::MeasureToUnits(float AValue, int AMonth, TFeedMeasure AMeasure) const {
  const int m = AMonth % 100;
  const int fm = AMeasure;
  const double me = m == 0 ? FME->GetMean() : FME->GetByMonth(m, 0);
  const double util = m == 0 ? FUtil->GetMean() : FUtil->GetByMonth(m, 0);
  const double dmPerUnit = double{GetUnitSize()} * GetDM() / 100;
  float x = AValue;
  if (fm == fmTDM || fm == fmUtilTDM || fm == fmTWM) x = ToSingle(x * 1000.0);
  // A divisor that is not above 0 skips its step instead of dividing, so the value passes on
  // unscaled: with a unit size of 0, 400 kg DM comes back as 400.
  if ((fm == fmUtilDM || fm == fmUtilTDM || fm == fmUtilME || fm == fmUtilStdDM) && util / 100 > 0)
    x = ToSingle(x / (util / 100));
  if (fm == fmStdDM || fm == fmUtilStdDM) x = ToSingle(x * 10.8);
  if (fm >= fmME && fm <= fmUtilStdDM && me > 0) x = ToSingle(x / me);
  if (fm >= fmDM && fm <= fmUtilStdDM && dmPerUnit > 0) x = ToSingle(x / dmPerUnit);
  if ((fm == fmWM || fm == fmTWM) && GetUnitSize() > 0) x = ToSingle(double{x} / GetUnitSize());
  return x;
}

bool TFeed::NearEnough(const TFeed& AFeed) const {
  // Uses GetDM rather than the stored percent, so two cash crops match even if their stored values
  // differ.
  return GetName() == AFeed.GetName() && GetDM() == AFeed.GetDM() && GetFeedClass() == AFeed.GetFeedClass() &&
         FME->GetMean() == AFeed.FME->GetMean() && GetUnitSize() == AFeed.GetUnitSize();
}

std::string TFeed::GetCaption() const {
  std::string name = GetName();
  const TFarmContext* context = FindFarmContext(this);
  // Only the whole name in this exact spelling is replaced, and only in what is returned. The
  // stored name stays, so the category methods and NearEnough, which use GetName, give the same
  // result on a UK farm.
  if (context && context->GetUK()) {
    if (name == "Pasture Silage") return "Clamp Silage";
    if (name == "Baleage") return "Silage Bales";
  }
  return name;
}

// A round bale seen from its end and side, 15 × 13: a black outline, the side in the feed's colour with a band darkened
// by 20 %, the end face darkened by 30 % with a 50 % core, and silver highlights along the top.
void TFeed::RebuildImage(TTreeImage& AImage) const {
  const TColour color = GetColor();
  TBitmap bitmap(15, 13);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetTreeViewFaceColor()));
  // The background takes the tree view's face colour so that the corners outside the bale blend in
  // with the tree.
  painter.FillRect({0, 0, 15, 13});
  const struct {
    TRect Rect;
    TColour Color;
  } kParts[] = {{{4, 2, 14, 11}, color},
                {{4, 6, 14, 7}, DarkenColor(color, 20)},
                {{1, 3, 5, 10}, DarkenColor(color, 30)},
                {{2, 5, 4, 8}, DarkenColor(color, 50)}};
  // Later parts paint over earlier ones: the band lies on the side and the dark core on the end
  // face, so the order of the table matters.
  for (const auto& part : kParts) {
    painter.SetBrushColour(part.Color);
    painter.FillRect(part.Rect);
  }
  // The outline is drawn after the fills because they would otherwise cover parts of it.
  painter.SetPenColour(clBlack);
  painter.MoveTo(3, 1);
  painter.LineTo(13, 1);
  painter.LineTo(14, 2);
  painter.LineTo(14, 10);
  painter.LineTo(13, 11);
  painter.LineTo(3, 11);
  painter.LineTo(0, 8);
  painter.LineTo(0, 4);
  painter.LineTo(3, 1);
  painter.MoveTo(5, 2);
  painter.LineTo(5, 11);
  // Every second pixel, at x = 6, 8, 10 and 12, gives a dotted highlight.
  for (int x = 6; x < 13; x += 2) bitmap.SetPixel(x, 2, clSilver);
  bitmap.SetPixel(2, 3, clSilver);
  AImage.SetBitmap(std::move(bitmap));
}

TUndoObject* TFeed::GetChild(int AIndex) const {
  // The leaves are parts of the feed; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TFeed*>(this);
  // The name leaf belongs to the base class and is fetched from there; an index outside the
  // enumeration gives null.
  switch (AIndex) {
    case fxName: return TFarmObject::GetChild(0);
    case fxFeedClass: return &self->FFeedClass;
    case fxUnitName: return &self->FUnitName;
    case fxUnitSize: return &self->FUnitSize;
    case fxSystem: return &self->FSystem;
    case fxColor: return &self->FColor;
    case fxDM: return &self->FDM;
    case fxME: return FME.get();
    case fxUtilisation: return FUtil.get();
    case fxDigestibility: return &self->FDigestibility;
    case fxNDF: return &self->FNDF;
    case fxCrudeProtein: return &self->FCrudeProtein;
    case fxDefYield: return &self->FDefYield;
    case fxCashPrice: return FCashPrice.get();
    case fxCostHa: return &self->FCostHa;
    case fxCostUnit: return &self->FCostUnit;
    case fxOnHandAtStart: return &self->FOnHandAtStart;
    case fxSellSurplus: return &self->FSellSurplus;
    case fxHasResidual: return &self->FHasResidual;
    case fxResidual: return &self->FResidual;
    case fxAutoBuy: return &self->FAutoBuy;
    case fxFeedDelay: return &self->FFeedDelay;
    case fxPostHarvest: return &self->FPostHarvest;
    case fxMD: return &self->FMD;
    case fxCashPriceOld: return &self->FCashPriceOld;
    case fxUtilisationOld: return &self->FUtilisationOld;
    case fxCanBuyNotUsed: return &self->FCanBuyNotUsed;
    case fxLifetimeID: return FLifetimeID.get();
    default: return nullptr;
  }
}

int TFeed::GetChildID(int AIndex) const {
  // The tagged form identifies a child by this number, not by its position, so an existing id must
  // not be changed or reused when children are added.
  return AIndex >= 0 && AIndex < kChildCount ? kFeedChildren[AIndex].ID : AIndex;
}

std::string TFeed::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kFeedChildren[AIndex].Name : TFarmObject::GetChildName(AIndex);
}

bool TFeed::GetIncludeChildInJSON(int AIndex) const {
  // Relies on these four enumerators being adjacent; a child inserted between them would drop out
  // of the JSON as well.
  if (AIndex >= fxMD && AIndex <= fxCanBuyNotUsed) return false;
  return TFarmObject::GetIncludeChildInJSON(AIndex);
}

// The legacy record: a 32-bit 0, Name, UnitName, UnitSize, DM (as stored), MD, CostUnit, CostHa, DefYield,
// CashPriceOld, FeedClass, System, OnHandAtStart, SellSurplus, Digestibility, NDF, UtilisationOld, HasResidual,
// Residual, CanBuyNotUsed, AutoBuy, FeedDelay, PostHarvest, Color. The series are not in it: MD, UtilisationOld and
// CashPriceOld stand for them, refreshed before writing.
void TFeed::WriteStream(TMemoryStream& AStream) const {
  // The single values are mutable, which lets this const method bring them up to date. It must
  // happen before the first write, or the record would carry values older than the series.
  FMD.SetValue(FME->GetMean());
  FCashPriceOld.SetValue(GetCashPriceAvg());
  FUtilisationOld.SetValue(FUtil->GetMean());
  // ReadStream skips this number for versions above 6302. The calls that follow have no tags or
  // lengths of their own here, so their order must match the reader exactly.
  AStream.WriteInt32(0);
  GetNameLeaf()->WriteStream(AStream);
  FUnitName.WriteStream(AStream);
  FUnitSize.WriteStream(AStream);
  FDM.WriteStream(AStream);
  FMD.WriteStream(AStream);
  FCostUnit.WriteStream(AStream);
  FCostHa.WriteStream(AStream);
  FDefYield.WriteStream(AStream);
  FCashPriceOld.WriteStream(AStream);
  FFeedClass.WriteStream(AStream);
  FSystem.WriteStream(AStream);
  FOnHandAtStart.WriteStream(AStream);
  FSellSurplus.WriteStream(AStream);
  FDigestibility.WriteStream(AStream);
  FNDF.WriteStream(AStream);
  FUtilisationOld.WriteStream(AStream);
  FHasResidual.WriteStream(AStream);
  FResidual.WriteStream(AStream);
  FCanBuyNotUsed.WriteStream(AStream);
  FAutoBuy.WriteStream(AStream);
  FFeedDelay.WriteStream(AStream);
  FPostHarvest.WriteStream(AStream);
  FColor.WriteStream(AStream);
}

void TFeed::ReadStream(TMemoryStream& AStream) {
  // Each version test marks fields that joined the record later, and older files get defaults
  // instead. Version 6330, for example, has digestibility and utilisation in the file, but gets
  // residual 500 switched off, automatic buying on and no delay, with PostHarvest derived from the
  // class and the colour left unchanged.
  const int v = GetStreamVersion();
  FLifetimeID->Clear();
  if (v > 6302) AStream.ReadInt32();
  GetNameLeaf()->ReadStream(AStream);
  FUnitName.ReadStream(AStream);
  FUnitSize.ReadStream(AStream);
  FDM.ReadStream(AStream);
  FMD.ReadStream(AStream);
  FCostUnit.ReadStream(AStream);
  FCostHa.ReadStream(AStream);
  FDefYield.ReadStream(AStream);
  FCashPriceOld.ReadStream(AStream);
  FFeedClass.ReadStream(AStream);
  FSystem.ReadStream(AStream);
  // The flag has to be read to move past it in the stream, but its value is dropped: a feed from a
  // legacy record is never a system feed, so GetCanDelete then depends on use alone.
  FSystem.SetValue(false);
  // Older files numbered the classes differently: cash crops were feed crops, and feed crops forage crops.
  if (v < 5570 && FFeedClass.GetValue() == fcCashCrop) FFeedClass.SetValue(fcFeed);
  // Runs after the step above, so a file older than 5570 passes through both: class 1 becomes 2
  // there and 4 here. Swapping the two steps would leave it at 2.
  if (v < 6351 && FFeedClass.GetValue() == fcFeed) FFeedClass.SetValue(fcForage);
  // Older files have neither field and there is no fallback, so both keep the values the feed
  // already had.
  if (v > 5577) {
    FOnHandAtStart.ReadStream(AStream);
    FSellSurplus.ReadStream(AStream);
  }
  if (v > 6314) {
    FDigestibility.ReadStream(AStream);
    FNDF.ReadStream(AStream);
  } else {
    FDigestibility.SetValue(85);
    FNDF.SetValue(40);
  }
  if (v > 6324)
    FUtilisationOld.ReadStream(AStream);
  else
    FUtilisationOld.SetValue(100);
  if (v > 6333) {
    FHasResidual.ReadStream(AStream);
    FResidual.ReadStream(AStream);
  } else {
    FHasResidual.SetValue(false);
    FResidual.SetValue(500);
  }
  if (v > 6338) {
    FCanBuyNotUsed.ReadStream(AStream);
    FAutoBuy.ReadStream(AStream);
    FFeedDelay.ReadStream(AStream);
  } else {
    FCanBuyNotUsed.SetValue(true);
    FAutoBuy.SetValue(true);
    FFeedDelay.SetValue(0);
  }
  if (v > 6341)
    FPostHarvest.ReadStream(AStream);
  else
    FPostHarvest.SetValue(GetFeedClass() == fcConserved || GetFeedClass() == fcCashCrop);
  if (v > 6362) FColor.ReadStream(AStream);
  // Done once the version branches have given the single values their final state, whether read or
  // defaulted. The price differs from these two series: it is filled in only when the daily series
  // has no entries, so existing prices are kept.
  FUtil->SetMean(FUtilisationOld.GetValue());
  FME->SetMean(FMD.GetValue());
  // The legacy record holds a single price: it stands for the whole display range, as in the tagged form.
  if (FCashPrice->GetCount() == 0) SetCashPriceOverDisplay(FCashPriceOld.GetValue());
  FImage.Touch();
}

void TFeed::WriteStream2(TMemoryStream& AStream) const {
  // Refreshed before the base class writes, because MD and CashPriceOld are themselves children of
  // the tagged record.
  FMD.SetValue(FME->GetMean());
  FCashPriceOld.SetValue(GetCashPriceAvg());
  TFarmObject::WriteStream2(AStream);
}

void TFeed::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
  // A record without a series (or with an empty one) holds its single value only.
  if (FME->GetEmpty() || FME->GetCount() == 0) FME->SetMean(FMD.GetValue());
  // Each series is checked on its own, so a record with an energy series but no utilisation series
  // has only the latter rebuilt. This must follow the base read, which supplies the single values.
  if (FUtil->GetEmpty() || FUtil->GetCount() == 0) FUtil->SetMean(FUtilisationOld.GetValue());
  if (FCashPrice->GetEmpty() || FCashPrice->GetCount() == 0) SetCashPriceOverDisplay(FCashPriceOld.GetValue());
  FImage.Touch();
}

char TFeed::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  const char result = TFarmObject::ReadJSON(AStream);
  // JSON carries no single values, so there is no series to rebuild from them here; only the icon
  // has to follow the colour that may have been read.
  FImage.Touch();
  return result;
}
