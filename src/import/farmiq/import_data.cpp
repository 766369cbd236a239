/*
 * Sends the FarmIQ requests through the cloud connection and turns a reply into staged groups,
 * covers and deleted ids. GetTransactions fetches the text that ReadReply takes; ReadReply checks
 * the relay's status, archives the inner text and hands its parsed form to StageInner, while a
 * local file enters as inner text directly. Each read starts by emptying the groups, but covers
 * and deleted ids add up over successive reads. Failures end in a false result, with the reason in
 * FError for a read and in the connection's ErrMessage for a request.
 */
#include "import/farmiq/import_data.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_xml_body.h"
#include "common/app/product_info.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"
#include "import/farmiq/farmiq_json.h"
#include "import/import_error_dialog.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

namespace {

constexpr const char* kFarmIQReadError = "Error reading the FarmIQ data.";
constexpr int kArchiveNewest = 0;
constexpr int kArchiveOldest = 10;

// A reply whose shape is not the one the import reads.
struct TFarmIQShapeError {};

// Text gives a JSON null as the word "null"; here it becomes empty, so that the word does not end
// up as a name or id. A string that really reads "null" is emptied too.
std::string Received(const std::string& AText) { return AText == "null" ? std::string() : AText; }

bool EqualsTrueAnyCase(const std::string& AText) {
  if (AText.size() != 4) return false;
  static const char kTrue[] = "true";
  for (size_t i = 0; i < 4; ++i) {
    char c = AText[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kTrue[i]) return false;
  }
  return true;
}

// The array under AKey: nullptr when missing; a shape error when the key holds something else.
const TFarmIQJSON* ArrayOrNone(const TFarmIQJSON& AObject, const char* AKey) {
  // A key that is present with the value null counts as something else and throws; only an absent
  // key gives nullptr.
  if (!AObject.Has(AKey)) return nullptr;
  const TFarmIQJSON* array = AObject.Array(AKey);
  if (!array) throw TFarmIQShapeError{};
  return array;
}

const TFarmIQJSON& ObjectItem(const TFarmIQJSON& AArray, size_t AIndex) {
  const TFarmIQJSON& item = AArray.Item(AIndex);
  if (!item.IsObject()) throw TFarmIQShapeError{};
  return item;
}

// Transaction lines and balance lines name their group by the same eight texts, which lets a
// balance find the group its transactions went to. All the arguments are text, so the compiler
// would not notice two of them swapped.
TImportMob* GroupOfLine(TImportMobList& AList, const TFarmIQJSON& ALine) {
  return AList.FindOrCreate1(ALine.Text("BreedAssessed"), ALine.Text("FertilityStatus"), ALine.Text("GroupID"),
                             ALine.Text("GroupName"), ALine.Text("SeasonBorn"), ALine.Text("Sex"),
                             ALine.Text("SpeciesSimpleName"), ALine.Text("enterpriseUse"));
}

std::string ArchiveName(const std::string& AFolder, int ANumber) {
  char name[16];
  std::snprintf(name, sizeof name, "JSON%02d.txt", ANumber);
  return (std::filesystem::path(AFolder) / name).string();
}

const char* DatabaseLetter(int32_t ATargetDB) {
  switch (ATargetDB) {
    case 0: return "P: ";
    case 1: return "S: ";
    case 2: return "T: ";
    case 3: return "L: ";
    default: return "";
  }
}

}  // namespace

TImportData::TImportData(TCloudConnect& AConnect)
    : FConnect(AConnect),
      FImportMobs(std::make_unique<TImportMobs>(nullptr)),
      FCovers(std::make_unique<TImportEventList>(nullptr)),
      FDeletedEvents(std::make_unique<TImportEventList>(nullptr)) {}

TImportData::~TImportData() = default;

std::string TImportData::TokenBody(const std::string& AUserName, const std::string& APassword,
                                   const std::string& AFarmRef, const std::string& ASerial) {
  return TCloudXMLBody("FarmIQToken")
      .Text("FarmRef", AFarmRef)
      .Text("Password", APassword)
      .Text("SerialNumber", ASerial)
      .Text("UserName", AUserName)
      .Finish();
}

std::string TImportData::FarmPath(int32_t ACloudFarmID) { return "farmiq/farm/" + std::to_string(ACloudFarmID); }

