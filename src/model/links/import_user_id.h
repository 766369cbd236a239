#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoDate13;
class TUndoInteger;
class TUndoString;

// One import account of a farm: the cloud user it belongs to and that user's sign-in at the outside farm-records
// service (user name, password, the farm's reference there), and whether the import runs by itself when a monitoring
// model of the farm is opened. The password stays in the farm file's stored forms, which the file format requires;
// the XML export, meant for other tools, writes it as an empty element.
//
// Children, ids 0-4: "AutoImport", "UserID", "UserName", "Password", "FarmRef".
//
// Legacy record (written by the account list; see TImportFarmID): AutoImport (only in streams above version 7006),
// UserID, UserName, Password, FarmRef; streams of version 7007 and below follow each account with a last-import
// date and serial of its own, which are read and dropped.
class TImportUserID : public TUndoObject {
  UNDO_CLASS(TImportUserID, TUndoObject)
public:
  static constexpr int kChildren = 5;

  explicit TImportUserID(TUndoObject* AParent);
  ~TImportUserID() override;

  bool GetAutoImport() const;
  void SetAutoImport(bool AValue);
  int32_t GetUserID() const;
  void SetUserID(int32_t AValue);
  std::string GetUserName() const;
  void SetUserName(std::string_view AValue);
  std::string GetPassword() const;
  void SetPassword(std::string_view AValue);
  std::string GetFarmRef() const;
  void SetFarmRef(std::string_view AValue);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

private:
  std::unique_ptr<TUndoBoolean> FAutoImport;
  std::unique_ptr<TUndoInteger> FUserID;
  std::unique_ptr<TUndoString> FUserName;
  std::unique_ptr<TUndoString> FPassword;
  std::unique_ptr<TUndoString> FFarmRef;
};
