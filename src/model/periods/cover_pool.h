#pragma once

#include <memory>
#include <string>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"

// One pasture cover pool: its dry matter (DM, kg DM) and energy (ME, MJ ME), children "DM" and "ME". Qualities are
// MJ ME per kg DM, 10.8 when there is no dry matter.
class TCoverPool : public TDataNode {
public:
  explicit TCoverPool(TDataNodeParent AParent);
  ~TCoverPool() override;

  TCompoundField& GetDM() const { return *FDM; }
  TCompoundField& GetME() const { return *FME; }
  float GetQual() const;        // totals
  float GetQualStart() const;   // start totals
  float GetQualFinish() const;  // finish totals

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TCompoundField> FDM;
  TInnerNode<TCompoundField> FME;
};