std::string TImportData::TransactionsPath(int32_t ACloudFarmID, double AStart, double AEnd) {
  return FarmPath(ACloudFarmID) + "?startDate=" + value_text::FormatDate(AStart) +
         "&endDate=" + value_text::FormatDate(AEnd);
}

// ReadReply puts "Error " in front, so code 3 reads "Error 3 User not authorised" and an unlisted
// 9 reads "Error 9".
std::string TImportData::StatusText(int32_t ACode) {
  switch (ACode) {
    case 0: return "0 Local query failure";
    case 1: return {};
    case 2: return "2 Token not registered";
    case 3: return "3 User not authorised";
    case 4: return "4 Remote query failure";
    case 5: return "5 Remote query not authorised";
    default: return std::to_string(ACode);
  }
}

bool TImportData::RequestToken(int32_t ACloudFarmID, const std::string& AUserName, const std::string& APassword,
                               const std::string& AFarmRef, const std::string& ASerial) {
  if (FConnect.Offline()) return false;
  bool ok = false;
  {
    // The inner block ends the guard's life before any error dialog opens below.
    TBusyCursorGuard busy;
    try {
      THttpClientState& state = FConnect.HTTP().State();
      state.FollowRedirects = true;
      state.ContentType = "application/xml";
      FConnect.Authenticate();
      FConnect.URL = FarmPath(ACloudFarmID) + "/token";
      TMemoryStream body;
      body.WriteString(TokenBody(AUserName, APassword, AFarmRef, ASerial));
      FConnect.Put1(body);
      FLastResponseCode = FConnect.StatusCode();
      ok = FConnect.OK();
    } catch (const std::exception& e) {
      // An exception is turned into the same message and false result as a refused request, so
      // callers have one kind of failure to handle.
      FConnect.ErrMessage = e.what();
      ok = false;
    }
  }
  if (!ok && FDiagnostic) FConnect.DisplayErrorMessage();
  return ok;
}

bool TImportData::GetTransactions(int32_t ACloudFarmID, double AStart, double AEnd, bool ATest, std::string& AReply) {
  // Being offline returns before the dialog and the log, so only a request that was really tried
  // is reported.
  if (FConnect.Offline()) return false;
  const std::string path = TransactionsPath(ACloudFarmID, AStart, AEnd);
  bool ok = false;
  {
    TBusyCursorGuard busy;
    try {
      THttpClientState& state = FConnect.HTTP().State();
      state.FollowRedirects = true;
      state.AcceptType = "text/xml";
      state.ContentType = "text/xml";
      FConnect.Authenticate();
      FConnect.URL = path;
      ok = FConnect.Get1(AReply);
      FLastResponseCode = FConnect.StatusCode();
    } catch (const std::exception& e) {
      FConnect.ErrMessage = e.what();
      ok = false;
    }
  }
  if (!ok) {
    // The dialog gets the path with the target database in front: target 2 and farm 12 give "T:
    // farmiq/farm/12?startDate=" and so on.
    GetImportErrorDialog().Show(DatabaseLetter(FConnect.GetTargetDB()) + path, std::to_string(FLastResponseCode),
                                std::to_string(FConnect.GetUserID()), FError + " " + FConnect.ErrMessage, ATest);
    FConnect.Log(FError + FConnect.ErrMessage);
  }
  return ok;
}

