/*
 * Fetches the farm listing and the user's name from the service and turns the XML replies into
 * records. The Load methods pass a path to Fetch, which signs in, sends the request through the
 * caller's connection and shows the error when it fails; the reply then goes to ReadListing or
 * ReadUser. The field helpers throw TStop for a value they cannot read, and the two readers catch
 * it, so one bad value ends the whole reading and not just its own farm or model.
 */
#include "cloud/cloud_record_list.h"

#include <pugixml.hpp>

#include <cctype>
#include <exception>
#include <stdexcept>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_text.h"
#include "common/number_format.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"
#include "platform/prompt/message_prompt.h"

namespace {

// Ends the reading: the records so far stay.
struct TStop {};

// A missing attribute reads as an empty string in pugixml, so an element without "i:nil" is not
// null. The comparison is exact: "True" or "1" does not count.
bool IsNil(const pugi::xml_node& ANode) { return std::string_view(ANode.attribute("i:nil").value()) == "true"; }

// True when the element has no text of its own, also when it holds only child elements. ReadFarm
// must therefore match "Models" before its null test, or the models would be skipped.
bool IsNull(const pugi::xml_node& ANode) { return ANode.text().empty(); }

std::string Text(const pugi::xml_node& ANode) {
  if (IsNull(ANode)) throw TStop();
  return ANode.text().get();
}

int32_t Int(const pugi::xml_node& ANode) {
  int32_t value = 0;
  if (!TryParseInt32(Text(ANode), value)) throw TStop();
  return value;
}

// Letter case is ignored, so "True" reads as true, but "1" or "yes" ends the reading. The cast to
// unsigned char is needed because std::tolower is undefined for negative values.
bool Bool(const pugi::xml_node& ANode) {
  std::string text = Text(ANode);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  throw TStop();
}

// The range is tested on the double, since converting one that a float cannot hold is undefined.
// 1e39 parses as a double but ends the reading here.
float Float(const pugi::xml_node& ANode) {
  double value = 0;
  if (!TryParseNumber(Text(ANode), value) || value > 3.4e38 || value < -3.4e38) throw TStop();
  return static_cast<float>(value);
}

// TStop is no std::exception, so one thrown by Text for a null date passes this handler unchanged,
// while a date that cannot be parsed is turned into TStop. Callers see the same end either way.
void Date(const pugi::xml_node& ANode, TUndoDate13& ADate) {
  try {
    ADate.SetXMLString(Text(ANode));
  } catch (const std::exception&) {
    throw TStop();
  }
}

// Element names not listed here are skipped, so new fields from the service do no harm. The null
// branch comes first and ends with continue, so Text, Int and the others never meet a null value
// in a model: an empty "ModelName" gives "?" and the reading goes on.
void ReadModel(const pugi::xml_node& AModel, TModelRecord& ARecord) {
  for (const pugi::xml_node& field : AModel.children()) {
    if (field.type() != pugi::node_element) continue;
    const std::string_view name = field.name();
    if (IsNil(field) || IsNull(field)) {
      if (name == "IsMonitoring") ARecord.Monitor = false;
      else if (name == "Locked") ARecord.Locked = false;
      else if (name == "ModelID") ARecord.ID = 0;
      else if (name == "StatusId") ARecord.StatusID = 0;
      else if (name == "MonthCode") ARecord.MonthCode = 0;
      else if (name == "CheckedOutUser") ARecord.LockID = 0;
      else if (name == "ModelName") ARecord.Name = "?";
      else if (name == "ModifiedName") ARecord.ModName = "Tovrel Helpdesk";
      else if (name == "ModifiedDate") ARecord.ModDate.SetToZero();
      else if (name == "CheckedOutDate") ARecord.LockDate.SetToZero();
      else if (name == "CheckedOutName") ARecord.SetLockName("");
      else if (name == "FolderName") ARecord.SetFolderName("");
      continue;
    }
    if (name == "IsMonitoring") ARecord.Monitor = Bool(field);
    else if (name == "ModelID") ARecord.ID = Int(field);
    else if (name == "ModelName") ARecord.Name = Text(field);
    else if (name == "ModifiedDate") Date(field, ARecord.ModDate);
    else if (name == "ModifiedName") ARecord.ModName = Text(field);
    else if (name == "StatusId") ARecord.StatusID = Int(field);
    else if (name == "MonthCode") ARecord.MonthCode = Int(field);
    else if (name == "CheckedOutDate") Date(field, ARecord.LockDate);
    else if (name == "CheckedOutName") ARecord.SetLockName(Text(field));
    else if (name == "CheckedOutUser") ARecord.LockID = Int(field);
    else if (name == "Locked") ARecord.Locked = Bool(field);
    else if (name == "FolderName") ARecord.SetFolderName(Text(field));
  }
}

void ReadFarm(const pugi::xml_node& AFarm, TFarmRecord& ARecord, std::string& AUserName) {
  for (const pugi::xml_node& field : AFarm.children()) {
    if (field.type() != pugi::node_element) continue;
    const std::string_view name = field.name();
    // Only "i:nil" is handled here, unlike in ReadModel. A nil "RoleID", "UserName" or "Models"
    // matches nothing in this branch and leaves the present value as it is.
    if (IsNil(field)) {
      if (name == "FarmName") ARecord.Name = "?";
      else if (name == "FarmID") ARecord.ID = 0;
      else if (name == "PriceFileCode") ARecord.PriceFileCode = 0;
      else if (name == "SubscriptionID") ARecord.Subscription = 0;
      else if (name == "EstArea") ARecord.EstArea = 0;
      else if (name == "RegionID") ARecord.RegionCode = 0;
      else if (name == "CreatedBy") ARecord.CreatedBy = 0;
      else if (name == "IsTarnwick") ARecord.IsTarnwick = false;
      else if (name == "Active") ARecord.Active = false;
      else if (name == "IsReal") ARecord.ISReal = false;
      else if (name == "GSTNumber") ARecord.GSTNumber.clear();
      else if (name == "CreatedOn") ARecord.CreatedOn.SetToZero();
      continue;
    }
    // From here to "SubscriptionID" an element without text throws: an empty "FarmID" ends the
    // listing with this farm as the last one. The order of the tests matters, because the null
    // test further down shields only the names after it.
    if (name == "FarmName") ARecord.Name = Text(field);
    else if (name == "FarmID") ARecord.ID = Int(field);
    else if (name == "IsTarnwick") ARecord.IsTarnwick = Bool(field);
    else if (name == "PriceFileCode") ARecord.PriceFileCode = Int(field);
    else if (name == "Active") ARecord.Active = Bool(field);
    else if (name == "RoleID") ARecord.UserRole = Int(field);
    else if (name == "UserName") AUserName = Text(field);
    else if (name == "SubscriptionID") ARecord.Subscription = Int(field);
    else if (name == "Models") {
      // The model is added before its fields are read, so one whose third field fails stays in the
      // farm with its first two.
      for (const pugi::xml_node& model : field.children())
        if (model.type() == pugi::node_element) ReadModel(model, ARecord.Add());
    } else if (IsNull(field)) continue;  // the fields below keep their value for a null one
    else if (name == "EstArea") ARecord.EstArea = Float(field);
    else if (name == "GSTNumber") ARecord.GSTNumber = Text(field);
    else if (name == "IsReal") ARecord.ISReal = Bool(field);
    else if (name == "RegionID") ARecord.RegionCode = Int(field);
    else if (name == "CreatedOn") Date(field, ARecord.CreatedOn);
    else if (name == "CreatedBy") ARecord.CreatedBy = Int(field);
  }
}

}  // namespace

