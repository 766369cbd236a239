#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TImportUserID;
class TImportUserIDList;
class TUndoBoolean;
class TUndoByte;
class TUndoDate;
class TUndoDate13;
class TUndoString;

// A farm's import record (the farm's child "Import"): its import accounts, one per cloud user who imports into the
// farm, and the farm-wide record of the last import (when, from which source, its serial) with the import's date
// range. Only the FarmIQ import writes the record.
//
// Children, ids 0-5: "UserIDs", "LastDate", "LastSource", "LastSerial", "StartDate", "EndDate".
//
// Legacy record: the accounts (the list's form), then AutoImportNotUsed (only in streams above version 7005),
// LastDate and LastSource (above 7004), LastSerial (above 7007). The date range is not in it.
class TImportFarmID : public TUndoObject {
  UNDO_CLASS(TImportFarmID, TUndoObject)
public:
  static constexpr int kChildren = 6;
  // LastSource values.
  static constexpr uint8_t kSourceNone = 0;
  static constexpr uint8_t kSourceCRS = 1;
  static constexpr uint8_t kSourceFarmIQ = 2;

  explicit TImportFarmID(TUndoObject* AParent);
  ~TImportFarmID() override;

  // The account of the signed-in cloud user (of the installed cloud status; user 0 when none is installed), added
  // with its user id and nothing else when the farm has none for that user. The addition sends no change notice.
  TImportUserID& Current();

  TImportUserIDList& GetUserIDs() const { return *FUserIDs; }
  TUndoDate13& GetLastDate() const { return *FLastDate; }
  uint8_t GetLastSource() const;
  void SetLastSource(uint8_t AValue);
  // "", "CRS" or "FarmIQ" for 0, 1 and 2; empty for any other value.
  std::string GetLastSourceAsString() const;
  std::string GetLastSerial() const;
  void SetLastSerial(std::string_view AValue);
  double GetStartDate() const;  // day number; 0 for none
  void SetStartDate(double AValue);
  double GetEndDate() const;
  void SetEndDate(double AValue);
  bool GetAutoImportNotUsed() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate13> FLastDate;
  std::unique_ptr<TUndoByte> FLastSource;
  std::unique_ptr<TUndoBoolean> FAutoImportNotUsed;  // kept in the legacy record only
  std::unique_ptr<TUndoString> FLastSerial;
  std::unique_ptr<TUndoDate> FStartDate;
  std::unique_ptr<TUndoDate> FEndDate;
  std::unique_ptr<TImportUserIDList> FUserIDs;
};
