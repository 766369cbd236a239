#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/core/farm_object.h"

class TContract;
class TLifetimeID;

// How a contract prices grazing (stored ordinals).
enum TContractType : uint8_t {
  ctByAge = 0,
  ctByDMAge = 1,
  ctNotUsed = 2,
  ctByWeightGain = 3,
  ctByDMMonth = 4,
  ctByMonth = 5
};

// The entries of a contract choice: a caption and its contract (nullptr for "None").
using TContractItems = std::vector<std::pair<std::string, TContract*>>;

// A grazing contract: stock grazed on another farm, or another owner's stock grazed here, priced per head per week
// (by age or month), per kilogram of live-weight gain or per kilogram of dry matter eaten (by age or month). The farm
// keeps its contracts in its contract lists; a mob names the one it is grazed under. A contract owns its identity
// stamp (child "LifetimeID", id 99), which every read clears first, so a stream without one leaves it empty.
class TContract : public TFarmObject {
  UNDO_CLASS(TContract, TFarmObject)
public:
  static constexpr int kLifetimeIDTag = 99;

  explicit TContract(TUndoObject* AParent);
  ~TContract() override;

  virtual TContractType GetContractType() const = 0;
  // A one-line summary of the prices: "$5, $8, $22".
  virtual std::string GetQAString() const = 0;
  // 0 grazing (by age or month), 1 weight gain, 2 dry matter (by age or month), 3 not used.
  int GetContractGroup() const;
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  // The order of the contract choices: names compared with a-z in upper case.
  static int CompareNames(const TContract& A, const TContract& B);

  // Some mob of the farm is grazed under it (asked of the contract lists' stock-user query).
  bool GetIsInUse() const override;
  bool GetCanDelete() const override { return !GetIsInUse(); }
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

protected:
  // The farm's currency sign, "$" outside a farm; and a price in it: "0.00" with a fraction, else "0".
  std::string FormatDollars(float AValue) const;
  // The legacy record's head: the reserved word (read when AReadWord) and the name; the stamp is cleared first.
  void ReadLegacyHead(TMemoryStream& AStream, bool AReadWord);
  void WriteLegacyHead(TMemoryStream& AStream) const;
  // The fees joined by ", ", each written only when its text differs from the previous one's.
  std::string JoinFees(const std::vector<float>& AFees) const;

  std::unique_ptr<TLifetimeID> FLifetimeID;
};
