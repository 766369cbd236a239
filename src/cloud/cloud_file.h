#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudCache;
class TCloudConnect;
class TCloudData;
class TCloudFarm;
class TCloudModel;
class TFarm;
class TSyncDate;
class TUndoBoolean;
class TUndoDate13;
class TUndoInteger;
class TUndoString;

// One version of a cloud model's farm file (item of the model's TCloudFileList, the last one current): the name of
// its copy in the cache folder, the sync stamps of that copy, who changed it last and when, the month and monitoring
// status of the version, the farm's last note and long-term flag, and the stamps of the farm's price file. The
// model, cloud farm and manifest root are found up the owner chain; without them the derived texts read empty.
//
// Children, ids 0-11 (the tagged order and the legacy order): "FileDate" (TSyncDate: Source the copy's last-write
// time, Current that time when last in step with the service), "FileName", "LongTerm", "ModifiedDate",
// "ModifiedName", "MonthCode" (yyyymm, 0 none), "NoteContent", "NoteHeader", "NoteDate", "StatusID", "StatusChanged",
// "PriceDate" (TSyncDate). Dates are native (UTC+13).
//
// A cached file name is used as a path only when it is a plain name (not empty, no "/" or "\", not "." or ".."): the
// program draws 12-digit names, and a damaged or planted manifest must not move files outside the cache folder.
// Otherwise FilePath and ArchivePath are empty, NoFile holds and ArchiveFile does nothing.
class TCloudFile : public TUndoObject {
  UNDO_CLASS(TCloudFile, TUndoObject)
public:
  static constexpr int kChildren = 12;

  explicit TCloudFile(TUndoObject* AParent);
  ~TCloudFile() override;

  TSyncDate& GetFileDate() const { return *FFileDate; }
  std::string GetFileName() const;
  void SetFileName(const std::string& AValue);
  bool GetLongTerm() const;
  void SetLongTerm(bool AValue);
  TUndoDate13& GetModifiedDate() const { return *FModifiedDate; }
  std::string GetModifiedName() const;
  void SetModifiedName(const std::string& AValue);
  int32_t GetMonthCode() const;
  void SetMonthCode(int32_t AValue);
  std::string GetNoteContent() const;
  void SetNoteContent(const std::string& AValue);
  std::string GetNoteHeader() const;
  void SetNoteHeader(const std::string& AValue);
  TUndoDate13& GetNoteDate() const { return *FNoteDate; }
  int32_t GetStatusID() const;
  void SetStatusID(int32_t AValue);
  bool GetStatusChanged() const;
  void SetStatusChanged(bool AValue);
  TSyncDate& GetPriceDate() const { return *FPriceDate; }
  // Not stored: uploaded and not the current version, so the next purge drops it.
  bool DeleteMe = false;

  TCloudData* GetData() const;
  TCloudModel* GetModel() const;
  TCloudFarm* GetFarm() const;
  TCloudCache* GetCache() const;
  TCloudConnect* GetConnect() const;
  std::string GetFarmName() const;
  std::string GetModelName() const;
  bool GetIsMonitoring() const;

  // The name is a plain file name (see the class comment).
  static bool IsPlainFileName(const std::string& AName);
  std::string GetFilePath() const;
  std::string GetArchivePath() const;
  // The cached file's last-write time in UTC plus 13 hours, as a day number; 0 without the file.
  double GetFileModDateUTC13() const;
  bool GetNoFile() const;
  // The version must be uploaded: its copy changed or its status did.
  bool GetUpdated() const;

  // "Farmer", "Consultant", "Reviewed" (codes 0/10, 1/11, 2/12), else empty.
  static std::string StatusText(int32_t AStatusID);
  std::string GetStatusAsString() const { return StatusText(GetStatusID()); }
  // "Ready for update.", "Ready for review.", "Reviewed." when the version has a month, else empty.
  std::string GetStatusAsString1() const;
  std::string GetMonthAsString() const;   // "February 2024"
  std::string GetMonthAsString1() const;  // "Feb 24"
  std::string GetModifiedInitials() const;
  std::string GetModifiedAsString() const;   // "05 Mar 24 AL" (local date), or the initials alone
  std::string GetModifiedAsString1() const;  // "Last modified today 2:07 pm", or empty
  std::string GetModifiedName1() const;      // every "&" doubled
  std::string GetNoteCaption() const;        // "Ann  (today)", "today" or "Ann"

  // Moves the cached file into the archive folder as "<name>.<reason>", or "<name>-<n>.<reason>" with the first
  // counter from 1 whose name is free, after the cache has purged old archive entries. A failed move is not reported.
  void ArchiveFile(const std::string& AReason);

  // Writes AFarm as this version's cached file (one padding word): a long-term farm into a monitoring model shows
  // "Can't save a long-term file into Monitoring." and writes nothing; a new name is drawn on the first save; the
  // month, the farm's name ("New Farm..." takes the cloud farm's) and scenario name (the model's) are set; the new
  // file is written first and only then the previous one archived as "updated" and the new one renamed into place;
  // with AModified the current version records now and the manifest's user. False on any failure, without a message.
  bool SaveToCache(TFarm& AFarm, bool AModified);
  // Reads the cached file into AFarm, links the farm to the model, moves a monitoring farm to the version's month,
  // takes the farm's price stamp and with ALock locks the model; the farm is then saved. False on any failure.
  bool LoadFromCache(TFarm& AFarm, bool ALock);
  // The version's record (POST "files/create-file/<model id>"), then its content (POST "files/update-file/<file
  // id>"). StatusChanged is cleared whatever the outcome.
  bool UploadToServer(TFarm& AFarm);
  // The record request: AFileID is the id after the first "=" of the reply's "Location:" line, -1 without one.
  bool CreateOnServer(int32_t& AFileID, TFarm& AFarm);
  // The content request: the farm as its zip container; on success the farm is linked and saved, and a status of 10
  // or more loses 10.
  bool UploadContent(int32_t AFileID, TFarm& AFarm);
  // Takes AFarm's tax years, price schedules, expense plans and feeds from its cloud price file when the file is
  // newer than the prices last taken.
  void UpdatePrices(TFarm& AFarm);
  // The paddocks and the pasture observations the service relays for the farm, into the manifest root's lists
  // (their Added set to 0 first); asked only for a monitoring model. True when the list was read.
  bool LoadPaddocksFromDatalinker(TFarm& AFarm);
  bool LoadCoversFromDatalinker(TFarm& AFarm);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TSyncDate> FFileDate;
  std::unique_ptr<TUndoString> FFileName;
  std::unique_ptr<TUndoBoolean> FLongTerm;
  std::unique_ptr<TUndoDate13> FModifiedDate;
  std::unique_ptr<TUndoString> FModifiedName;
  std::unique_ptr<TUndoInteger> FMonthCode;
  std::unique_ptr<TUndoString> FNoteContent;
  std::unique_ptr<TUndoString> FNoteHeader;
  std::unique_ptr<TUndoDate13> FNoteDate;
  std::unique_ptr<TUndoInteger> FStatusID;
  std::unique_ptr<TUndoBoolean> FStatusChanged;
  std::unique_ptr<TSyncDate> FPriceDate;
};
