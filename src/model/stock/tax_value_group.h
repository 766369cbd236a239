#pragma once

#include <array>
#include <memory>

#include "model/core/farm_object.h"

class TUndoSingle;

// Seven tax values of one group of stock classes (money per head, index 0-6; see TTaxYear for what each index
// stands for). A change tells the farm's plans that their financial results are out of date before it climbs on.
//
// Children after "Name": "TaxValues0" to "TaxValues6". Legacy record: the seven values (no name).
class TTaxValueGroup : public TFarmObject {
  UNDO_CLASS(TTaxValueGroup, TFarmObject)
public:
  static constexpr int kValues = 7;

  explicit TTaxValueGroup(TUndoObject* AParent);
  ~TTaxValueGroup() override;

  // 0 outside 0-6.
  float GetByIndex(int AIndex) const;
  // Nothing outside 0-6.
  void SetByIndex(int AIndex, float AValue);
  void Clear();

  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + kValues; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::array<std::unique_ptr<TUndoSingle>, kValues> FValues;
};
