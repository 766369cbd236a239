#pragma once

#include <array>
#include <memory>
#include <string>

#include "analysis/prod_value.h"
#include "model/periods/data_node.h"

class TProdData;
class TProdPeriod;

// The slots of a production field in the order events add to them (ByIndex). The children keep another order,
// Initial ... Final, which names and listings follow.
enum TProdSlot : int {
  pvInitial = 0,
  pvBought = 1,
  pvTrIn = 2,
  pvWeanIn = 3,
  pvDied = 4,
  pvSold = 5,
  pvTrOut = 6,
  pvWeanOut = 7,
  pvFinal = 8,
  pvLost = 9,
  pvFound = 10,
  pvShear = 11,
};

// The twelve amounts of one quantity (a weight in kg, or head) over a period: the opening and closing amounts and the
// ten ways stock comes and goes. The derived amounts read the switches (ValueDeaths, ValueLostFound) of the tree that
// owns the field's period; a field without one counts neither.
class TProdField : public TDataNode {
public:
  static constexpr int kValueCount = 12;

  // Not explicit: a period builds its fields in place.
  TProdField(TProdPeriod* APeriod);
  ~TProdField() override;

  TProdPeriod* GetPeriod() const { return FPeriod; }
  TProdData* GetOwner() const;

  int GetChildCount() const override { return kValueCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // By the event numbering (TProdSlot); none outside 0..11.
  TProdValue* GetByIndex(int AIndex) const;

  TProdValue& GetInitial() const { return FValues[0]; }
  TProdValue& GetBought() const { return FValues[1]; }
  TProdValue& GetTrIn() const { return FValues[2]; }
  TProdValue& GetWeanIn() const { return FValues[3]; }
  TProdValue& GetFound() const { return FValues[4]; }
  TProdValue& GetDied() const { return FValues[5]; }
  TProdValue& GetLost() const { return FValues[6]; }
  TProdValue& GetSold() const { return FValues[7]; }
  TProdValue& GetShear() const { return FValues[8]; }
  TProdValue& GetTrOut() const { return FValues[9]; }
  TProdValue& GetWeanOut() const { return FValues[10]; }
  TProdValue& GetFinal() const { return FValues[11]; }

  // Bought + TrIn + WeanIn, with Found when lost and found stock is valued.
  float GetIncoming() const;
  // Sold + Shear + TrOut + WeanOut, with Died when deaths are valued and Lost when lost and found stock is.
  float GetOutgoing() const;
  float GetStart() const;  // Initial + Incoming - Outgoing
  float GetGain() const;   // Final - Start; 0 when its magnitude is below 0.01
  bool GetAny() const;

  // Adds AFrom's amounts: its Initial only for the first period, its Final only for the last.
  void IncFrom(const TProdField& AFrom, bool AIsFirst, bool AIsLast);

  static const char* const kValueNames[kValueCount];

private:
  TProdPeriod* FPeriod;
  // Mutable: the tree adds through const fields it reaches by name.
  mutable std::array<TProdValue, kValueCount> FValues;
};
