#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoDate;
class TUndoInteger;

// The farm's link to a farm and a model of a corporate record: plain stored data nothing else reads. Children (tagged
// id = position): "LastUpdated", "FarmID", "ModelID". The farm holds it outside its list of children, so only the
// farm's legacy stream carries it; its legacy record is FarmID, ModelID (4 bytes each), LastUpdated (8 bytes).
class TCorpFarm : public TUndoObject {
  UNDO_CLASS(TCorpFarm, TUndoObject)
public:
  explicit TCorpFarm(TUndoObject* AParent);
  ~TCorpFarm() override;

  double GetLastUpdated() const;
  void SetLastUpdated(double AValue);
  int32_t GetFarmID() const;
  void SetFarmID(int32_t AValue);
  int32_t GetModelID() const;
  void SetModelID(int32_t AValue);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate> FLastUpdated;
  std::unique_ptr<TUndoInteger> FFarmID;
  std::unique_ptr<TUndoInteger> FModelID;
};