bool TImportData::ReadReply(const std::string& AReply, const std::string& AFileName, bool ATest) {
  // Emptied before anything can fail, so a read that ends early does not leave the previous
  // reply's groups behind.
  FImportMobs->GetAdult().Clear();
  FImportMobs->GetOffspring().Clear();
  std::string inner;
  if (!AFileName.empty()) {
    std::ifstream file(AFileName, std::ios::binary);
    if (!file) {
      FError = kFarmIQReadError;
      return false;
    }
    inner.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } else {
    const std::unique_ptr<TFarmIQJSON> outer = TFarmIQJSON::Parse(AReply);
    if (!outer || !outer->IsObject()) {
      FError = kFarmIQReadError;
      return false;
    }
    int32_t code = 0;
    try {
      code = value_text::ParseInteger(outer->Text("StatusCode"));
    } catch (const TConvertError&) {
      // A status that does not convert is handled as code 0 and so reported as "Error 0 Local
      // query failure".
      code = 0;
    }
    if (code != 1) {
      FError = "Error " + StatusText(code);
      return false;
    }
    // A test ends on the status alone: nothing is archived or staged. The file branch does not
    // come through here, so a file is staged even when ATest is set.
    if (ATest) return true;
    // The message is JSON held inside a JSON string. Text returns it unescaped, and it is parsed a
    // second time below.
    inner = outer->Text("Message");
    FSerialNumber = outer->Text("serial");
    // Archived before it is parsed, so a reply that then fails to read is still in the folder to
    // look at.
    ArchiveReply(inner);
  }
  const std::unique_ptr<TFarmIQJSON> object = TFarmIQJSON::Parse(inner);
  bool ok = object && object->IsObject();
  if (ok) {
    try {
      ok = StageInner(*object);
    } catch (const TFarmIQShapeError&) {
      ok = false;
    } catch (const TConvertError&) {
      ok = false;
    }
  }
  // The groups were empty at the start and can be cleared whole. Covers and deleted ids may hold
  // earlier reads' items, so StageInner takes back its own.
  if (!ok) {
    // Nothing half-read is left for the steps that follow.
    FImportMobs->GetAdult().Clear();
    FImportMobs->GetOffspring().Clear();
    FError = kFarmIQReadError;
  }
  return ok;
}

bool TImportData::StageInner(const TFarmIQJSON& AInner) {
  FSerialNumber = AInner.Text("serial");
  // Every key's shape is checked before anything is staged, so a reply of the wrong shape adds nothing.
  const TFarmIQJSON* transactions = ArrayOrNone(AInner, "Transactions");
  const TFarmIQJSON* balanceLines = nullptr;
  if (AInner.Has("currentBalance")) {
    const TFarmIQJSON* balance = AInner.Object("currentBalance");
    if (!balance) throw TFarmIQShapeError{};
    balanceLines = ArrayOrNone(*balance, "lines");
  }
  const TFarmIQJSON* covers = ArrayOrNone(AInner, "pastureCovers");
  const TFarmIQJSON* deleted = ArrayOrNone(AInner, "DeletedTransactions");

  // Marks where this read's additions begin. With 3 covers from earlier reads and 2 added before a
  // failure, the items at 4 and then 3 are closed and the count is 3 again.
  const size_t coverStart = static_cast<size_t>(FCovers->GetCount());
  const size_t deletedStart = static_cast<size_t>(FDeletedEvents->GetCount());
  // The checks above cover only the outer keys. An item that is not an object, a transaction's own
  // "lines" of another kind or a failed conversion shows up only during staging, hence the
  // clean-up in the catch.
  try {
    // The pointer is tested in the loop condition, so a missing array is treated as an empty one;
    // the loops below do the same.
    for (size_t t = 0; transactions && t < transactions->Length(); ++t) {
      const TFarmIQJSON& transaction = ObjectItem(*transactions, t);
      const TFarmIQJSON* lines = ArrayOrNone(transaction, "lines");
      const std::string type = transaction.Text("TransactionType");
      // Births alone go to the offspring groups; every other type, known or not, goes to the adult
      // ones.
      TImportMobList& list = type == "AnimalBirth" ? FImportMobs->GetOffspring() : FImportMobs->GetAdult();
      for (size_t l = 0; lines && l < lines->Length(); ++l) {
        const TFarmIQJSON& line = ObjectItem(*lines, l);
        TImportMob* group = GroupOfLine(list, line);
        // Each line makes its own event and repeats the transaction's fields: a transaction of 3
        // lines gives 3 events with the same id, possibly in different groups.
        TImportEvent* event = group->GetEvents().Add();
        event->SetOtherName(Received(transaction.Text("OtherPartyDisplayName")));
        event->SetOtherID(Received(transaction.Text("OtherPartyIdentifier")));
        event->SetIsWorks(EqualsTrueAnyCase(transaction.Text("otherPartyIsProcessingPlant")));
        event->SetEventID(Received(transaction.Text("TransactionId")));
        event->SetEventTypeAsString(type);
        event->SetEventDateAsString(transaction.Text("dateOfTransaction"));
        event->SetMeanWeight(line.Text("MeanWeight"));
        event->SetPaddock(Received(line.Text("Paddock")));
        event->SetQuantityAsString(line.Text("Quantity"));
        event->SetGrazeEvent(transaction.Text("offFarmEvent") == "true");
        event->SetGrazeFarm(Received(transaction.Text("grazierLocation")));
        // Tests the kind that the type text set above gave the event, so this has to stay after
        // SetEventTypeAsString.
        if (event->GetEventType() == ietGrazeOut || event->GetEventType() == ietGrazeIn)
          event->AppendComment(transaction.Text("OtherPartyDisplayName"));
      }
    }
    for (size_t l = 0; balanceLines && l < balanceLines->Length(); ++l) {
      const TFarmIQJSON& line = ObjectItem(*balanceLines, l);
      TImportMob* group = GroupOfLine(FImportMobs->GetAdult(), line);
      int32_t balance = 0;
      try {
        balance = value_text::ParseInteger(line.Text("Quantity"));
      } catch (const TConvertError&) {
        // An unreadable head count becomes 0 and the read goes on, because the conversion error is
        // caught here and not by ReadReply.
        balance = 0;
      }
      group->SetBalance(balance);
    }
    for (size_t c = 0; covers && c < covers->Length(); ++c) {
      const TFarmIQJSON& entry = ObjectItem(*covers, c);
      // Added before its values are read, so an unreadable entry still takes a place in the list,
      // with quantity 0 and date 0.
      TImportEvent* cover = FCovers->Add();
      try {
        const double mass = value_text::ParseNumber(entry.Text("cover"));
        // The bound lies below the 32-bit maximum of 2147483647, so the rounded value fits the
        // cast: 1850.6 becomes 1851. Infinity and NaN are refused first, and the throw leads to
        // the same zeroing as text that is no number.
        if (!std::isfinite(mass) || std::fabs(mass) > 2.0e9) throw TConvertError("cover");
        // The date is read into a scratch event outside the list, so the cover takes its mass and
        // date only when both could be read.
        TImportEvent read(nullptr);
        read.SetEventDateAsString(entry.Text("date"));
        cover->SetQuantity(static_cast<int32_t>(std::lround(mass)));
        cover->SetEventDate(read.GetEventDate());
      } catch (const TConvertError&) {
        cover->SetQuantity(0);
        cover->SetEventDate(0);
      }
    }
    for (size_t d = 0; deleted && d < deleted->Length(); ++d) {
      const TFarmIQJSON& entry = ObjectItem(*deleted, d);
      FDeletedEvents->Add()->SetEventID(Received(entry.Text("TransactionId")));
    }
  } catch (...) {
    // Covers and deleted ids added by this read go again; earlier reads' stay.
    while (static_cast<size_t>(FCovers->GetCount()) > coverStart) FCovers->CloseItem(FCovers->GetCount() - 1);
    while (static_cast<size_t>(FDeletedEvents->GetCount()) > deletedStart)
      FDeletedEvents->CloseItem(FDeletedEvents->GetCount() - 1);
    // Passed on so that ReadReply can clear the groups and set FError for shape and conversion
    // errors; other exceptions go on to its caller.
    throw;
  }
  return true;
}

