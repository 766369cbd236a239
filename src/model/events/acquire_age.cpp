/*
 * Keeps the price and weights of one age group, adults or offspring, inside a stock-in event. The
 * head count is not kept here: both groups derive it from the owner, and setting it writes back to
 * the owner. A price is stored as one entered figure with the unit it was entered in, and the
 * other units are worked out on each read from the present weight and number. An actual price
 * takes precedence over the model price, which comes from the owner and exists for adults alone.
 */
#include "model/events/acquire_age.h"

#include "common/number_format.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/persist/unmade_child.h"
#include "common/series/missing_single.h"
#include "model/events/acquire.h"
#include "model/events/acquire_repro.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"
#include "model/events/wean_in.h"

// Take 100 head of 40 kg, 4000 kg in all. A price of 120 per head gives 120 / 40 = 3 per kg and
// 120 × 100 = 12000 in total; 12000 entered as the total gives 12000 / 4000 = 3 per kg and 12000 /
// 100 = 120 per head. An unknown unit, or a divisor that is not above 0, gives 0.
float ConvertEnteredPrice(uint8_t AEntered, uint8_t AWanted, float APrice, float AWeight, float ATotalWeight,
                          int ANumber) {
  if (AEntered > pufPriceTotal || AWanted > pufPriceTotal) return 0;
  if (AEntered == AWanted) return APrice;
  const float number = static_cast<float>(ANumber);
  switch (AWanted) {
    case pufPricePerKg: {
      const float kg = AEntered == pufPricePerHead ? AWeight : ATotalWeight;
      return kg > 0 ? APrice / kg : 0;
    }
    case pufPricePerHead:
      if (AEntered == pufPricePerKg) return APrice * AWeight;
      return ANumber > 0 ? APrice / number : 0;
    default:
      return APrice * (AEntered == pufPricePerKg ? ATotalWeight : number);
  }
}

namespace {

// The unmade children's first values: no actual price, entered per head.
const TUnmadeChild<TMissingSingle>& NoPrice() { return MadeAsNew<TMissingSingle>(); }
const TUnmadeChild<TUndoByte>& PerHead() {
  // Built with an explicit value because an unmade unit has to read as per head.
  static const TUnmadeChild<TUndoByte> model(std::make_unique<TUndoByte>(nullptr, pufPricePerHead));
  return model;
}

// The weight's coefficient of variation of a cleared group.
constexpr float kClearedAgeLiveCV = 0.1f;

}  // namespace

TAcquireAge::TAcquireAge(TUndoObject* AParent, bool AIsAdult)
    : TUnmadeFormOwner(AParent),
      FIsAdult(AIsAdult) {}

TAcquireAge::TAcquireAge(TAcquire& AOwner, bool AIsAdult)
    : TUnmadeFormOwner(&AOwner),
      FIsAdult(AIsAdult),
      FLiveCV(this, kClearedAgeLiveCV) {
  // The group is a member of AOwner, which is still being constructed at this point, so just its
  // address is kept. GetOwner later compares pointers with it and can skip the class test.
  FMadeBy = &AOwner;
}

struct TAcquireAge::TPriceSlots {
  std::unique_ptr<TMissingSingle> ActualPrice;  // unmade until used
  std::unique_ptr<TUndoByte> UserField;  // unmade until used
};

TAcquireAge::~TAcquireAge() = default;

const TAcquireAge::TPriceSlots& TAcquireAge::Prices() const {
  static const TPriceSlots none;
  return FPrices ? *FPrices : none;
}

TAcquireAge::TPriceSlots& TAcquireAge::MadePrices() const {
  if (!FPrices) FPrices = std::make_unique<TPriceSlots>();
  return *FPrices;
}

TAcquire* TAcquireAge::GetOwner() const {
  TUndoObject* parent = GetParent();
  if (FMadeBy && parent == FMadeBy) return FMadeBy;
  // A parent of another class counts as no owner, and the methods that need one then return a
  // neutral value or do nothing.
  return parent && parent->InheritsFrom(TAcquire::ClassInfo()) ? static_cast<TAcquire*>(parent) : nullptr;
}

int32_t TAcquireAge::GetNumber() const {
  const TAcquire* owner = GetOwner();
  if (!owner) return 0;
  int32_t n = owner->GetBaseNumber();
  // 250 adults at 120 percent give 300 offspring. The result is rounded to a whole head, and a
  // negative one reads as 0.
  if (!FIsAdult) n = RoundToInt32(static_cast<double>(n) * owner->GetLact().GetPct() / 100);
  return n < 0 ? 0 : n;
}

void TAcquireAge::SetNumber(int32_t AValue) {
  TAcquire* owner = GetOwner();
  if (!owner) return;
  if (FIsAdult) {
    owner->SetBaseNumber(AValue);
  } else if (owner->GetBaseNumber() != 0) {
    // The inverse of GetNumber: 90 offspring over 120 adults are stored as 75 percent. With no
    // adults the call has no effect, as there is no base for a percentage.
    owner->GetLact().SetPct(static_cast<float>(static_cast<double>(AValue) / owner->GetBaseNumber() * 100));
  }
}

