#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/store_object.h"

class TUndoDate;
class TUndoInteger;

// The farm's forecast location and when it was last updated: plain stored data nothing else reads. Children (tagged
// id = position): "Name", "LastUpdated", "LocationID". Legacy record, without the name: LastUpdated (8 bytes),
// LocationID (4 bytes).
class TForecast : public TStoreObject {
  UNDO_CLASS(TForecast, TStoreObject)
public:
  explicit TForecast(TUndoObject* AParent);
  ~TForecast() override;

  double GetLastUpdated() const;
  void SetLastUpdated(double AValue);
  int32_t GetLocationID() const;
  void SetLocationID(int32_t AValue);

  int GetChildCount() const override { return TStoreObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate> FLastUpdated;
  std::unique_ptr<TUndoInteger> FLocationID;
};
