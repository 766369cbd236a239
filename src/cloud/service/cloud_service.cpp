/*
 * Answers the cloud layer's HTTP requests on this computer from a farm store. Answer splits the
 * address, decides whether it belongs to this service, takes the mutex and passes the rest of the
 * path to AnswerAPI, which opens the store, checks the credentials and hands the path segments to
 * a TSession made for that one request. The session's handlers read the body through TBody, check
 * that the farm or model belongs to the account, call the store and build their XML with
 * TXMLReply. A handler gives up by calling Refuse, whose exception AnswerAPI turns into a status
 * reply.
 */
#include "cloud/service/cloud_service.h"

#include <pugixml.hpp>

#include <pwd.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <strings.h>

#include "cloud/cloud_text.h"
#include "cloud/service/cloud_store.h"
#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "common/persist/undo_date13.h"
#include "common/text/text_utils.h"

namespace {

// A request the service refuses: its status and reason.
struct TRefusal {
  int Status;
  std::string Reason;
};

// Leaves a handler from any depth, so helpers such as OwnFarm and Id can return plain values.
// TRefusal is no std::exception and is caught only in AnswerAPI, so call this only from code that
// runs inside that try block.
[[noreturn]] void Refuse(int AStatus, std::string AReason) { throw TRefusal{AStatus, std::move(AReason)}; }

THttpReply Reply(int AStatus, const std::string& AReason, std::string ABody = std::string(),
                 std::vector<std::string> AHeaders = {}) {
  THttpReply reply;
  reply.Completed = true;
  reply.StatusCode = AStatus;
  reply.StatusLine = "HTTP/1.1 " + std::to_string(AStatus) + " " + AReason;
  reply.HeaderLines = std::move(AHeaders);
  reply.Body = std::move(ABody);
  return reply;
}

// Fills only the error fields and sets neither Completed nor a status, so the caller sees a failed
// connection and not an HTTP answer.
THttpReply Unreachable(const std::string& AWhat) {
  THttpReply reply;
  reply.ErrorKind = "ESocketError";
  reply.ErrorMessage = AWhat + " cannot be reached from this computer's embedded cloud service.";
  return reply;
}

// Gives -1 for a character that is no hex digit, which keeps it apart from the digit 0.
int HexValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view AText) {
  std::string out;
  for (size_t i = 0; i < AText.size(); ++i) {
    // Both digits must lie within the text. "%41" gives 4 * 16 + 1 = 65, the letter A; a "%"
    // without two hex digits after it is kept as it stands. A "+" is not turned into a blank.
    if (AText[i] == '%' && i + 2 < AText.size()) {
      const int high = HexValue(AText[i + 1]);
      const int low = HexValue(AText[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += AText[i];
  }
  return out;
}

std::vector<std::string> Segments(const std::string& APath) {
  std::vector<std::string> segments;
  size_t start = 0;
  // The "<=" allows one more round when the path ends in a slash: start then equals the size and
  // an empty last segment is added, which the loop further down removes. An empty path likewise
  // ends as no segments at all.
  while (start <= APath.size()) {
    const size_t slash = APath.find('/', start);
    const size_t end = slash == std::string::npos ? APath.size() : slash;
    // Decoding comes after the cut, so an escaped slash stays inside its segment: "by-name/A%2FB"
    // gives the two segments "by-name" and "A/B". Decoding the whole path first would give three
    // and miss the route.
    segments.push_back(PercentDecoded(std::string_view(APath).substr(start, end - start)));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // "models/update-model/" ends in an empty segment: the same route as without it.
  while (!segments.empty() && segments.back().empty()) segments.pop_back();
  return segments;
}

// Text that is no 32-bit integer is refused with 400 before the handler runs, since Route calls
// this while it builds the handler's arguments. Zero and negative numbers pass; the lookups that
// follow have to deal with them.
int32_t Id(const std::string& AText) {
  int32_t value = 0;
  if (AText.empty() || !TryParseInt32(AText, value)) Refuse(400, "Bad Request");
  return value;
}

// HTTP header names ignore case, hence strcasecmp. The first match wins, and a missing header
// reads as empty.
std::string Header(const TCloudService::THeaders& AHeaders, const char* AName) {
  for (const auto& [name, value] : AHeaders)
    if (strcasecmp(name.c_str(), AName) == 0) return value;
  return std::string();
}

// Gathers 6 bits per character and puts out a byte as soon as 8 are there; bits counts those not
// yet used. For "MTI6" the values 12 and 19 make 787, and 787 >> 4 is 49, the digit 1; the 4 bits
// left over go into the next byte, and the whole text gives "12:". Characters outside the alphabet
// are skipped, and "=" ends the text. The buffer is unsigned, so used bits simply drop off its
// top.
std::string DecodeBase64(std::string_view AText) {
  std::string out;
  int bits = 0;
  uint32_t buffer = 0;
  for (char c : AText) {
    int value;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    else if (c >= '0' && c <= '9') value = c - '0' + 52;
    else if (c == '+') value = 62;
    else if (c == '/') value = 63;
    else if (c == '=') break;
    else continue;
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

std::string Now() {
  TUndoDate13 now(nullptr);
  now.SetToNow();
  return now.GetXMLString();
}

// The dates the client sends are XML date-times; anything else is stored as no date.
std::string DateOrEmpty(const std::string& AText) {
  TUndoDate13 date(nullptr);
  try {
    date.SetXMLString(AText);
  } catch (const std::exception&) {
    return std::string();
  }
  // A date that reads well but is zero also becomes the empty string, so the rest of the code has
  // just one form of "no date" to test for.
  return date.IsZero() ? std::string() : date.GetXMLString();
}

// The fields of an XML request body by element name (the local name: any prefix dropped).
class TBody {
public:
  // Refuses a missing body, one that does not parse and one whose root element is not ARoot, so a
  // handler that gets past the constructor knows it has the right kind of document. The fields
  // themselves are checked only when they are read.
  TBody(const std::optional<std::string>& ABody, const char* ARoot) {
    if (!ABody || !FDocument.load_buffer(ABody->data(), ABody->size())) Refuse(400, "Bad Request");
    FRoot = FDocument.document_element();
    if (LocalName(FRoot.name()) != ARoot) Refuse(400, "Bad Request");
  }
  // Tells an absent element from an empty one, which Text cannot. UpdateModel needs the difference
  // to leave fields alone that the client did not send.
  bool Has(std::string_view AName) const { return static_cast<bool>(Find(AName)); }
  std::string Text(std::string_view AName) const {
    const pugi::xml_node node = Find(AName);
    return node ? node.text().get() : std::string();
  }
  // A missing or blank element counts as 0, while text that is no integer is refused with 400. A
  // handler that must have a value has to test for 0 itself or let a lookup fail.
  int32_t Int(std::string_view AName) const {
    int32_t value = 0;
    const std::string text = TrimBlanks(Text(AName));
    if (!text.empty() && !TryParseInt32(text, value)) Refuse(400, "Bad Request");
    return value;
  }
  double Number(std::string_view AName) const {
    double value = 0;
    const std::string text = TrimBlanks(Text(AName));
    if (!text.empty() && !TryParseNumber(text, value)) Refuse(400, "Bad Request");
    return value;
  }
  bool Bool(std::string_view AName) const {
    // Accepts the XML Schema forms true, false, 1 and 0 in either case of letters, and takes a
    // missing or blank element as false. Refuse is marked noreturn, so no return follows it at the
    // end.
    std::string text = TrimBlanks(Text(AName));
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1") return true;
    if (text.empty() || text == "false" || text == "0") return false;
    Refuse(400, "Bad Request");
  }

private:
  static std::string_view LocalName(std::string_view AName) {
    const size_t colon = AName.find(':');
    return colon == std::string_view::npos ? AName : AName.substr(colon + 1);
  }
  // Looks at the root's direct children only and returns the first of that name. The null node
  // returned when there is none tests as false, which Has and Text rely on.
  pugi::xml_node Find(std::string_view AName) const {
    for (pugi::xml_node child : FRoot.children())
      if (child.type() == pugi::node_element && LocalName(child.name()) == AName) return child;
    return pugi::xml_node();
  }

  pugi::xml_document FDocument;
  // A handle into FDocument's tree, valid only as long as FDocument lives.
  pugi::xml_node FRoot;
};

// Ends inside the open xmlns attribute: Document adds the namespace and the closing quote.
constexpr const char* kNamespaces = " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"";

// A reply document in the service's data contract, its children in the order added.
class TXMLReply {
public:
  explicit TXMLReply(std::string ARoot) : FRoot(std::move(ARoot)) {}
  // Escapes the text, so names typed by a user belong here and not in Value. Empty text is written
  // as a nil element.
  TXMLReply& Text(const char* AName, const std::string& AText) {
    if (AText.empty()) return Nil(AName);
    FChildren += std::string("<") + AName + ">" + EscapeXML(AText) + "</" + AName + ">";
    return *this;
  }
  // Writes AValue as it stands, without escaping. It is meant for numbers, booleans and dates,
  // which hold no markup characters.
  TXMLReply& Value(const char* AName, const std::string& AValue) {
    FChildren += std::string("<") + AName + ">" + AValue + "</" + AName + ">";
    return *this;
  }
  TXMLReply& Date(const char* AName, const std::string& ADate) {
    return ADate.empty() ? Nil(AName) : Value(AName, ADate);
  }
  TXMLReply& Nil(const char* AName) {
    FChildren += std::string("<") + AName + " i:nil=\"true\"/>";
    return *this;
  }
  // Takes finished markup, such as the Inner text of other replies, and must not be given plain
  // text.
  TXMLReply& Element(const std::string& AElement) {
    FChildren += AElement;
    return *this;
  }
  // For elements nested in another reply. It declares no namespaces, so the i:nil attributes
  // inside it depend on the root that Document writes around them.
  std::string Inner() const { return "<" + FRoot + ">" + FChildren + "</" + FRoot + ">"; }
  std::string Document() const {
    return "<" + FRoot + kNamespaces + kDataContractNamespace + "\">" + FChildren + "</" + FRoot + ">";
  }

private:
  std::string FRoot;
  std::string FChildren;
};

std::string Bool(bool AValue) { return AValue ? "true" : "false"; }

// Without a persist object the result is empty. NamesService takes an empty CloudHost as this
// service, and StartsWith never matches an empty prefix, so an unset banner address catches no
// request.
std::string SettingOf(const char* AKey) {
  TTovrelPersist* persist = FindPersist();
  return persist ? persist->GetAsString(AKey) : std::string();
}

bool StartsWith(const std::string& AText, const std::string& APrefix) {
  return !APrefix.empty() && AText.compare(0, APrefix.size(), APrefix) == 0;
}

// Serves one account's requests over the store.
class TSession {
public:
  TSession(TCloudStore& AStore, int32_t AUser, const std::string& APriceFileSource)
      : FStore(AStore), FUser(AUser), FPriceFileSource(APriceFileSource) {}

  // Reads S[0] unchecked, so S must hold at least one segment; AnswerAPI answers an empty path
  // itself. A known first segment with another method or number of segments falls through to the
  // 404 at the end, except for farmiq and datalinker, which answer whatever follows them. Segment
  // names must match in case.
  THttpReply Route(const std::string& AMethod, const std::vector<std::string>& S, const std::string& AQuery,
                   const std::optional<std::string>& ABody) {
    const size_t n = S.size();
    const std::string& top = S[0];
    if (top == "farms") {
      // "farms/for-user/is-dairy/1" asks for the dairy farms and "/0" for the others. Inactive
      // ones are added only when the query holds this exact text, capitals included.
      if (n == 4 && AMethod == "GET" && S[1] == "for-user" && S[2] == "is-dairy")
        return Listing(Id(S[3]) != 0, AQuery.find("IncludeInActive=true") != std::string::npos);
      if (n == 1 && AMethod == "POST") return CreateFarm(ABody);
      if (n == 1 && AMethod == "PUT") return RenameFarm(ABody);
      if (n == 2 && AMethod == "DELETE") return DeactivateFarm(Id(S[1]));
      if (n == 3 && AMethod == "GET" && S[1] == "by-name") return FarmsByName(S[2]);
      if (n == 4 && AMethod == "POST" && S[1] == "log") return LogActivity(Id(S[2]), Id(S[3]));
    } else if (top == "users") {
      if (n == 1 && AMethod == "GET") return UserReply();
      // The company name goes out as the bare body, with no XML around it. An account the store
      // does not find gives an empty one.
      if (n == 2 && AMethod == "GET" && S[1] == "companyname")
        return Reply(200, "OK", FStore.User(FUser).value_or(TCloudStore::TUser()).Company);
    } else if (top == "models") {
      if (n == 3 && AMethod == "POST" && S[1] == "create-model") return CreateModel(Id(S[2]), ABody);
      if (n == 2 && AMethod == "POST" && S[1] == "update-model") return UpdateModel(ABody);
      if (n == 3 && AMethod == "POST" && S[1] == "delete-model") return DeleteModel(Id(S[2]));
    } else if (top == "files") {
      if (n == 2 && AMethod == "GET") return Download(Id(S[1]));
      if (n == 3 && AMethod == "POST" && S[1] == "create-file") return CreateFile(Id(S[2]), ABody);
      if (n == 3 && AMethod == "POST" && S[1] == "update-file") return UpdateFile(Id(S[2]), ABody);
      if (n == 3 && AMethod == "GET" && S[1] == "updated-time") return PriceDate(Id(S[2]));
      if (n == 3 && AMethod == "GET" && S[1] == "binary-stream") return PriceContent(Id(S[2]));
    } else if (top == "paddocks") {
      // Relayed from the farm's mapping services, which this computer has none of: no paddocks, no covers.
      if (n >= 3 && AMethod == "GET" && S[1] == "paddocks") return Reply(200, "OK", TXMLReply("ArrayOfPaddock").Document());
      if (n >= 3 && AMethod == "GET" && S[1] == "observations")
        return Reply(200, "OK", TXMLReply("ArrayOfObservation").Document());
    } else if (top == "updates") {
      // The program that runs is the one installed: no newer one is offered.
      if (n == 4 && AMethod == "GET" && S[1] == "status") return Reply(200, "OK", "0");
    } else if (top == "help") {
      // The Help folder that ships with the program is the current help: no newer module, nothing to download.
      if (n == 3 && AMethod == "GET" && S[1] == "version") return Reply(200, "OK", "0");
      if (n >= 3 && AMethod == "GET" && S[1] == "search")
        return Reply(200, "OK", TXMLReply("ArrayOfHelpSearchResult").Document());
    } else if (top == "farmiq") {
      return Unreachable("The FarmIQ service");
    } else if (top == "datalinker") {
      return Unreachable("The DataLinker service");
    }
    Refuse(404, "Not Found");
  }

private:
  // Answers 404 both for a farm that does not exist and for one of another account, so the reply
  // does not tell which ids are in use. Some handlers ignore the result and call this for the
  // check alone.
  TCloudStore::TFarm OwnFarm(int32_t AID) {
    const auto farm = FStore.Farm(AID);
    if (!farm || farm->Owner != FUser) Refuse(404, "Not Found");
    return *farm;
  }
  // A model has no owner of its own here: it belongs to whoever owns its farm, and OwnFarm refuses
  // for the rest.
  TCloudStore::TModel OwnModel(int32_t AID) {
    const auto model = FStore.Model(AID);
    if (!model) Refuse(404, "Not Found");
    OwnFarm(model->Farm);
    return *model;
  }
  std::string NameOf(int32_t AUser) {
    const auto user = FStore.User(AUser);
    return user ? user->FullName : std::string();
  }

  THttpReply Listing(bool AIsDairy, bool AIncludeInactive) {
    const std::string userName = NameOf(FUser);
    std::string farms;
    for (const TCloudStore::TFarm& farm : FStore.FarmsOf(FUser, AIsDairy)) {
      if (!farm.Active && !AIncludeInactive) continue;
      std::string models;
      for (const TCloudStore::TModel& model : FStore.ModelsOf(farm.ID)) {
        // TXMLReply writes children in the order of the calls. These run alphabetically, the
        // default member order of data contracts, so a new element should go in at its
        // alphabetical place. For a model that is not locked the three CheckedOut fields are nil,
        // nil and 0, whatever lock data its record still holds. A model without a modified date
        // shows the account's own name as the one who modified it.
        TXMLReply item("Model");
        item.Date("CheckedOutDate", model.Locked ? model.LockDate : std::string())
            .Text("CheckedOutName", model.Locked ? NameOf(model.LockUser) : std::string())
            .Value("CheckedOutUser", std::to_string(model.Locked ? model.LockUser : 0))
            .Text("FolderName", model.Folder)
            .Value("IsMonitoring", Bool(model.IsMonitoring))
            .Value("Locked", Bool(model.Locked))
            .Value("ModelID", std::to_string(model.ID))
            .Text("ModelName", model.Name)
            .Date("ModifiedDate", model.ModifiedDate)
            .Text("ModifiedName", model.ModifiedDate.empty() ? userName : NameOf(model.ModifiedUser))
            .Value("MonthCode", std::to_string(model.MonthCode))
            .Value("StatusId", std::to_string(model.Status));
        models += item.Inner();
      }
      TXMLReply item("Farm");
      item.Value("Active", Bool(farm.Active))
          .Value("CreatedBy", std::to_string(farm.CreatedBy))
          .Date("CreatedOn", farm.CreatedOn)
          .Value("EstArea", FormatGeneral(farm.EstArea))
          .Value("FarmID", std::to_string(farm.ID))
          .Text("FarmName", farm.Name)
          .Text("GSTNumber", farm.GSTNumber)
          .Value("IsReal", Bool(farm.IsReal))
          .Value("IsTarnwick", "false")
          .Element("<Models>" + models + "</Models>")
          .Value("PriceFileCode", std::to_string(farm.PriceFileCode))
          .Value("RegionID", std::to_string(farm.RegionID))
          // The account that made a farm is its consultant: the role the cloud layer gives a farm it has just
          // made, so the listing does not change it. Alone on this computer the user is both parties of a
          // monitoring model, and only a consultant can review a month and start the next.
          .Value("RoleID", "2")
          .Value("SubscriptionID", "0")
          .Text("UserName", userName);
      farms += item.Inner();
    }
    return Reply(200, "OK", TXMLReply("ArrayOfFarm").Element(farms).Document(), {"Content-Type: text/xml"});
  }

  THttpReply UserReply() {
    // An account the store does not find gives a default user, so the reply still has its usual
    // form.
    const auto user = FStore.User(FUser).value_or(TCloudStore::TUser());
    return Reply(200, "OK",
                 TXMLReply("User")
                     .Text("FullName", user.FullName)
                     .Text("UserName", user.Login)
                     .Value("UserID", std::to_string(user.ID))
                     .Document(),
                 {"Content-Type: text/xml"});
  }

  THttpReply CreateFarm(const std::optional<std::string>& ABody) {
    const TBody body(ABody, "Farm");
    TCloudStore::TFarm farm;
    // Owner and creator come from the signed-in account, never from the body, so a client cannot
    // make a farm for someone else.
    farm.Owner = FUser;
    farm.Name = TrimBlanks(body.Text("FarmName"));
    if (farm.Name.empty()) Refuse(400, "Bad Request");
    farm.IsDairy = body.Bool("IsDairy");
    farm.IsReal = body.Bool("IsReal");
    farm.EstArea = body.Number("EstArea");
    farm.GSTNumber = body.Text("GSTNumber");
    farm.RegionID = body.Int("RegionID");
    farm.CreatedOn = Now();
    farm.CreatedBy = FUser;
    const int32_t id = FStore.AddFarm(farm);
    // The reply has no body: the new farm's id is only in the Location header, after the last
    // slash. CreateModel and CreateFile give theirs after "id=" instead.
    return Reply(201, "Created", std::string(), {"Location: /api/farms/" + std::to_string(id)});
  }

  THttpReply RenameFarm(const std::optional<std::string>& ABody) {
    const TBody body(ABody, "Farm");
    // The route is plain "farms", so the id has to come from the body. A missing FarmID reads as 0
    // and goes through the same ownership check.
    const TCloudStore::TFarm farm = OwnFarm(body.Int("FarmID"));
    const std::string name = TrimBlanks(body.Text("FarmName"));
    if (name.empty()) Refuse(400, "Bad Request");
    FStore.RenameFarm(farm.ID, name);
    return Reply(200, "OK");
  }

  THttpReply DeactivateFarm(int32_t AID) {
    OwnFarm(AID);
    FStore.DeactivateFarm(AID);
    return Reply(200, "OK");
  }

  THttpReply FarmsByName(const std::string& AName) {
    // Both names pass through LettersAndDigitsOnly and are then compared without regard to case,
    // so "HILL1" finds "hill1". The loop tests neither the dairy kind nor whether the farm is
    // active, unlike Listing, so every farm AllFarmsOf returns can match.
    const std::string wanted = LettersAndDigitsOnly(AName);
    std::string found;
    for (const TCloudStore::TFarm& farm : FStore.AllFarmsOf(FUser)) {
      if (strcasecmp(LettersAndDigitsOnly(farm.Name).c_str(), wanted.c_str()) != 0) continue;
      found += TXMLReply("Farm").Value("FarmID", std::to_string(farm.ID)).Text("FarmName", farm.Name).Inner();
    }
    return Reply(200, "OK", TXMLReply("ArrayOfFarm").Element(found).Document(), {"Content-Type: text/xml"});
  }

  THttpReply LogActivity(int32_t ADBCode, int32_t AModel) {
    // The ownership check comes before the counter is stored. ADBCode is then split: 12005 gives
    // the code 5 (12005 % 1000) and the count 12 (12005 / 1000).
    OwnModel(AModel);
    // The counter is sent as count × 1000 + the view's or command's code.
    FStore.AddActivity(ADBCode % 1000, ADBCode / 1000, AModel, FUser, Now());
    return Reply(200, "OK");
  }

  THttpReply CreateModel(int32_t AFarm, const std::optional<std::string>& ABody) {
    OwnFarm(AFarm);
    const TBody body(ABody, "Model");
    TCloudStore::TModel model;
    model.Farm = AFarm;
    model.Name = body.Text("ModelName");
    // A blank name is refused, but the name is stored as sent, with any outer blanks. CreateFarm
    // stores the trimmed text.
    if (TrimBlanks(model.Name).empty()) Refuse(400, "Bad Request");
    model.IsMonitoring = body.Bool("IsMonitoring");
    model.Folder = body.Text("FolderName");
    const int32_t id = FStore.AddModel(model);
    return Reply(201, "Created", std::string(), {"Location: /api/models?id=" + std::to_string(id)});
  }

  THttpReply UpdateModel(const std::optional<std::string>& ABody) {
    const TBody body(ABody, "Model");
    // Works on a copy of the record and writes it back in a single call at the end, so a refusal
    // on the way leaves the stored model unchanged.
    TCloudStore::TModel model = OwnModel(body.Int("ModelID"));
    const bool locked = body.Bool("Locked");
    // An unlocked model has holder 0, whatever CheckedOutUser says. Suppose account 1 updates a
    // model that account 2 has locked: sending Locked false, or holder 1, gives 409, while sending
    // the lock back unchanged with holder 2 passes, so account 1 can still change the name or
    // folder.
    const int32_t holder = locked ? body.Int("CheckedOutUser") : 0;
    // A lock another account holds is kept until that account lets it go.
    if (model.Locked && model.LockUser != FUser && (!locked || holder != model.LockUser))
      Refuse(409, "Conflict");
    // A new lock can be taken only in the caller's own name; the one other holder accepted is the
    // one already in the record.
    if (locked && holder != FUser && holder != model.LockUser) Refuse(409, "Conflict");
    // Elements missing from the body keep their stored values. A blank ModelName is ignored too,
    // while an empty FolderName that is present clears the folder.
    if (body.Has("ModelName") && !TrimBlanks(body.Text("ModelName")).empty()) model.Name = body.Text("ModelName");
    if (body.Has("FolderName")) model.Folder = body.Text("FolderName");
    if (body.Has("IsMonitoring")) model.IsMonitoring = body.Bool("IsMonitoring");
    // The lock date is taken only when the lock is new or passes to another holder. Sending the
    // same lock again keeps the date on which it began.
    if (locked && !(model.Locked && model.LockUser == holder)) model.LockDate = DateOrEmpty(body.Text("CheckedOutDate"));
    if (!locked) model.LockDate.clear();
    model.Locked = locked;
    model.LockUser = holder;
    FStore.UpdateModel(model);
    return Reply(200, "OK");
  }

  THttpReply DeleteModel(int32_t AID) {
    OwnModel(AID);
    FStore.DeleteModel(AID);
    return Reply(200, "OK");
  }

  THttpReply Download(int32_t AModel) {
    OwnModel(AModel);
    // CurrentContent gives nothing when the model has no content to send, which is answered with
    // 404 and not with an empty file.
    auto content = FStore.CurrentContent(AModel);
    if (!content) Refuse(404, "Not Found");
    return Reply(200, "OK", std::move(*content), {"Content-Type: application/octet-stream"});
  }

  // Records a file version without its content. The client then sends the bytes to update-file
  // under the id given in Location. The modifying user is the signed-in account, and a date that
  // does not read is stored as none.
  THttpReply CreateFile(int32_t AModel, const std::optional<std::string>& ABody) {
    OwnModel(AModel);
    const TBody body(ABody, "File");
    TCloudStore::TFileRecord file;
    file.Model = AModel;
    file.ModifiedDate = DateOrEmpty(body.Text("ModifiedDate"));
    file.ModifiedUser = FUser;
    file.MonthCode = body.Int("MonthCode");
    file.Status = body.Int("Status");
    file.SerialNumber = body.Text("SerialNumber");
    file.FarmLastUpdatedAt = DateOrEmpty(body.Text("FarmLastUpdatedAt"));
    const int32_t id = FStore.AddFile(file);
    return Reply(201, "Created", std::string(), {"Location: /api/files?id=" + std::to_string(id)});
  }

  THttpReply UpdateFile(int32_t AFile, const std::optional<std::string>& ABody) {
    const auto file = FStore.File(AFile);
    if (!file) Refuse(404, "Not Found");
    // A file is reached through its model, so the same ownership check covers it. An empty body is
    // refused after that, so existing content is not replaced by nothing.
    OwnModel(file->Model);
    if (!ABody || ABody->empty()) Refuse(400, "Bad Request");
    FStore.SetFileContent(AFile, *ABody, Now());
    return Reply(200, "OK");
  }

  // A price file the store lacks is made from the source file, once: from then on the store's copy, with its date,
  // is the price file of that code.
  void EnsurePriceFile(int32_t ACode) {
    // An empty PriceFileDate means that the store has no price file of this code. Dropping that
    // test would replace the stored copy and its date at each request.
    if (ACode <= 0 || FPriceFileSource.empty() || !FStore.PriceFileDate(ACode).empty()) return;
    std::ifstream source(FPriceFileSource, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // A source that cannot be opened reads as empty content. Nothing is stored then, and the next
    // request tries again.
    if (!source.bad() && !content.empty()) FStore.SetPriceFile(ACode, Now(), content);
  }

  THttpReply PriceDate(int32_t ACode) {
    EnsurePriceFile(ACode);
    // With no price file to be had the answer is still 200, with UpdatedDate nil. Only
    // PriceContent answers 404.
    const std::string date = FStore.PriceFileDate(ACode);
    return Reply(200, "OK", TXMLReply("PriceFile").Date("UpdatedDate", date).Document(), {"Content-Type: text/xml"});
  }

  THttpReply PriceContent(int32_t ACode) {
    EnsurePriceFile(ACode);
    auto content = FStore.PriceFileContent(ACode);
    if (!content) Refuse(404, "Not Found");
    return Reply(200, "OK", std::move(*content), {"Content-Type: application/octet-stream"});
  }

  TCloudStore& FStore;
  int32_t FUser;
  // A reference to the service's own string, as FStore is to its store: a session must not outlive
  // the request it was made for.
  const std::string& FPriceFileSource;
};

}  // namespace

bool SplitServiceURL(const std::string& AURL, std::string& AHost, std::string& APathAndQuery) {
  const size_t scheme = AURL.find("://");
  if (scheme == std::string::npos) return false;
  const std::string protocol = AURL.substr(0, scheme);
  if (strcasecmp(protocol.c_str(), "https") != 0 && strcasecmp(protocol.c_str(), "http") != 0) return false;
  const size_t hostStart = scheme + 3;
  const size_t pathStart = AURL.find_first_of("/?#", hostStart);
  std::string authority = AURL.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  // The part up to the last "@" goes before the port is cut off, because it may hold a colon
  // itself. In the other order a user name would be taken for the host.
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (const size_t colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
  for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  AHost = authority;
  // An address that ends after the host gets the path "/". When a "?" follows the host directly,
  // the result begins with that "?" and has no slash.
  APathAndQuery = pathStart == std::string::npos ? std::string("/") : AURL.substr(pathStart);
  return true;
}

TCloudService::TCloudService(std::string AStorePath) : FStorePath(std::move(AStorePath)) {}

TCloudService::~TCloudService() = default;

bool TCloudService::NamesService(const std::string& AHost) {
  // The CloudHost setting may carry blanks or capitals, so it is trimmed and lowered before the
  // comparison. SplitServiceURL has already lowered a host taken from an address.
  std::string host = TrimBlanks(AHost);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host.empty() || host == kEmbeddedCloudHost;
}

std::string TCloudService::LocalLogin() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The strings of the passwd entry lie in buffer, so the name is copied into the returned
  // std::string before buffer goes. Without a usable entry the USER variable serves, then a fixed
  // name, so the result is never empty.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return found->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "user";
}

// Takes no lock itself. IssueToken, TokenValid and Answer hold FMutex before the store is reached,
// and a std::mutex must not be locked twice by one thread.
TCloudStore& TCloudService::Store() {
  if (!FStore) FStore = std::make_unique<TCloudStore>(FStorePath);
  return *FStore;
}

std::pair<int32_t, std::string> TCloudService::IssueToken(const std::string& ALogin) {
  std::lock_guard lock(FMutex);
  unsigned char random[32];
  // The random bytes are drawn before the store is touched, so a failure here adds neither an
  // account nor a token.
  if (RAND_bytes(random, sizeof random) != 1)
    throw TCloudStoreError("The embedded cloud service could not draw a sign-in token: the system gave no random bytes.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // Two hex digits per byte make 64 characters: the byte 58 gives 3 (58 >> 4) and a (58 & 15).
  for (unsigned char byte : random) {
    token += kHex[byte >> 4];
    token += kHex[byte & 15];
  }
  TCloudStore& store = Store();
  const int32_t user = store.UserForLogin(ALogin);
  store.AddToken(user, token);
  return {user, token};
}

bool TCloudService::TokenValid(int32_t AUserID, const std::string& AToken) {
  std::lock_guard lock(FMutex);
  try {
    return Store().TokenValid(AUserID, AToken);
  } catch (const TCloudStoreError&) {
    // A store that cannot be used counts as "not valid" here, while IssueToken lets the same error
    // through to its caller.
    return false;
  }
}

std::optional<THttpReply> TCloudService::Answer(const std::string& AMethod, const std::string& AURL,
                                                const THeaders& AHeaders, const std::optional<std::string>& ABody) {
  std::string host, path;
  // No http or https address, so it cannot be this service's: nullopt lets the caller send it on.
  if (!SplitServiceURL(AURL, host, path)) return std::nullopt;
  const bool served = NamesService(SettingOf("CloudHost"));
  if (!NamesService(host)) {
    // The news banner's service: the program's own has no banner to show.
    if (!served) return std::nullopt;
    // Reached only when CloudHost names this service. An address that begins with one of these
    // settings is answered here, with an empty 200 for the latest banner and 404 for the rest;
    // another address goes back to the caller.
    for (const char* key : {"BannerProdURL", "BannerTestURL"}) {
      const std::string endpoint = SettingOf(key);
      if (!StartsWith(AURL, endpoint)) continue;
      if (path.find("/banners/latest") != std::string::npos) return Reply(200, "OK");
      return Reply(404, "Not Found");
    }
    return std::nullopt;
  }
  std::string query;
  if (const size_t mark = path.find('?'); mark != std::string::npos) {
    query = path.substr(mark + 1);
    path.erase(mark);
  }
  if (const size_t hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  // The three roots lead to the same store, and AnswerAPI is not told which one matched. Each ends
  // in a slash, so "/cloud/test/api/farms/7" leaves "farms/7" without an empty first segment.
  static constexpr const char* kRoots[] = {"/cloud/production/api/", "/cloud/staging/api/", "/cloud/test/api/"};
  for (const char* root : kRoots) {
    if (path.compare(0, std::char_traits<char>::length(root), root) != 0) continue;
    std::lock_guard lock(FMutex);
    return AnswerAPI(AMethod, path.substr(std::char_traits<char>::length(root)), query, AHeaders, ABody);
  }
  return Reply(404, "Not Found");
}

// Runs with FMutex held by Answer. It therefore asks the store itself about the token:
// TCloudService::TokenValid would lock the mutex again.
THttpReply TCloudService::AnswerAPI(const std::string& AMethod, const std::string& APath, const std::string& AQuery,
                                    const THeaders& AHeaders, const std::optional<std::string>& ABody) {
  const std::vector<std::string> segments = Segments(APath);
  if (segments.empty()) return Reply(404, "Not Found");
  try {
    // Opening the store lies inside the try block, so a failure to open it becomes a 503 reply
    // instead of an exception in the caller.
    TCloudStore& store = Store();
    const std::string authorisation = TrimBlanks(Header(AHeaders, "Authorization"));
    if (strncasecmp(authorisation.c_str(), "Basic ", 6) != 0) return Reply(401, "Unauthorized");
    // The match above guarantees at least 6 characters, so substr cannot throw. The decoded text
    // has the form "user id:token" and is split at its first colon.
    const std::string credentials = DecodeBase64(authorisation.substr(6));
    const size_t colon = credentials.find(':');
    int32_t user = 0;
    // The order matters: the colon must be found before the text is cut, and the store is asked
    // only for a positive id that parsed in full. Each failure gives the same 401.
    if (colon == std::string::npos || !TryParseInt32(credentials.substr(0, colon), user) || user <= 0 ||
        !store.TokenValid(user, credentials.substr(colon + 1)))
      return Reply(401, "Unauthorized");
    TSession session(store, user, FPriceFileSource);
    return session.Route(AMethod, segments, AQuery, ABody);
  } catch (const TRefusal& refusal) {
    return Reply(refusal.Status, refusal.Reason);
  } catch (const TCloudStoreError& error) {
    // A store that could not be opened is tried again at the next request (Store keeps none).
    return Reply(503, error.what());
  }
}
