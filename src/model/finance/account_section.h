#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/core/farm_object.h"

class TAccountItem;
class TPlanFinancialData;

// The base of the four parts of an account: a named object owning its lines, made in table order. Children: the
// name, then the lines under their names ("Item" and the index unless a part names them otherwise). Legacy record:
// the lines in order, without the name.
class TAccountSection : public TFarmObject {
  UNDO_CLASS(TAccountSection, TFarmObject)
public:
  TAccountSection(TUndoObject* AParent, int ACount);
  ~TAccountSection() override;

  int GetCount() const { return static_cast<int>(FItems.size()); }
  // The line of index AIndex; nullptr outside the table.
  TAccountItem* GetByIndex(int AIndex) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + GetCount(); }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  // The name of the line of index AIndex as a child.
  virtual std::string ItemName(int AIndex) const;
  // The owning plan's whole-run results for all units; nullptr without an owner that has them.
  TPlanFinancialData* OwnerData() const;
  // Gives a line its model value: AValue of the owner's results, 0 without them.
  void SetModel(int AIndex, float (*AValue)(const TPlanFinancialData& AData));

private:
  std::vector<std::unique_ptr<TAccountItem>> FItems;
};