void TCloudRecordList::ReadListing(std::string_view AText) {
  // Cleared before the tests, so an empty or malformed reply leaves no farms. UserName is not
  // cleared and keeps its last value until a farm's "UserName" replaces it.
  Clear();
  if (AText.empty()) return;
  pugi::xml_document document;
  if (!document.load_buffer(AText.data(), AText.size())) return;
  try {
    for (const pugi::xml_node& farm : document.document_element().children())
      if (farm.type() == pugi::node_element) ReadFarm(farm, Add(), UserName);
  } catch (const TStop&) {
  }
}

// Leaves the farms alone. UserName changes only when a "FullName" with text is found; a nil one is
// passed over and an empty one ends the reading, both keeping the old name.
void TCloudRecordList::ReadUser(std::string_view AText) {
  pugi::xml_document document;
  if (AText.empty() || !document.load_buffer(AText.data(), AText.size())) return;
  try {
    for (const pugi::xml_node& field : document.document_element().children())
      if (field.type() == pugi::node_element && !IsNil(field) && std::string_view(field.name()) == "FullName")
        UserName = Text(field);
  } catch (const TStop&) {
  }
}

bool TCloudRecordList::Fetch(const std::string& APath, std::string& AReply) {
  if (!Connect || Connect->Offline()) return false;
  TBusyCursorGuard busy;
  bool ok = false;
  try {
    THttpClientState& state = Connect->HTTP().State();
    state.FollowRedirects = true;
    state.AcceptType = "text/xml";
    state.ContentType = "text/xml";
    // Signing in stands inside the try block, so an exception from it is reported in the same way
    // as one from the request itself.
    Connect->Authenticate();
    Connect->URL = APath;
    ok = Connect->Get1(AReply);
  } catch (const std::exception& e) {
    Connect->ErrMessage = e.what();
    ok = false;
  }
  if (!ok) Connect->DisplayErrorMessage();
  return ok;
}

bool TCloudRecordList::LoadFromServer() {
  // Fetch makes the same test, but it is needed before Clear: offline, the farms of the last
  // listing stay, whereas a request that fails leaves the list empty.
  if (!Connect || Connect->Offline()) return false;
  Clear();
  std::string reply;
  if (!Fetch(std::string("farms/for-user/is-dairy/") + (FIsDairy ? "1" : "0") + "?IncludeInActive=true", reply))
    return false;
  ReadListing(reply);
  return true;
}

bool TCloudRecordList::LoadUserFromServer() {
  std::string reply;
  if (!Fetch("users", reply)) return false;
  ReadUser(reply);
  return true;
}

bool TCloudRecordList::TestCallSP() {
  std::string reply;
  const std::string path =
      "rudezi/sp/" + EscapeURLText("tvx.rudezisessionlog", false) + "/" + EscapeURLText("10,2,vic", false) + "/";
  if (!Fetch(path, reply)) return false;
  MessageOK(reply);
  return true;
}
