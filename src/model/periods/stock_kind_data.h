#pragma once

#include <memory>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/simple_field.h"

// The stock of one species in a stock record: head count (Number, head × days) and DM demand (DM, kg DM); children
// "Number" and "DM".
class TStockSpeciesData : public TDataNode {
public:
  explicit TStockSpeciesData(TDataNodeParent AParent);
  ~TStockSpeciesData() override;

  TSimpleField& GetNumber() const { return *FNumber; }
  TSimpleField& GetDM() const { return *FDM; }

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TSimpleField> FNumber;
  TInnerNode<TSimpleField> FDM;
};
