/*
 * Holds the survey's answers and exchanges them with the feedback service. Loaded tags are split
 * into two lists, and the score picks which list the caption, the custom check and the uploaded
 * ids refer to, so changing the score switches between them. The three public requests all go
 * through Send, which selects the endpoint, lends it to the connection and turns failures into
 * false.
 */
#include "app/survey/nps_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/online/survey_connect.h"
#include "common/app/app_log.h"
#include "common/app/cloud_status.h"
#include "common/app/feedback_service.h"
#include "common/app/tovrel_persist.h"
#include "common/comma_text.h"
#include "platform/cursor/busy_cursor.h"

namespace {

const char* NPSRequestPath(TNPSRequest ARequest) {
  switch (ARequest) {
    case TNPSRequest::Tags:
      return "/nps/tags";
    case TNPSRequest::Responses:
      return "/nps/responses";
    case TNPSRequest::Deferrals:
      return "/nps/deferrals";
  }
  return "";
}

std::string FeedbackKey(TNPSRequest ARequest, bool ATest) {
  // The table must hold a production and test pair for each request, in enum order: Responses on
  // the test service is 1 * 2 + 1 = 3. The default serves only when there is no settings store; an
  // empty setting is returned as it is.
  const TFeedbackKey& key = kFeedbackKeys[static_cast<int>(ARequest) * 2 + (ATest ? 1 : 0)];
  if (TTovrelPersist* persist = FindPersist()) return persist->GetAsString(key.Setting);
  return key.Default;
}

// A JSON string value: quoted, control characters escaped, UTF-8 kept (a broken sequence becomes U+FFFD).
std::string NPSJSONText(const std::string& AText) {
  return nlohmann::json(AText).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NPSOffline() {
  const TCloudStatus* status = GetCloudStatus();
  // A missing status counts as offline.
  return !status || status->GetOffline();
}

}  // namespace

TNPSEndpoint NPSEndpoint(int ATargetDB, TNPSRequest ARequest) {
  const std::string path = NPSRequestPath(ARequest);
  if (ATargetDB == 3) return {kFeedbackLocalURL + path, ""};
  if (ATargetDB == 2) return {kFeedbackTestURL + path, FeedbackKey(ARequest, true)};
  // Every target other than 2 and 3 ends here, so an unexpected value reaches the production
  // service.
  return {kFeedbackProductionURL + path, FeedbackKey(ARequest, false)};
}

TNPSData::TNPSData(std::string AVersion) : FVersion(std::move(AVersion)) {}

void TNPSData::SetCommentLines(const std::vector<std::string>& ALines) {
  std::string text = ALines.empty() ? std::string() : JoinCommaText(ALines);
  // Runs after the join so that the quotes added by it go too: the lines "too slow" and "ok"
  // become too slow,ok. Slashes vanish without a replacement, so "and/or" becomes "andor".
  std::erase_if(text, [](char c) { return c == '"' || c == '/' || c == '\\'; });
  FComment = std::move(text);
}

std::string TNPSData::GetCaption() const {
  return GetHappy() ? "What features do you value the most?"
                    : "What was missing or disappointing in your experience with Tovrel?";
}

bool TNPSData::AnyCustom() const {
  // Only the list for the current score is searched; a custom tag selected in the other one does
  // not count.
  const TNPSTagList& list = SelList();
  for (int i = 0; i < list.Count(); ++i)
    if (list.GetTag(i).Custom && list.GetTag(i).Selected) return true;
  return false;
}

void TNPSData::Clear() {
  FPositive.Clear();
  FNegative.Clear();
}

bool TNPSData::ParseTags(const std::string& AReply) {
  Clear();
  // With exceptions turned off, malformed text gives a discarded value, which fails the array test
  // below.
  const nlohmann::json reply = nlohmann::json::parse(AReply, nullptr, false);
  if (!reply.is_array()) return false;
  for (const nlohmann::json& element : reply) {
    // A bad element stops the loop, and the count check after it then rejects the whole reply.
    if (!element.is_object()) break;
    const auto positive = element.find("IsPositive");
    const auto id = element.find("TagID");
    const auto caption = element.find("Tag");
    if (positive == element.end() || !positive->is_boolean() || id == element.end() ||
        !id->is_number_integer() || caption == element.end() || !caption->is_string())
      break;
    // Large unsigned values are refused before the conversion to a signed type, where they could
    // turn negative and pass the range test.
    if (id->is_number_unsigned() && id->get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) break;
    const int64_t value = id->is_number_unsigned() ? static_cast<int64_t>(id->get<uint64_t>()) : id->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) break;
    TNPSTag& tag = positive->get<bool>() ? FPositive.Add() : FNegative.Add();
    tag.ID = static_cast<int32_t>(value);
    tag.Caption = caption->get<std::string>();
  }
  // Compares before the custom tags are added, as they would upset the count. If the second of
  // three elements is bad, 1 differs from 3 and both lists are emptied. An empty array passes and
  // leaves just the custom tags.
  if (FPositive.Count() + FNegative.Count() != static_cast<int>(reply.size())) {
    Clear();
    return false;
  }
  FPositive.AddCustom();
  FNegative.AddCustom();
  return true;
}

