#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCalendar;
class TCloudModel;
class TUndoBoolean;
class TUndoByte;
class TUndoDate13;
class TUndoInteger;

// A farm's stored link to the cloud service (the farm's child "Cloud"): which cloud farm and model the file belongs
// to, the month code and status of the stored version, whether it is a monitoring model and a cloud file at all, and
// when prices, paddocks and covers were last refreshed from the service. The live part is kept in memory only, in no
// stored form: the manifest's cloud model of the open file (Model, not owned; a model that is freed clears every link
// to it) and whether closing the farm keeps the model locked (RetainLock). What follows from the model (the user's
// role on its cloud farm, the release of its lock) the cloud layer answers through the model (LinkedModelRole in
// cloud/cloud_model.h). The program's link (TFarmCloudLink) answers from these.
//
// Children, ids 0-8: "FarmID", "ModelID", "MonthCode", "Status", "IsMonitoring", "IsCloud", "PricesUpdated",
// "PaddocksUpdated", "CoversUpdated"; all 0, false or the zero date when created.
//
// The monitoring flag is mirrored in the calendar of the owning farm object (its GetCal): writing a new value, every
// read in any form (whatever value it read) and an undo that changes the flag set the calendar's Monitoring to the
// stored value. Without a farm object or calendar above it the link keeps the flag alone.
//
// Legacy record: farm id, model id, month code (4 bytes each), status (1), monitoring, cloud (1 each), then the
// prices-updated date (8) only in streams above version 6502. The paddocks and covers dates are not in it.
class TCloudInfo : public TUndoObject {
  UNDO_CLASS(TCloudInfo, TUndoObject)
public:
  static constexpr int kChildren = 9;

  explicit TCloudInfo(TUndoObject* AParent);
  ~TCloudInfo() override;

  int32_t GetFarmID() const;
  void SetFarmID(int32_t AValue);
  int32_t GetModelID() const;
  void SetModelID(int32_t AValue);
  int32_t GetMonthCode() const;  // yyyymm
  void SetMonthCode(int32_t AValue);
  uint8_t GetStatus() const;
  void SetStatus(uint8_t AValue);
  bool GetIsMonitoring() const;
  // A value that differs from the stored one is stored and sets the calendar's Monitoring; the same value does
  // nothing.
  void SetIsMonitoring(bool AValue);
  bool GetIsCloud() const;
  void SetIsCloud(bool AValue);
  TUndoDate13& GetPricesUpdated() const { return *FPricesUpdated; }
  TUndoDate13& GetPaddocksUpdated() const { return *FPaddocksUpdated; }
  TUndoDate13& GetCoversUpdated() const { return *FCoversUpdated; }

  // The live part.
  TCloudModel* GetModel() const { return FModel; }
  void SetModel(TCloudModel* AModel);
  bool GetRetainLock() const { return FRetainLock; }
  void SetRetainLock(bool AValue) { FRetainLock = AValue; }
  bool GetHasModel() const { return FModel != nullptr; }
  // Clears the model of every link that names it; the model's destructor calls it.
  static void ForgetModel(const TCloudModel* AModel);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void Undo(double ABackTo) override;

private:
  // The calendar of the owning farm object takes the stored flag.
  void MirrorMonitoring() const;

  std::unique_ptr<TUndoInteger> FFarmID;
  std::unique_ptr<TUndoInteger> FModelID;
  std::unique_ptr<TUndoInteger> FMonthCode;
  std::unique_ptr<TUndoByte> FStatus;
  std::unique_ptr<TUndoBoolean> FIsMonitoring;
  std::unique_ptr<TUndoBoolean> FIsCloud;
  std::unique_ptr<TUndoDate13> FPricesUpdated;
  std::unique_ptr<TUndoDate13> FPaddocksUpdated;
  std::unique_ptr<TUndoDate13> FCoversUpdated;
  TCloudModel* FModel = nullptr;
  bool FRetainLock = false;
};
