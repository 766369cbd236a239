#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"
#include "common/persist/undo_single.h"
#include "common/persist/unmade_child.h"
#include "model/stock/livestock_species.h"

class TAcquire;
class TMissingSingle;
class TUndoByte;

// The unit in which an actual price was entered. Stored as one byte.
enum TPriceUserField : uint8_t { pufPricePerKg = 0, pufPricePerHead = 1, pufPriceTotal = 2 };

// An actual price APrice entered in the unit AEntered, in the unit AWanted, for ANumber head of AWeight kg each and
// ATotalWeight kg together; 0 where the divisor is not positive or a unit is unknown.
float ConvertEnteredPrice(uint8_t AEntered, uint8_t AWanted, float APrice, float AWeight, float ATotalWeight,
                          int ANumber);

// One age group of an acquisition, adults or offspring (fixed at creation): its actual price in the unit the user
// chose, and its live weight (kg per head; 0 means not given, and the run's default or the species' default stands
// in), the weight's coefficient of variation and wool weight (kg per head). The head count is the acquisition's
// (adults) or follows from the lactation percentage (offspring). The parent is its acquisition.
//
// Children (tagged id = index): ActualPrice 0, UserField 1, LiveWt 2, LiveCV 3, WoolWt 4. Legacy record: ActualPrice
// (exists byte and value), UserField, LiveWt, LiveCV, WoolWt (18 bytes). The actual price and its unit, which the
// run's month events never set, are unmade slots until one is set or asked for as a child.
class TAcquireAge : public TUnmadeFormOwner<TUndoObject> {
  UNDO_CLASS(TAcquireAge, TUndoObject)
public:
  TAcquireAge(TUndoObject* AParent, bool AIsAdult);
  // A group that an acquisition makes as its part: the acquisition is its parent and owner. It starts as Clear leaves
  // a group, so that its acquisition, made cleared, need not clear it again.
  TAcquireAge(TAcquire& AOwner, bool AIsAdult);
  explicit TAcquireAge(TUndoObject* AParent) : TAcquireAge(AParent, true) {}
  ~TAcquireAge() override;

  bool GetIsAdult() const { return FIsAdult; }
  TAcquire* GetOwner() const;

  int32_t GetNumber() const;
  // Adults: the acquisition's number. Offspring: the lactation percentage that gives the number (nothing while the
  // acquisition has no adults).
  void SetNumber(int32_t AValue);
  bool GetAny() const { return GetNumber() > 0; }
  bool GetNone() const { return GetNumber() == 0; }

  float GetLiveWt() const;
  float GetStoredLiveWt() const;
  // A purchase cuts a weight above the mob's mature weight to it; a negative weight is refused with a change notice.
  void SetLiveWt(float AValue);
  float GetLiveCV() const;
  void SetLiveCV(float AValue);
  float GetWoolWt() const;
  void SetWoolWt(float AValue);
  // Whether SetLiveWt(ALiveWt), SetLiveCV(ALiveCV) and, unless it is NaN, SetWoolWt(AWoolWt) would leave the group
  // as it is (LiveWtM and LiveWtF aside) where its acquisition cuts no weight: each value stored as it stands and
  // none refused.
  bool HoldsWeights(float ALiveWt, float ALiveCV, float AWoolWt) const {
    return ALiveWt >= 0 && FLiveWt.Holds(ALiveWt) && ALiveCV >= 0 && FLiveCV.Holds(ALiveCV) &&
           (std::isnan(AWoolWt) || (AWoolWt >= 0 && FWoolWt.Holds(AWoolWt)));
  }
  float GetBodyWt() const { return GetLiveWt() - GetWoolWt(); }
  float GetLiveSD() const { return GetLiveWt() * GetLiveCV(); }
  float GetTotLiveWt() const { return static_cast<float>(GetNumber()) * GetLiveWt(); }
  float GetTotWoolWt() const { return static_cast<float>(GetNumber()) * GetWoolWt(); }
  float GetCarcWt() const;
  float GetTotCarcWt() const { return static_cast<float>(GetNumber()) * GetCarcWt(); }
  TSpecies GetSpecies() const;
  float GetMaxWeanRank() const { return GetSpecies() == spSheep ? 3 : 2; }

  uint8_t GetUserField() const;
  void SetUserField(uint8_t AValue);
  float GetActualPrice() const;
  void SetActualPrice(float AValue);
  bool GetHasActualPrice() const;
  // Made for the caller when it is not.
  TMissingSingle& GetActualPriceLeaf() const;
  float GetActualPricePerKg() const;
  float GetActualPricePerHead() const;
  float GetActualPriceTotal() const;
  void SetActualPricePerKg(float AValue);
  void SetActualPricePerHead(float AValue);
  void SetActualPriceTotal(float AValue);
  float GetModelPricePerHead() const;
  float GetModelPricePerKg() const;
  float GetModelPriceTotal() const;
  float GetPricePerHead() const;
  float GetPricePerKg() const;
  float GetPriceTotal() const;

  void Clear();
  void ClearActuals();
  // Copies another group's price, unit, live weight as read, CV and wool weight.
  void AssignAge(const TAcquireAge& ASource);

  float DefaultLiveWt = 0;  // kg
  float LiveWtM = 0;  // kg
  float LiveWtF = 0;  // kg

  int GetChildCount() const override { return 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoByte& UserFieldLeaf() const;
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

  bool FIsAdult;
  // The acquisition that made the group as its part; the owner for as long as it is the parent. Every number and
  // weight a run writes into its month events asks for the owner.
  TAcquire* FMadeBy = nullptr;
  // The actual price and its unit, each unmade until used, in one block made with the first of them: the run's
  // month events, which never set either, hold two groups each.
  struct TPriceSlots;
  // The block for reading: a group without one reads a block that no group writes.
  const TPriceSlots& Prices() const;
  // The block for making a slot in, made when there is none.
  TPriceSlots& MadePrices() const;
  mutable std::unique_ptr<TPriceSlots> FPrices;  // made with its first slot
  TUndoSingle FLiveWt{this};  // kg
  TUndoSingle FLiveCV{this};
  TUndoSingle FWoolWt{this};  // kg
};