// ABody chooses the method; when it is null, AReply must not be, because the GET writes through
// it.
bool TNPSData::Send(TNPSRequest ARequest, const std::string* ABody, std::string* AReply) {
  if (NPSOffline() || !FConnect) return false;
  const TBusyCursorGuard busy;
  // The address and the key are the connection's only for this request, whatever happens.
  struct TEndpointClear {
    TSurveyConnect& Connect;
    // Runs on every way out of Send, including after the catch block, since the guard is declared
    // before the try.
    ~TEndpointClear() {
      Connect.SetURLExt("");
      Connect.SetURLKey("");
    }
  } clear{*FConnect};
  try {
    FConnect->SetHandleRedirects(true);
    FConnect->SetContentTypes("text/xml", "text/xml");
    FConnect->Authenticate();
    const TNPSEndpoint endpoint = NPSEndpoint(FConnect->GetTargetDB(), ARequest);
    FConnect->SetURLExt(endpoint.URL);
    FConnect->SetURLKey(endpoint.Key);
    // Logs the address without its key.
    if (FLog) FLog->LogToFile((ABody ? "NPS POST " : "NPS GET ") + endpoint.URL);
    return ABody ? FConnect->Post1(*ABody) : FConnect->Get1(*AReply);
  } catch (const std::exception& e) {
    // Failures derived from std::exception become a message on the connection and a false result.
    FConnect->SetErrMessage(e.what());
    return false;
  }
}

bool TNPSData::LoadTagsFromServer() {
  // Tested before Clear, so going offline keeps the tags already loaded. Past this point a failed
  // request leaves both lists empty.
  if (NPSOffline()) return false;
  Clear();
  std::string reply;
  return Send(TNPSRequest::Tags, nullptr, &reply) && ParseTags(reply);
}

bool TNPSData::UploadResponseToServer() {
  const std::string body = ResponseJSONToUpload();
  return Send(TNPSRequest::Responses, &body, nullptr);
}

bool TNPSData::UploadDeferralToServer() {
  const std::string body = DeferralJSONToUpload();
  return Send(TNPSRequest::Deferrals, &body, nullptr);
}

std::string TNPSData::IdentityMembers() const {
  const TCloudStatus* status = GetCloudStatus();
  // User 0 stands in when no status is installed; Send refuses to post in that case.
  const int32_t user = status ? status->GetUserID() : 0;
  std::string members = " \"userId\": ";
  members += std::to_string(user);
  members += ", \"productId\": 0, \"version\": ";
  members += NPSJSONText(FVersion);
  return members;
}

std::string TNPSData::ResponseJSONToUpload() const {
  std::string tags;
  const TNPSTagList& list = SelList();
  for (int i = 0; i < list.Count(); ++i) {
    const TNPSTag& tag = list.GetTag(i);
    // The custom tag never appears among the ids, and the comment is sent whether or not it is
    // selected. Selected tags 4 and 7 give "tags": [4,7].
    if (!tag.Selected || tag.Custom) continue;
    if (!tags.empty()) tags += ",";
    tags += std::to_string(tag.ID);
  }
  std::string body = "{";
  body += IdentityMembers();
  body += ", \"score\": ";
  body += std::to_string(FScore);
  body += ", \"additionalComment\": ";
  body += NPSJSONText(FComment);
  body += ", \"tags\": [";
  body += tags;
  body += "]}";
  return body;
}

std::string TNPSData::DeferralJSONToUpload() const {
  std::string body = "{";
  body += IdentityMembers();
  body += "}";
  return body;
}
