#pragma once

#include <memory>

#include "model/periods/intake_types.h"
#include "model/periods/simple_field1.h"

// Intake as energy (ME, MJ ME; child "ME") and dry matter (DM, kg; child "DM"). Standard dry matter (StdDM, ME / 10.8)
// is derived on reading and is neither a child nor combined.
class TIntakeSubField : public TDataNode {
public:
  explicit TIntakeSubField(TDataNodeParent AParent) : TDataNode(AParent), FME(this), FDM(this) {}
  ~TIntakeSubField() override;

  TSimpleField1& GetME() const { return *FME; }
  TSimpleField1& GetDM() const { return *FDM; }
  // Made on first reading and brought up to date from ME on every reading.
  TSimpleField1& GetStdDM() const;

  // MJ ME per kg DM: ME / DM, 10.8 without dry matter. Writing q > 0 sets DM to ME / q; other values are ignored.
  float GetQual() const;
  void SetQual(float AValue);

  // Daily value per denominator letter of the code's measure (0 for an unknown code).
  float GetByCode(TIntakeCode ACode, char ALetter) const;
  // Total per denominator letter.
  float GetTotalByCode(TIntakeCode ACode, char ALetter) const;
  // Total per denominator by code letter: "D" DM, "M" ME, "S" standard DM, "U" stock units; others 0.
  float GetByCode1(char ACode, char ALetter) const;

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TSimpleField1> FME;
  TInnerNode<TSimpleField1> FDM;
  mutable std::unique_ptr<TSimpleField1> FStdDM;
};
