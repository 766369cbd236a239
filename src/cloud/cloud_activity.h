#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudConnect;
class TUndoInteger;

// One activity counter of the manifest (item of TCloudActivityList): how often the activity with this code was used
// in the cloud model with this id since the counts last went up to the service.
//
// Children, ids 0-2 (the tagged order and the legacy order): "Code", "ModelID", "Count".
class TCloudActivity : public TUndoObject {
  UNDO_CLASS(TCloudActivity, TUndoObject)
public:
  static constexpr int kChildren = 3;

  explicit TCloudActivity(TUndoObject* AParent);
  ~TCloudActivity() override;

  int32_t GetActivityCode() const;
  void SetActivityCode(int32_t AValue);
  int32_t GetModelID() const;
  void SetModelID(int32_t AValue);
  int32_t GetCount() const;
  void SetCount(int32_t AValue);
  // Count × 1000 + Code: the one number count and code travel to the service as.
  int32_t GetDBCode() const;
  void Increment();
  TCloudConnect* GetConnect() const;
  // POST "farms/log/<DBCode>/<ModelID>" with an empty body; false without a request offline or in training mode, and
  // after the connection's error dialog when the service refuses it.
  bool UploadToServer();

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FCode;
  std::unique_ptr<TUndoInteger> FModelID;
  std::unique_ptr<TUndoInteger> FCount;
};
