#pragma once

#include <memory>

#include "model/core/farm_object.h"

class TUndoSingle;

// A cost by age of sheep ($/head): lamb, hogget and adult, all 0 at creation; the setters take any value.
// Children after "Name": "Lamb", "Hogget", "Adult". Legacy record: the three values (no name).
class TPriceByAge : public TFarmObject {
  UNDO_CLASS(TPriceByAge, TFarmObject)
public:
  explicit TPriceByAge(TUndoObject* AParent);
  ~TPriceByAge() override;

  float GetLamb() const;
  void SetLamb(float AValue);
  float GetHogget() const;
  void SetHogget(float AValue);
  float GetAdult() const;
  void SetAdult(float AValue);
  // 0 lamb, 1 hogget, 2 adult; 0 for any other index.
  float GetByIndex(int AIndex) const;
  void Clear();
  void CopyFrom(const TPriceByAge& ASource);
  void Scale(float AProportion);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FLamb;
  std::unique_ptr<TUndoSingle> FHogget;
  std::unique_ptr<TUndoSingle> FAdult;
};
