#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudCache;
class TCloudConnect;
class TSyncDate;
class TUndoInteger;
class TUndoString;

// One price file of the manifest (item of TCloudPriceList): the price-file code the cloud farms follow, a label, the
// name of its cached copy in the cache folder and its sync stamps (Source the service's update time, Current the
// cached copy's). The cache and connection are the owning manifest root's.
//
// Children, ids 0-3 (the tagged order and the legacy order): "Code", "Name", "FileName", "FileDate". The file name is
// used as a path only when it is a plain name (TCloudFile::IsPlainFileName); otherwise FilePath is empty.
class TCloudPrice : public TUndoObject {
  UNDO_CLASS(TCloudPrice, TUndoObject)
public:
  static constexpr int kChildren = 4;

  explicit TCloudPrice(TUndoObject* AParent);
  ~TCloudPrice() override;

  int32_t GetPriceCode() const;
  void SetPriceCode(int32_t AValue);
  std::string GetName() const;
  void SetName(const std::string& AValue);
  std::string GetFileName() const;
  void SetFileName(const std::string& AValue);
  TSyncDate& GetFileDate() const { return *FFileDate; }
  // Not stored: the work flag of the list's upkeep against the farms.
  bool Marked = false;

  TCloudCache* GetCache() const;
  TCloudConnect* GetConnect() const;
  std::string GetFilePath() const;

  // Forgets the cached copy: no file name, and Current 0 so that a reported date downloads it again.
  void Reset();
  // One entry of the manifests below version 1006: the file name, then the stamps; the code is given.
  void ReadStreamOld(TMemoryStream& AStream, int32_t ACode);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FCode;
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoString> FFileName;
  std::unique_ptr<TSyncDate> FFileDate;
};