TSpecies TAcquireAge::GetSpecies() const {
  const TAcquire* owner = GetOwner();
  const TMobOwnerQuery* mob = owner ? owner->GetMob() : nullptr;
  return mob ? mob->GetMobSpecies() : spSheep;
}

// Takes the first figure that is not 0: the stored weight, DefaultLiveWt, then one by species.
// Offspring get a third of the species figure, so 10 kg for sheep, 100 for beef and 50 for deer.
// Nothing is stored by this; GetStoredLiveWt tells whether a weight was really set.
float TAcquireAge::GetLiveWt() const {
  float result = FLiveWt.GetValue();
  if (result == 0) result = DefaultLiveWt;
  if (result == 0) {
    const TAcquire* owner = GetOwner();
    if (!owner || !owner->GetMob()) return 0;
    switch (GetSpecies()) {
      case spSheep:
        result = 30;
        break;
      case spBeef:
        result = 300;
        break;
      case spDeer:
        result = 150;
        break;
      default:
        result = 0;
        break;
    }
    if (!FIsAdult) result /= 3;
  }
  return result;
}

float TAcquireAge::GetStoredLiveWt() const { return FLiveWt.GetValue(); }

void TAcquireAge::SetLiveWt(float AValue) {
  float value = AValue;
  const TAcquire* owner = GetOwner();
  if (owner && owner->GetCutsToMatureWt())
    if (const TMobOwnerQuery* mob = owner->GetMob(); mob && value > mob->GetMatureLwt()) value = mob->GetMatureLwt();
  // A negative weight, and NaN too, fails this test: the stored one stays and a change notice goes
  // out. The two fields below are reset either way.
  if (value >= 0)
    FLiveWt.SetValue(value);
  else
    Change();
  LiveWtM = 0;
  LiveWtF = 0;
}

float TAcquireAge::GetLiveCV() const { return FLiveCV.GetValue(); }

void TAcquireAge::SetLiveCV(float AValue) {
  if (AValue >= 0)
    FLiveCV.SetValue(AValue);
  else
    Change();
}

float TAcquireAge::GetWoolWt() const { return FWoolWt.GetValue(); }

void TAcquireAge::SetWoolWt(float AValue) {
  if (AValue >= 0)
    FWoolWt.SetValue(AValue);
  else
    Change();
}

float TAcquireAge::GetCarcWt() const {
  const TAcquire* owner = GetOwner();
  const TMobOwnerQuery* mob = owner ? owner->GetMob() : nullptr;
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  // The owner cannot be null here, since the pricing was reached through it. Offspring and
  // weanings in count as weaned at once; for other adults the event list is asked about the date.
  bool weaning = !FIsAdult || owner->InheritsFrom(TWeanIn::ClassInfo());
  if (!weaning)
    if (const TEventList* list = owner->GetList()) weaning = list->JustWeaned(owner->GetEventDate());
  return pricing->GetCarcassWt(mob->GetMobSex(), mob->GetAgeByDate(owner->GetEventDate()), GetLiveWt(), GetWoolWt(),
                               weaning);
}

uint8_t TAcquireAge::GetUserField() const { return PerHead().Read(Prices().UserField).GetValue(); }

void TAcquireAge::SetUserField(uint8_t AValue) {
  // Per head is what an unmade unit reads as, so setting it makes no child.
  if (Prices().UserField || AValue != pufPricePerHead) UserFieldLeaf().SetValue(AValue);
}

float TAcquireAge::GetActualPrice() const { return NoPrice().Read(Prices().ActualPrice).GetValue(); }

void TAcquireAge::SetActualPrice(float AValue) { GetActualPriceLeaf().SetValue(AValue); }

bool TAcquireAge::GetHasActualPrice() const { return NoPrice().Read(Prices().ActualPrice).GetExists(); }

TMissingSingle& TAcquireAge::GetActualPriceLeaf() const {
  return MadeChild(MadePrices().ActualPrice);
}

TUndoByte& TAcquireAge::UserFieldLeaf() const {
  // The child is made with per head as its value, so making it does not alter what GetUserField
  // returns.
  return MakeChild(MadePrices().UserField, GetArmed(),
                   [this] { return std::make_unique<TUndoByte>(const_cast<TAcquireAge*>(this), pufPricePerHead); });
}

float TAcquireAge::GetActualPricePerKg() const {
  return ConvertEnteredPrice(GetUserField(), pufPricePerKg, GetActualPrice(), GetLiveWt(), GetTotLiveWt(), GetNumber());
}

float TAcquireAge::GetActualPricePerHead() const {
  return ConvertEnteredPrice(GetUserField(), pufPricePerHead, GetActualPrice(), GetLiveWt(), GetTotLiveWt(),
                             GetNumber());
}

float TAcquireAge::GetActualPriceTotal() const {
  return ConvertEnteredPrice(GetUserField(), pufPriceTotal, GetActualPrice(), GetLiveWt(), GetTotLiveWt(), GetNumber());
}

void TAcquireAge::SetActualPricePerKg(float AValue) {
  // Figure and unit are stored as entered, so the other units move with the stock: 3 per kg reads
  // as 120 per head at 40 kg and as 150 once the weight is 50.
  SetUserField(pufPricePerKg);
  SetActualPrice(AValue);
}

