#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/store_object.h"

class TStoreList;
class TUndoBoolean;
class TUndoByte;
class TUndoDouble;
class TUndoString;

// The header record that farm files of versions 5600 to 6135 carry. The farm owns one and fills it only when such a
// file is read; nothing uses it and no save writes it. Its values are not children. The reader follows the stream
// version: nothing up to 5574; the audit list from 5576; e-mail and name from 5602; two person records (read past)
// for 5601-5605; 9 bytes skipped up to 5606; the lock flag from 5578.
class TTovrelHeader : public TStoreObject {
  UNDO_CLASS(TTovrelHeader, TStoreObject)
public:
  explicit TTovrelHeader(TUndoObject* AParent);
  ~TTovrelHeader() override;

  TStoreList& GetAuditList() const { return *FAuditList; }
  std::string GetOstmereEmail() const;
  void SetOstmereEmail(std::string_view AValue);
  std::string GetOstmereName() const;
  void SetOstmereName(std::string_view AValue);
  double GetLockedUntil() const;
  void SetLockedUntil(double AValue);
  uint8_t GetLockedBy() const;
  void SetLockedBy(uint8_t AValue);
  std::string GetFarmerID() const;
  void SetFarmerID(std::string_view AValue);
  std::string GetDescription() const;
  void SetDescription(std::string_view AValue);
  bool GetIsArchive() const;
  void SetIsArchive(bool AValue);
  bool GetIsTovrel() const;
  void SetIsTovrel(bool AValue);
  bool GetLocked() const;
  void SetLocked(bool AValue);

  void ReadStream(TMemoryStream& AStream) override;
  // Every field but IsArchive, with no version conditions.
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TStoreList> FAuditList;
  std::unique_ptr<TUndoString> FOstmereEmail;
  std::unique_ptr<TUndoString> FOstmereName;
  std::unique_ptr<TUndoDouble> FLockedUntil;
  std::unique_ptr<TUndoByte> FLockedBy;
  std::unique_ptr<TUndoString> FFarmerID;
  std::unique_ptr<TUndoString> FDescription;
  std::unique_ptr<TUndoBoolean> FIsArchive;
  std::unique_ptr<TUndoBoolean> FIsTovrel;
  std::unique_ptr<TUndoBoolean> FLocked;
};