std::string TImportData::GetArchiveFolder() const {
  // An empty result means that there is no folder to use, and ArchiveReply then keeps nothing.
  if (!FArchiveFolder.empty()) return FArchiveFolder;
  const std::string local = GetLocalAppFolder();
  return local.empty() ? std::string() : (std::filesystem::path(local) / "Import").string();
}

void TImportData::ArchiveReply(const std::string& AText) const {
  const std::string folder = GetArchiveFolder();
  if (folder.empty()) return;
  // Collects the file system's errors in place of exceptions. It is not looked at afterwards, so a
  // folder that cannot be made or a file that cannot be moved does not stop the import.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::remove(ArchiveName(folder, kArchiveOldest), error);
  // Runs from the oldest down, so each target name is already free: 09 moves to 10, then 08 to 09,
  // and at last 00 to 01. The other way round, the newest file would be carried up over all the
  // others. A number with no file is skipped.
  for (int k = kArchiveOldest; k > kArchiveNewest; --k)
    if (std::filesystem::exists(ArchiveName(folder, k - 1), error))
      std::filesystem::rename(ArchiveName(folder, k - 1), ArchiveName(folder, k), error);
  std::ofstream file(ArchiveName(folder, kArchiveNewest), std::ios::binary | std::ios::trunc);
  file << AText << '\n';
}
