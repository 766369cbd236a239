#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the farm store: its what() names the store's file and says what the user can do about it.
class TCloudStoreError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The embedded cloud service's store: one SQLite database holding the local accounts, their farms, models, file
// versions (the farm files' bytes as blobs), price files and activity counts. Its schema version is kept in the
// database ("PRAGMA user_version"); a store of a later version is refused rather than changed. Every change runs in
// one transaction, so a change that fails or a process that dies part-way leaves the store as it was before it; ids,
// names and texts from requests only ever reach SQL as bound parameters. The store writes ahead ("farms.sqlite-wal"
// and "-shm" beside it while it is open); the last connection to close folds that back into the one file. Another process may hold the same file
// (a second window): a change waits for it a few seconds before it is refused.
//
// Raises TCloudStoreError with the user's message for a file that is not a database, a store locked by another
// process, one that cannot be written (read-only file or folder) and a full disk.
class TCloudStore {
public:
  static constexpr int kSchemaVersion = 1;

  struct TUser {
    int32_t ID = 0;
    std::string Login;
    std::string FullName;
    std::string Company;
  };
  struct TFarm {
    int32_t ID = 0;
    int32_t Owner = 0;
    std::string Name;
    bool IsDairy = false;
    bool IsReal = false;
    double EstArea = 0;  // ha
    std::string GSTNumber;
    int32_t RegionID = 0;  // region × 100 plus district, as the client sends it
    int32_t PriceFileCode = 0;
    bool Active = true;
    std::string CreatedOn;  // XML date-time, native time
    int32_t CreatedBy = 0;
  };
  struct TModel {
    int32_t ID = 0;
    int32_t Farm = 0;
    std::string Name;
    std::string Folder;
    bool IsMonitoring = false;
    bool Locked = false;
    int32_t LockUser = 0;
    std::string LockDate;
    std::string ModifiedDate;  // of the current version's content; empty before the first upload
    int32_t ModifiedUser = 0;
    int32_t Status = 0;
    int32_t MonthCode = 0;
  };
  struct TFileRecord {
    int32_t ID = 0;
    int32_t Model = 0;
    std::string ModifiedDate;
    int32_t ModifiedUser = 0;
    int32_t MonthCode = 0;
    int32_t Status = 0;
    std::string SerialNumber;
    std::string FarmLastUpdatedAt;
  };

  // Opens (creating when absent) the store at APath; the folder is made when missing. ":memory:" is a store for
  // this process alone.
  explicit TCloudStore(std::string APath);
  ~TCloudStore();
  TCloudStore(const TCloudStore&) = delete;
  TCloudStore& operator=(const TCloudStore&) = delete;

  const std::string& Path() const { return FPath; }

  // Users and their sign-in tokens (kept as SHA-256 digests, never as they were issued).
  int32_t UserForLogin(const std::string& ALogin);
  std::optional<TUser> User(int32_t AID);
  void AddToken(int32_t AUser, const std::string& AToken);
  bool TokenValid(int32_t AUser, const std::string& AToken);

  int32_t AddFarm(const TFarm& AFarm);
  std::optional<TFarm> Farm(int32_t AID);
  std::vector<TFarm> FarmsOf(int32_t AOwner, bool AIsDairy);
  std::vector<TFarm> AllFarmsOf(int32_t AOwner);
  bool RenameFarm(int32_t AID, const std::string& AName);
  bool DeactivateFarm(int32_t AID);

  int32_t AddModel(const TModel& AModel);
  std::optional<TModel> Model(int32_t AID);
  std::vector<TModel> ModelsOf(int32_t AFarm);
  bool UpdateModel(const TModel& AModel);
  bool DeleteModel(int32_t AID);

  int32_t AddFile(const TFileRecord& AFile);
  std::optional<TFileRecord> File(int32_t AID);
  // Stores AContent as the file's bytes and makes it its model's current version, dated ADate, in one transaction.
  bool SetFileContent(int32_t AID, const std::string& AContent, const std::string& ADate);
  // The bytes of the model's latest version that has content.
  std::optional<std::string> CurrentContent(int32_t AModel);

  // Price files: the updated date (empty without one) and the bytes.
  std::string PriceFileDate(int32_t ACode);
  std::optional<std::string> PriceFileContent(int32_t ACode);
  void SetPriceFile(int32_t ACode, const std::string& ADate, const std::string& AContent);

  // Activity counts: ACount uses of the view or command ACode in model AModel.
  void AddActivity(int32_t ACode, int32_t ACount, int32_t AModel, int32_t AUser, const std::string& ADate);
  int64_t ActivityCount(int32_t ACode, int32_t AModel);

private:
  class TStatement;
  class TTransaction;
  friend class TStatement;
  friend class TTransaction;

  void Exec(const char* ASQL);
  void Migrate();
  [[noreturn]] void Fail(int ACode) const;
  int64_t LastID() const;
  int Changes() const;

  std::string FPath;
  sqlite3* FDB = nullptr;
};
