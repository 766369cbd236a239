#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudCache;
class TCloudConnect;
class TFarm;
class TSyncDate;
class TUndoInteger;
class TUndoString;

// One price file of the manifest (item of TCloudPriceList): the price-file code the cloud farms follow, a label, the
// name of its cached copy in the cache folder and its sync stamps (Source the service's update time, Current the
// cached copy's). The cache and connection are the owning manifest root's.
//
// Children, ids 0-3 (the tagged order and the legacy order): "Code", "Name", "FileName", "FileDate". The file name is
// used as a path only when it is a plain name (TCloudFile::IsPlainFileName); otherwise FilePath is empty.
// The update time of a reply to "files/updated-time/": the text of the document element's last child element
// "UpdatedDate" without the white space around it, empty when that one carries i:nil="true", when there is none or
// when the reply is not XML.
std::string ReadUpdatedDate(const std::string& AReply);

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

  // GET "files/updated-time/<code>" (text/xml): the reply's update time as its XML text, or empty (offline, a failed
  // request after the connection's error dialog, or a reply without a date).
  std::string GetUpdatedTime();
  // GET "files/binary-stream/<code>" into AFarm (a new farm of the caller's), marked saved. Its "Authorization" and
  // "PreAuthenticate" headers are set, never added, and the proxy is not applied again. False without a request
  // offline; false after the error dialog when the request fails or the reply is no farm.
  bool DownloadPriceFile(TFarm& AFarm);
  // Writes AFarm as the cached copy (one padding word), drawing a file name first when there is none. The new file is
  // written beside the old one and renamed into place, so a failed write keeps the old copy; false then.
  bool SaveFile(TFarm& AFarm);
  // Reads the cached copy into AFarm: false on an input/output error; any other error reaches the caller.
  bool LoadFile(TFarm& AFarm);
  void DeleteFile();
  // Downloads into a scratch farm, caches it and marks the copy current (Current := Source); a failed download
  // leaves the copy and the stamps alone.
  bool UpdatePriceFile();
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
