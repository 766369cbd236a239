/*
 * Keeps accounts, farms, models, file versions, price files and activity counts in one SQLite
 * database, using prepared statements that live no longer than the method that makes them. The
 * constructor sets up the connection and brings the schema up to date before other methods can
 * run. Reads step a statement and copy its columns into plain structs, while writes run inside a
 * transaction object. A failed prepare, bind, step or Exec ends in Fail, which throws a message
 * meant for the user. A file version is added without bytes first, and storing its bytes then
 * makes it its model's current version.
 */
#include "cloud/service/cloud_store.h"

#include <sqlite3.h>

#include <openssl/evp.h>

#include <filesystem>
#include <system_error>

namespace {

// Hashes the text with SHA-256 and writes it as lowercase hex, so the 32 digest bytes become 64
// characters. AddToken and TokenValid must both go through here, since a stored token can only be
// matched by its digest.
std::string Digest(const std::string& AText) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(AText.data(), AText.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw TCloudStoreError("The farm store could not check a sign-in: the SHA-256 digest failed.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // The high four bits come first, then the low four: a byte of 0xAF gives "a" (10) and then "f"
    // (15).
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

// The schema of each version, applied in order to a store of an earlier one.
constexpr const char* kSchema1 = R"(
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  login TEXT NOT NULL UNIQUE,
  full_name TEXT NOT NULL,
  company TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tokens (
  user_id INTEGER NOT NULL REFERENCES users(id),
  digest TEXT NOT NULL,
  PRIMARY KEY (user_id, digest)
);
CREATE TABLE farms (
  id INTEGER PRIMARY KEY,
  owner INTEGER NOT NULL REFERENCES users(id),
  name TEXT NOT NULL,
  is_dairy INTEGER NOT NULL,
  is_real INTEGER NOT NULL,
  est_area REAL NOT NULL,
  gst_number TEXT NOT NULL,
  region_id INTEGER NOT NULL,
  price_file_code INTEGER NOT NULL,
  active INTEGER NOT NULL,
  created_on TEXT NOT NULL,
  created_by INTEGER NOT NULL
);
CREATE TABLE models (
  id INTEGER PRIMARY KEY,
  farm_id INTEGER NOT NULL REFERENCES farms(id),
  name TEXT NOT NULL,
  folder TEXT NOT NULL,
  is_monitoring INTEGER NOT NULL,
  locked INTEGER NOT NULL,
  lock_user INTEGER NOT NULL,
  lock_date TEXT NOT NULL,
  modified_date TEXT NOT NULL,
  modified_user INTEGER NOT NULL,
  status INTEGER NOT NULL,
  month_code INTEGER NOT NULL,
  current_file INTEGER,
  deleted INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX models_by_farm ON models(farm_id);
CREATE TABLE files (
  id INTEGER PRIMARY KEY,
  model_id INTEGER NOT NULL REFERENCES models(id),
  modified_date TEXT NOT NULL,
  modified_user INTEGER NOT NULL,
  month_code INTEGER NOT NULL,
  status INTEGER NOT NULL,
  serial_number TEXT NOT NULL,
  farm_last_updated TEXT NOT NULL,
  content BLOB
);
CREATE INDEX files_by_model ON files(model_id);
CREATE TABLE price_files (
  code INTEGER PRIMARY KEY,
  updated_date TEXT NOT NULL,
  content BLOB NOT NULL
);
CREATE TABLE activity (
  code INTEGER NOT NULL,
  count INTEGER NOT NULL,
  model_id INTEGER NOT NULL,
  user_id INTEGER NOT NULL,
  logged_at TEXT NOT NULL
);
)";

}  // namespace

// One prepared statement; parameters are bound by position from 1, columns read from 0.
class TCloudStore::TStatement {
public:
  TStatement(TCloudStore& AStore, const char* ASQL) : FStore(AStore) {
    // The length of -1 makes SQLite read the SQL up to its terminating zero. SQLite keeps its own
    // copy, so callers may pass the c_str() of a temporary string. On an error FStatement is left
    // null, so nothing leaks although the destructor does not run after a throwing constructor.
    const int code = sqlite3_prepare_v2(AStore.FDB, ASQL, -1, &FStatement, nullptr);
    if (code != SQLITE_OK) AStore.Fail(code);
  }
  ~TStatement() { sqlite3_finalize(FStatement); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  // Callers widen 32-bit integers and bools with int64_t{...}: an int32_t converts equally well to
  // int64_t and to double, so passing one bare would be an ambiguous call.
  TStatement& Bind(int AIndex, int64_t AValue) {
    Check(sqlite3_bind_int64(FStatement, AIndex, AValue));
    return *this;
  }
  TStatement& Bind(int AIndex, double AValue) {
    Check(sqlite3_bind_double(FStatement, AIndex, AValue));
    return *this;
  }
  TStatement& Bind(int AIndex, const std::string& AValue) {
    // SQLITE_TRANSIENT has SQLite copy the bytes during the call. Callers depend on it when they
    // bind a temporary, as AddToken does with the result of Digest, which is gone before a later
    // step could read it.
    Check(sqlite3_bind_text(FStatement, AIndex, AValue.data(), static_cast<int>(AValue.size()), SQLITE_TRANSIENT));
    return *this;
  }
  TStatement& BindBlob(int AIndex, const std::string& AValue) {
    // An empty string still has a non-null data pointer, so it is stored as a blob of length zero
    // and not as NULL. CurrentContent relies on that difference to tell empty content from none.
    Check(sqlite3_bind_blob64(FStatement, AIndex, AValue.data(), AValue.size(), SQLITE_TRANSIENT));
    return *this;
  }
  // True while a row is there.
  bool Step() {
    const int code = sqlite3_step(FStatement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Fail is declared noreturn, so no return value is needed after it.
    FStore.Fail(code);
  }
  // Drives a statement that is wanted for its effect to completion, dropping any rows it yields.
  void Run() {
    while (Step()) {
    }
  }
  int64_t Int(int AColumn) const { return sqlite3_column_int64(FStatement, AColumn); }
  double Real(int AColumn) const { return sqlite3_column_double(FStatement, AColumn); }
  std::string Text(int AColumn) const {
    // The text is fetched before its length, because fetching may convert the value and
    // sqlite3_column_bytes must count the converted form. NULL comes back as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, AColumn));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(FStatement, AColumn))) : std::string();
  }
  std::string Blob(int AColumn) const {
    // SQLite returns a null pointer both for NULL and for a blob of length zero, so both read as
    // an empty string here. A caller that must tell them apart asks IsNull first.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(FStatement, AColumn));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(FStatement, AColumn))) : std::string();
  }
  bool IsNull(int AColumn) const { return sqlite3_column_type(FStatement, AColumn) == SQLITE_NULL; }

private:
  void Check(int ACode) {
    if (ACode != SQLITE_OK) FStore.Fail(ACode);
  }

  TCloudStore& FStore;
  sqlite3_stmt* FStatement = nullptr;
};

// A write transaction, taken at once (so a second process waits here, not half-way through), rolled back unless
// committed.
class TCloudStore::TTransaction {
public:
  // SQLite does not nest BEGIN, so a method holding a TTransaction must not call another one that
  // opens its own. If BEGIN fails the constructor throws, the destructor does not run, and no
  // stray ROLLBACK is sent.
  explicit TTransaction(TCloudStore& AStore) : FStore(AStore) { FStore.Exec("BEGIN IMMEDIATE"); }
  ~TTransaction() {
    // Calls sqlite3_exec directly and ignores its result, because Exec throws and this destructor
    // often runs while another exception is already unwinding the stack.
    if (!FDone) sqlite3_exec(FStore.FDB, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;
  void Commit() {
    FStore.Exec("COMMIT");
    // Set only after COMMIT has succeeded, so a commit that fails is still rolled back by the
    // destructor.
    FDone = true;
  }

private:
  TCloudStore& FStore;
  bool FDone = false;
};

TCloudStore::TCloudStore(std::string APath) : FPath(std::move(APath)) {
  if (FPath != ":memory:") {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(FPath).parent_path();
    // A bare file name such as "farms.sqlite" has an empty parent and needs no folder. A failure
    // to create the folder is not reported here; the open below then fails and gives the user its
    // message.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
  }
  const int code = sqlite3_open_v2(FPath.c_str(), &FDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails. The detailed code has to be
    // read from it before it is closed, and it must be closed here because the destructor does not
    // run for a constructor that throws.
    const int extended = FDB ? sqlite3_extended_errcode(FDB) : code;
    sqlite3_close(FDB);
    FDB = nullptr;
    Fail(extended);
  }
  // From here on SQLite returns extended codes, which carry the general code in their low byte.
  // Fail masks them for that reason.
  sqlite3_extended_result_codes(FDB, 1);
  // A second window of the program may be writing: wait for it rather than fail at once.
  sqlite3_busy_timeout(FDB, 5000);
  try {
    // SQLite keeps this setting per connection, and it has no effect inside a transaction, so it
    // is set at each open and before Migrate starts one. Without it the REFERENCES clauses of the
    // schema might not be enforced.
    Exec("PRAGMA foreign_keys = ON");
    // Write-ahead: a commit is one append and one sync (a rollback journal makes, syncs and deletes a file per
    // commit), and a second window reads while the first writes. A killed process loses no committed change; a power
    // failure at most the last ones, never the store.
    if (FPath != ":memory:") {
      // The journal mode is remembered in the database file, whereas the synchronous setting below
      // belongs to this connection and has to be given again at each open.
      Exec("PRAGMA journal_mode = WAL");
      Exec("PRAGMA synchronous = NORMAL");
    }
    Migrate();
  } catch (...) {
    // The destructor will not run for a constructor that throws, so the connection is closed here.
    // Any statement made by Migrate has been finalized by the time this handler runs, which
    // sqlite3_close needs in order to succeed.
    sqlite3_close(FDB);
    FDB = nullptr;
    throw;
  }
}

// Closing refuses to work while statements are unfinalized; each method keeps its statements as
// locals, so none remain by now.
TCloudStore::~TCloudStore() { sqlite3_close(FDB); }

// Throws for any code it is given, choosing the message by the general error. The promise that
// nothing was changed rests on the caller's TTransaction, which rolls back as the exception leaves
// the method.
void TCloudStore::Fail(int ACode) const {
  const std::string file = "\"" + FPath + "\"";
  // The low byte is the general code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5,
  // SQLITE_BUSY. The default case passes the full code to sqlite3_errstr.
  switch (ACode & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      throw TCloudStoreError("The farm store " + file +
                             " is not a database the program can read. Quit the program, move the file aside (keep "
                             "it: it may be a backup) and start again, or put a backup of the store in its place.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw TCloudStoreError("The farm store " + file +
                             " is in use by another program. Close the other program (or the other window of this "
                             "one), then try again; nothing was changed.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      throw TCloudStoreError("The farm store " + file +
                             " cannot be written. Give your account write access to the file and its folder, then "
                             "try again; nothing was changed.");
    case SQLITE_FULL:
      throw TCloudStoreError("The disk holding the farm store " + file +
                             " is full. Free some space on it, then try again; nothing was changed.");
    default:
      throw TCloudStoreError("The farm store " + file + " could not be used (" + sqlite3_errstr(ACode) +
                             "). Check the file and the disk it is on, then try again; nothing was changed.");
  }
}

void TCloudStore::Exec(const char* ASQL) {
  const int code = sqlite3_exec(FDB, ASQL, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(sqlite3_extended_errcode(FDB));
}

// The id columns are INTEGER PRIMARY KEY and so are the rowid itself. The value belongs to the
// latest successful insert on this connection, so it has to be read before another insert runs.
int64_t TCloudStore::LastID() const { return sqlite3_last_insert_rowid(FDB); }

// Counts the rows matched by the latest INSERT, UPDATE or DELETE, including rows whose values
// stayed the same. It must be read before the next such statement replaces it.
int TCloudStore::Changes() const { return sqlite3_changes(FDB); }

// Compares the version kept in the file with kSchemaVersion and creates the tables in a new store.
// A fresh database reports version 0, while a store already at the current version returns early
// without taking the write lock.
void TCloudStore::Migrate() {
  int version = 0;
  {
    // The inner block finalizes the statement, so this read has ended before the write transaction
    // begins.
    TStatement read(*this, "PRAGMA user_version");
    if (read.Step()) version = static_cast<int>(read.Int(0));
  }
  if (version == kSchemaVersion) return;
  if (version > kSchemaVersion)
    throw TCloudStoreError("The farm store \"" + FPath +
                           "\" was written by a later version of the program. Use that version, or move the file "
                           "aside to start a new store; nothing was changed.");
  TTransaction transaction(*this);
  // Read again inside the transaction: another process may have made the schema meanwhile.
  {
    TStatement read(*this, "PRAGMA user_version");
    if (read.Step()) version = static_cast<int>(read.Int(0));
  }
  // A new store goes from 0 to 1: the tables are made, then the number is set. If another process
  // got there first, version is now 1, both steps are skipped and the commit is empty. Creating
  // the tables again would fail because they exist.
  if (version == 0) Exec(kSchema1);
  // The version number is part of the transaction, so a failure rolls it back together with the
  // tables. The literal has to agree with kSchemaVersion, which the next open compares it with.
  if (version < kSchemaVersion) Exec("PRAGMA user_version = 1");
  transaction.Commit();
}

// Returns the id of the account with this login, creating it when absent. The first lookup runs
// outside a transaction, so a known login needs no write lock. A new account takes the login as
// its full name and an empty company.
int32_t TCloudStore::UserForLogin(const std::string& ALogin) {
  {
    TStatement find(*this, "SELECT id FROM users WHERE login = ?");
    find.Bind(1, ALogin);
    if (find.Step()) return static_cast<int32_t>(find.Int(0));
  }
  TTransaction transaction(*this);
  // Another process may add the same login between the lookup above and this transaction. The
  // UNIQUE login then makes the insert a no-op instead of an error.
  TStatement add(*this, "INSERT OR IGNORE INTO users (login, full_name) VALUES (?, ?)");
  add.Bind(1, ALogin).Bind(2, ALogin).Run();
  // The id is looked up and not taken from LastID, because an ignored insert leaves LastID at an
  // earlier row.
  TStatement find(*this, "SELECT id FROM users WHERE login = ?");
  find.Bind(1, ALogin);
  const int32_t id = find.Step() ? static_cast<int32_t>(find.Int(0)) : 0;
  transaction.Commit();
  return id;
}

std::optional<TCloudStore::TUser> TCloudStore::User(int32_t AID) {
  TStatement find(*this, "SELECT id, login, full_name, company FROM users WHERE id = ?");
  find.Bind(1, int64_t{AID});
  if (!find.Step()) return std::nullopt;
  return TUser{static_cast<int32_t>(find.Int(0)), find.Text(1), find.Text(2), find.Text(3)};
}

void TCloudStore::AddToken(int32_t AUser, const std::string& AToken) {
  TTransaction transaction(*this);
  // A user may hold several tokens, and adding the same one twice is harmless because the pair is
  // the primary key. OR IGNORE does not cover foreign keys, so an unknown user still ends in Fail.
  TStatement add(*this, "INSERT OR IGNORE INTO tokens (user_id, digest) VALUES (?, ?)");
  add.Bind(1, int64_t{AUser}).Bind(2, Digest(AToken)).Run();
  transaction.Commit();
}

// True only when this very user holds the token; one issued to another user does not match. An
// empty token is refused without a lookup.
bool TCloudStore::TokenValid(int32_t AUser, const std::string& AToken) {
  if (AToken.empty()) return false;
  TStatement find(*this, "SELECT 1 FROM tokens WHERE user_id = ? AND digest = ?");
  find.Bind(1, int64_t{AUser}).Bind(2, Digest(AToken));
  return find.Step();
}

namespace {
// The order is a contract with ReadFarmRow, which reads by position from id at 0 to created_by at
// 11. A column added or moved here has to be changed there too.
constexpr const char* kFarmColumns =
    "id, owner, name, is_dairy, is_real, est_area, gst_number, region_id, price_file_code, active, created_on, "
    "created_by";
}  // namespace

// Ignores AFarm.ID and returns the id chosen by the database. The owner must be an existing user,
// or the foreign key makes the insert fail.
int32_t TCloudStore::AddFarm(const TFarm& AFarm) {
  TTransaction transaction(*this);
  TStatement add(*this,
                 "INSERT INTO farms (owner, name, is_dairy, is_real, est_area, gst_number, region_id, price_file_code, "
                 "active, created_on, created_by) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  add.Bind(1, int64_t{AFarm.Owner})
      .Bind(2, AFarm.Name)
      .Bind(3, int64_t{AFarm.IsDairy})
      .Bind(4, int64_t{AFarm.IsReal})
      .Bind(5, AFarm.EstArea)
      .Bind(6, AFarm.GSTNumber)
      .Bind(7, int64_t{AFarm.RegionID})
      .Bind(8, int64_t{AFarm.PriceFileCode})
      .Bind(9, int64_t{AFarm.Active})
      .Bind(10, AFarm.CreatedOn)
      .Bind(11, int64_t{AFarm.CreatedBy})
      .Run();
  const auto id = static_cast<int32_t>(LastID());
  transaction.Commit();
  return id;
}

namespace {
// A template because TStatement is a private nested class that a free function cannot name; the
// type is deduced from the argument instead.
template <class TStatementT>
TCloudStore::TFarm ReadFarmRow(const TStatementT& ARow) {
  TCloudStore::TFarm farm;
  farm.ID = static_cast<int32_t>(ARow.Int(0));
  farm.Owner = static_cast<int32_t>(ARow.Int(1));
  farm.Name = ARow.Text(2);
  farm.IsDairy = ARow.Int(3) != 0;
  farm.IsReal = ARow.Int(4) != 0;
  farm.EstArea = ARow.Real(5);
  farm.GSTNumber = ARow.Text(6);
  farm.RegionID = static_cast<int32_t>(ARow.Int(7));
  farm.PriceFileCode = static_cast<int32_t>(ARow.Int(8));
  farm.Active = ARow.Int(9) != 0;
  farm.CreatedOn = ARow.Text(10);
  farm.CreatedBy = static_cast<int32_t>(ARow.Int(11));
  return farm;
}
}  // namespace

std::optional<TCloudStore::TFarm> TCloudStore::Farm(int32_t AID) {
  // The joined string lives until the end of this declaration, which is long enough because the
  // statement is prepared within it.
  TStatement find(*this, (std::string("SELECT ") + kFarmColumns + " FROM farms WHERE id = ?").c_str());
  find.Bind(1, int64_t{AID});
  if (!find.Step()) return std::nullopt;
  return ReadFarmRow(find);
}

// Deactivated farms are included; callers tell them apart by the Active field. Ordering by id
// gives a stable order, and an owner without farms gets an empty vector.
std::vector<TCloudStore::TFarm> TCloudStore::FarmsOf(int32_t AOwner, bool AIsDairy) {
  TStatement find(*this,
                  (std::string("SELECT ") + kFarmColumns + " FROM farms WHERE owner = ? AND is_dairy = ? ORDER BY id")
                      .c_str());
  find.Bind(1, int64_t{AOwner}).Bind(2, int64_t{AIsDairy});
  std::vector<TFarm> farms;
  while (find.Step()) farms.push_back(ReadFarmRow(find));
  return farms;
}

std::vector<TCloudStore::TFarm> TCloudStore::AllFarmsOf(int32_t AOwner) {
  TStatement find(*this, (std::string("SELECT ") + kFarmColumns + " FROM farms WHERE owner = ? ORDER BY id").c_str());
  find.Bind(1, int64_t{AOwner});
  std::vector<TFarm> farms;
  while (find.Step()) farms.push_back(ReadFarmRow(find));
  return farms;
}

bool TCloudStore::RenameFarm(int32_t AID, const std::string& AName) {
  TTransaction transaction(*this);
  TStatement update(*this, "UPDATE farms SET name = ? WHERE id = ?");
  update.Bind(1, AName).Bind(2, int64_t{AID}).Run();
  // Matched rows count even if the name was already the same, so false means that no farm has this
  // id.
  const bool found = Changes() > 0;
  transaction.Commit();
  return found;
}

// Keeps the row and only clears its flag, so Farm still finds it and its models stay attached.
// Repeating the call returns true again.
bool TCloudStore::DeactivateFarm(int32_t AID) {
  TTransaction transaction(*this);
  TStatement update(*this, "UPDATE farms SET active = 0 WHERE id = ?");
  update.Bind(1, int64_t{AID}).Run();
  const bool found = Changes() > 0;
  transaction.Commit();
  return found;
}

namespace {
// Must keep the order that ReadModelRow reads by position, 0 to 11. The columns current_file and
// deleted are left out, since they serve the queries and have no field in TModel.
constexpr const char* kModelColumns =
    "id, farm_id, name, folder, is_monitoring, locked, lock_user, lock_date, modified_date, modified_user, status, "
    "month_code";

template <class TStatementT>
TCloudStore::TModel ReadModelRow(const TStatementT& ARow) {
  TCloudStore::TModel model;
  model.ID = static_cast<int32_t>(ARow.Int(0));
  model.Farm = static_cast<int32_t>(ARow.Int(1));
  model.Name = ARow.Text(2);
  model.Folder = ARow.Text(3);
  model.IsMonitoring = ARow.Int(4) != 0;
  model.Locked = ARow.Int(5) != 0;
  model.LockUser = static_cast<int32_t>(ARow.Int(6));
  model.LockDate = ARow.Text(7);
  model.ModifiedDate = ARow.Text(8);
  model.ModifiedUser = static_cast<int32_t>(ARow.Int(9));
  model.Status = static_cast<int32_t>(ARow.Int(10));
  model.MonthCode = static_cast<int32_t>(ARow.Int(11));
  return model;
}
}  // namespace

// The new model has no current_file and is not deleted, so it is listed at once, while
// CurrentContent gives nothing until SetFileContent has stored a version.
int32_t TCloudStore::AddModel(const TModel& AModel) {
  TTransaction transaction(*this);
  TStatement add(*this,
                 "INSERT INTO models (farm_id, name, folder, is_monitoring, locked, lock_user, lock_date, "
                 "modified_date, modified_user, status, month_code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  add.Bind(1, int64_t{AModel.Farm})
      .Bind(2, AModel.Name)
      .Bind(3, AModel.Folder)
      .Bind(4, int64_t{AModel.IsMonitoring})
      .Bind(5, int64_t{AModel.Locked})
      .Bind(6, int64_t{AModel.LockUser})
      .Bind(7, AModel.LockDate)
      .Bind(8, AModel.ModifiedDate)
      .Bind(9, int64_t{AModel.ModifiedUser})
      .Bind(10, int64_t{AModel.Status})
      .Bind(11, int64_t{AModel.MonthCode})
      .Run();
  const auto id = static_cast<int32_t>(LastID());
  transaction.Commit();
  return id;
}

std::optional<TCloudStore::TModel> TCloudStore::Model(int32_t AID) {
  TStatement find(*this,
                  (std::string("SELECT ") + kModelColumns + " FROM models WHERE id = ? AND deleted = 0").c_str());
  find.Bind(1, int64_t{AID});
  if (!find.Step()) return std::nullopt;
  return ReadModelRow(find);
}

std::vector<TCloudStore::TModel> TCloudStore::ModelsOf(int32_t AFarm) {
  TStatement find(
      *this,
      (std::string("SELECT ") + kModelColumns + " FROM models WHERE farm_id = ? AND deleted = 0 ORDER BY id").c_str());
  find.Bind(1, int64_t{AFarm});
  std::vector<TModel> models;
  while (find.Step()) models.push_back(ReadModelRow(find));
  return models;
}

// Overwrites the name, folder, monitoring flag and all lock fields together, so a caller changing
// one of them should start from what Model returned. The farm, modification data, status and month
// code in AModel are ignored; SetFileContent moves the last three on. False means the model is
// unknown or deleted.
bool TCloudStore::UpdateModel(const TModel& AModel) {
  TTransaction transaction(*this);
  TStatement update(*this,
                    "UPDATE models SET name = ?, folder = ?, is_monitoring = ?, locked = ?, lock_user = ?, "
                    "lock_date = ? WHERE id = ? AND deleted = 0");
  update.Bind(1, AModel.Name)
      .Bind(2, AModel.Folder)
      .Bind(3, int64_t{AModel.IsMonitoring})
      .Bind(4, int64_t{AModel.Locked})
      .Bind(5, int64_t{AModel.LockUser})
      .Bind(6, AModel.LockDate)
      .Bind(7, int64_t{AModel.ID})
      .Run();
  const bool found = Changes() > 0;
  transaction.Commit();
  return found;
}

bool TCloudStore::DeleteModel(int32_t AID) {
  // Kept, marked deleted: the versions stay in the store, out of every listing.
  TTransaction transaction(*this);
  // The deleted = 0 condition makes a second deletion match nothing and return false. The lock
  // flag is cleared, while the lock's user and date stay as they were.
  TStatement update(*this, "UPDATE models SET deleted = 1, locked = 0 WHERE id = ? AND deleted = 0");
  update.Bind(1, int64_t{AID}).Run();
  const bool found = Changes() > 0;
  transaction.Commit();
  return found;
}

// First half of an upload: records the version with its content still NULL and leaves the model
// untouched. The returned id is what SetFileContent needs to store the bytes. AFile.ID is ignored.
int32_t TCloudStore::AddFile(const TFileRecord& AFile) {
  TTransaction transaction(*this);
  TStatement add(*this,
                 "INSERT INTO files (model_id, modified_date, modified_user, month_code, status, serial_number, "
                 "farm_last_updated) VALUES (?, ?, ?, ?, ?, ?, ?)");
  add.Bind(1, int64_t{AFile.Model})
      .Bind(2, AFile.ModifiedDate)
      .Bind(3, int64_t{AFile.ModifiedUser})
      .Bind(4, int64_t{AFile.MonthCode})
      .Bind(5, int64_t{AFile.Status})
      .Bind(6, AFile.SerialNumber)
      .Bind(7, AFile.FarmLastUpdatedAt)
      .Run();
  const auto id = static_cast<int32_t>(LastID());
  transaction.Commit();
  return id;
}

// Returns the version's details without its bytes, whether or not content has been stored and even
// if its model is marked deleted.
std::optional<TCloudStore::TFileRecord> TCloudStore::File(int32_t AID) {
  TStatement find(*this,
                  "SELECT id, model_id, modified_date, modified_user, month_code, status, serial_number, "
                  "farm_last_updated FROM files WHERE id = ?");
  find.Bind(1, int64_t{AID});
  if (!find.Step()) return std::nullopt;
  TFileRecord file;
  file.ID = static_cast<int32_t>(find.Int(0));
  file.Model = static_cast<int32_t>(find.Int(1));
  file.ModifiedDate = find.Text(2);
  file.ModifiedUser = static_cast<int32_t>(find.Int(3));
  file.MonthCode = static_cast<int32_t>(find.Int(4));
  file.Status = static_cast<int32_t>(find.Int(5));
  file.SerialNumber = find.Text(6);
  file.FarmLastUpdatedAt = find.Text(7);
  return file;
}

bool TCloudStore::SetFileContent(int32_t AID, const std::string& AContent, const std::string& ADate) {
  TTransaction transaction(*this);
  TStatement update(*this, "UPDATE files SET content = ? WHERE id = ?");
  update.BindBlob(1, AContent).Bind(2, int64_t{AID}).Run();
  // An unknown id leaves without a commit, so the transaction's destructor rolls back and the
  // model is not touched.
  if (Changes() == 0) return false;
  // The file row supplies the model and the values to copy, and the date comes from ADate. The
  // version stored last wins, not the highest id: with files 4 and 9 on one model, storing 9 and
  // then 4 leaves current_file at 4.
  TStatement current(*this,
                     "UPDATE models SET current_file = f.id, modified_date = ?, modified_user = f.modified_user, "
                     "status = f.status, month_code = f.month_code FROM (SELECT id, model_id, modified_user, status, "
                     "month_code FROM files WHERE id = ?) AS f WHERE models.id = f.model_id");
  current.Bind(1, ADate).Bind(2, int64_t{AID}).Run();
  transaction.Commit();
  return true;
}

std::optional<std::string> TCloudStore::CurrentContent(int32_t AModel) {
  // The join drops a model whose current_file is NULL, so an unknown model, a deleted one and one
  // without an upload all give no row.
  TStatement find(*this,
                  "SELECT f.content FROM models m JOIN files f ON f.id = m.current_file WHERE m.id = ? AND "
                  "m.deleted = 0");
  find.Bind(1, int64_t{AModel});
  // NULL is tested before Blob, which would turn it into an empty string. A version stored with
  // zero bytes therefore returns an empty string and not nullopt.
  if (!find.Step() || find.IsNull(0)) return std::nullopt;
  return find.Blob(0);
}

std::string TCloudStore::PriceFileDate(int32_t ACode) {
  TStatement find(*this, "SELECT updated_date FROM price_files WHERE code = ?");
  find.Bind(1, int64_t{ACode});
  return find.Step() ? find.Text(0) : std::string();
}

std::optional<std::string> TCloudStore::PriceFileContent(int32_t ACode) {
  TStatement find(*this, "SELECT content FROM price_files WHERE code = ?");
  find.Bind(1, int64_t{ACode});
  // The content column is NOT NULL, so a missing row is the only case without a value; a price
  // file of zero bytes returns an empty string.
  if (!find.Step()) return std::nullopt;
  return find.Blob(0);
}

void TCloudStore::SetPriceFile(int32_t ACode, const std::string& ADate, const std::string& AContent) {
  TTransaction transaction(*this);
  // An existing row with this code is replaced as a whole, so the date and the bytes change
  // together.
  TStatement put(*this, "INSERT OR REPLACE INTO price_files (code, updated_date, content) VALUES (?, ?, ?)");
  put.Bind(1, int64_t{ACode}).Bind(2, ADate).BindBlob(3, AContent).Run();
  transaction.Commit();
}

void TCloudStore::AddActivity(int32_t ACode, int32_t ACount, int32_t AModel, int32_t AUser, const std::string& ADate) {
  TTransaction transaction(*this);
  // Each call appends a row and does not update a running total. The table has no foreign keys, so
  // the model and user ids are not checked.
  TStatement add(*this, "INSERT INTO activity (code, count, model_id, user_id, logged_at) VALUES (?, ?, ?, ?, ?)");
  add.Bind(1, int64_t{ACode}).Bind(2, int64_t{ACount}).Bind(3, int64_t{AModel}).Bind(4, int64_t{AUser}).Bind(5, ADate).Run();
  transaction.Commit();
}

int64_t TCloudStore::ActivityCount(int32_t ACode, int32_t AModel) {
  // Adds up the counts over all users: rows of 3 and 4 give 7. With no matching rows sum yields
  // NULL, which coalesce turns into 0.
  TStatement count(*this, "SELECT coalesce(sum(count), 0) FROM activity WHERE code = ? AND model_id = ?");
  count.Bind(1, int64_t{ACode}).Bind(2, int64_t{AModel});
  return count.Step() ? count.Int(0) : 0;
}
