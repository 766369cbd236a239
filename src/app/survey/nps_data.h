#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/survey/nps_tag_list.h"
#include "common/app/version_info.h"

class TAppLog;
class TSurveyConnect;

// The survey's three requests.
enum class TNPSRequest { Tags, Responses, Deferrals };

// Where a request goes: the whole address and its access key (empty for the local development endpoint).
struct TNPSEndpoint {
  std::string URL;
  std::string Key;
};

// The address and key of ARequest for the connection's TargetDB: 0, 1 (and any value not named below) the production
// service, 2 the test service, 3 the local development endpoint on the loopback host, which takes no key. The keys are
// the settings of common/app/feedback_service.h (their defaults when no settings store is installed).
TNPSEndpoint NPSEndpoint(int ATargetDB, TNPSRequest ARequest);

// The survey's state: the reasons offered to a satisfied (Positive) and a dissatisfied (Negative) user, the score and
// comment given, and the service client that loads the reasons and sends the answer or a deferral. The connection is
// borrowed (set before any request); without one, or while the installed cloud status is offline or missing, no
// request is made and each answers false.
class TNPSData {
public:
  // AVersion: the program's version text, sent with every answer.
  explicit TNPSData(std::string AVersion = GetVersionString());

  TNPSTagList& Positive() { return FPositive; }
  TNPSTagList& Negative() { return FNegative; }
  // Positive when Happy, else Negative.
  TNPSTagList& SelList() { return GetHappy() ? FPositive : FNegative; }
  const TNPSTagList& SelList() const { return GetHappy() ? FPositive : FNegative; }

  void SetConnect(TSurveyConnect* AConnect) { FConnect = AConnect; }
  // Where each request's address goes (borrowed; none: nothing is logged).
  void SetLog(TAppLog* ALog) { FLog = ALog; }

  int GetScore() const { return FScore; }
  void SetScore(int AScore) { FScore = AScore; }
  const std::string& GetComment() const { return FComment; }
  void SetComment(std::string AComment) { FComment = std::move(AComment); }
  // The comment from the custom page's memo: its lines as comma text (a line holding blanks, commas or quotes
  // quoted), then every double quote, "/" and "\" dropped.
  void SetCommentLines(const std::vector<std::string>& ALines);

  // A score of 7 to 10.
  bool GetHappy() const { return FScore > 6; }
  // The tag page's question.
  std::string GetCaption() const;
  // The background of a selected tag, 0xBBGGRR: light green when happy, light red otherwise.
  uint32_t GetSelColor() const { return GetHappy() ? 0x80FF80 : 0x8C8CFF; }

  bool Any() const { return FPositive.Any() || FNegative.Any(); }
  // SelList holds a tag that is custom and selected.
  bool AnyCustom() const;
  void Clear();

  // Reads a tags reply into the lists: a JSON array of objects with the Boolean "IsPositive", the 32-bit integer
  // "TagID" and the string "Tag"; positive tags go to Positive, the others to Negative, in the reply's order, and each
  // list ends with the custom tag. False, with both lists empty, for any other reply.
  bool ParseTags(const std::string& AReply);

  // The requests: true when the service call succeeded (and, for the tags, the reply could be read).
  bool LoadTagsFromServer();
  bool UploadResponseToServer();
  bool UploadDeferralToServer();

  // The bodies, one line of JSON in UTF-8.
  std::string ResponseJSONToUpload() const;
  std::string DeferralJSONToUpload() const;

private:
  // The common steps of a request: the body is POSTed when given, else the reply GOT into AReply.
  bool Send(TNPSRequest ARequest, const std::string* ABody, std::string* AReply);
  // " \"userId\": ..., \"productId\": 0, \"version\": ..." without the braces.
  std::string IdentityMembers() const;

  TNPSTagList FPositive;
  TNPSTagList FNegative;
  TSurveyConnect* FConnect = nullptr;
  TAppLog* FLog = nullptr;
  std::string FVersion;
  int FScore = 0;
  std::string FComment;
};