void TAcquireAge::SetActualPricePerHead(float AValue) {
  SetUserField(pufPricePerHead);
  SetActualPrice(AValue);
}

void TAcquireAge::SetActualPriceTotal(float AValue) {
  SetUserField(pufPriceTotal);
  SetActualPrice(AValue);
}

float TAcquireAge::GetModelPricePerHead() const {
  const TAcquire* owner = GetOwner();
  return FIsAdult && owner ? owner->BasePricePerHead() : 0;
}

float TAcquireAge::GetModelPricePerKg() const { return GetLiveWt() > 0 ? GetModelPricePerHead() / GetLiveWt() : 0; }

float TAcquireAge::GetModelPriceTotal() const { return GetModelPricePerHead() * static_cast<float>(GetNumber()); }

float TAcquireAge::GetPricePerHead() const {
  // What decides is whether a price exists, not its size, so an actual price of 0 is used as 0.
  return GetHasActualPrice() ? GetActualPricePerHead() : GetModelPricePerHead();
}

float TAcquireAge::GetPricePerKg() const { return GetLiveWt() > 0 ? GetPricePerHead() / GetLiveWt() : 0; }

// A price entered as a total goes through the per-head figure, so it reads 0 when the group has no
// animals.
float TAcquireAge::GetPriceTotal() const { return GetPricePerHead() * static_cast<float>(GetNumber()); }

void TAcquireAge::Clear() {
  // An unmade price is already missing, so it is not made just to be annulled. The price unit is
  // kept.
  if (const TPriceSlots& prices = Prices(); prices.ActualPrice) prices.ActualPrice->Annul();
  FLiveWt.SetValue(0);
  FLiveCV.SetValue(kClearedAgeLiveCV);
  FWoolWt.SetValue(0);
  LiveWtM = 0;
  LiveWtF = 0;
}

// Unlike Clear, this keeps the wool weight and both LiveWtM and LiveWtF.
void TAcquireAge::ClearActuals() {
  if (const TPriceSlots& prices = Prices(); prices.ActualPrice) prices.ActualPrice->Annul();
  FLiveWt.SetValue(0);
  FLiveCV.SetValue(kClearedAgeLiveCV);
}

void TAcquireAge::AssignAge(const TAcquireAge& ASource) {
  // No price to copy leaves an unmade price as it is.
  if (Prices().ActualPrice || ASource.GetHasActualPrice() || ASource.GetActualPrice() != 0) {
    GetActualPriceLeaf().SetValue(ASource.GetActualPrice());
    // The flag is set after the value, so the copy ends with the source's flag whatever writing
    // the value did to it.
    GetActualPriceLeaf().SetExists(ASource.GetHasActualPrice());
  }
  SetUserField(ASource.GetUserField());
  // The weight is copied as it reads, so a fallback in the source becomes a stored weight here: an
  // unset adult sheep weight that reads 30 is stored as 30. This owner's mature weight cut applies
  // as well.
  SetLiveWt(ASource.GetLiveWt());
  SetLiveCV(ASource.GetLiveCV());
  SetWoolWt(ASource.GetWoolWt());
}

// TAcquire's stream code reaches the unit, live weight, CV and wool as children 1 to 4, so
// renumbering them would change which values older records are read into.
TUndoObject* TAcquireAge::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return &GetActualPriceLeaf();
    case 1:
      return &UserFieldLeaf();
    case 2:
      return const_cast<TUndoSingle*>(&FLiveWt);
    case 3:
      return const_cast<TUndoSingle*>(&FLiveCV);
    case 4:
      return const_cast<TUndoSingle*>(&FWoolWt);
    default:
      return nullptr;
  }
}

const TUnmadeForm* TAcquireAge::UnmadeForm(int AIndex) const {
  if (AIndex == 0) return Prices().ActualPrice ? nullptr : &NoPrice().GetForm();
  if (AIndex == 1) return Prices().UserField ? nullptr : &PerHead().GetForm();
  return nullptr;
}


std::string TAcquireAge::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"ActualPrice", "UserField", "LiveWt", "LiveCV", "WoolWt"};
  return AIndex >= 0 && AIndex < 5 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TAcquireAge::ReadStream(TMemoryStream& AStream) {
  // Reading makes both price children, even when the record holds just their first values.
  GetActualPriceLeaf().ReadStream(AStream);
  UserFieldLeaf().ReadStream(AStream);
  FLiveWt.ReadStream(AStream);
  FLiveCV.ReadStream(AStream);
  FWoolWt.ReadStream(AStream);
}

void TAcquireAge::WriteStream(TMemoryStream& AStream) const {
  // Unmade children are written from their first values, so the record has its five parts in the
  // order ReadStream expects and the group itself is not changed.
  NoPrice().Read(Prices().ActualPrice).WriteStream(AStream);
  PerHead().Read(Prices().UserField).WriteStream(AStream);
  FLiveWt.WriteStream(AStream);
  FLiveCV.WriteStream(AStream);
  FWoolWt.WriteStream(AStream);
}
