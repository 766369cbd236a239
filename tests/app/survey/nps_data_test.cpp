/*
 * Takes a survey from the tags reply of the feedback service to the requests that go back to it. A
 * reply fills a positive and a negative list, the score chooses which of them is in use, and the
 * selected tags and the comment go into the JSON body of the response. Requests pass through a
 * fake connection that records what it is sent, so the tests can check address, key and body
 * without a network. The later tests cover failing requests and the states in which nothing may be
 * sent.
 */
#include "app/survey/nps_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/app_log.h"
#include "common/app/feedback_service.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_cloud_status.h"
#include "support/fake_survey_connect.h"
#include "support/temp_settings_store.h"

namespace {

// A reply of the feedback service: two positive and five negative tags.
const char* const kSurveyTagsReply =
    R"([{"IsPositive": true, "TagID": 3, "Tag": "Feed budgets"},)"
    R"({"IsPositive": false, "TagID": 11, "Tag": "Speed"},)"
    R"({"IsPositive": true, "TagID": 17, "Tag": "Reports"},)"
    R"({"IsPositive": false, "TagID": 12, "Tag": "Price"},)"
    R"({"IsPositive": false, "TagID": 13, "Tag": "Support"},)"
    R"({"IsPositive": false, "TagID": 14, "Tag": "Training"},)"
    R"({"IsPositive": false, "TagID": 15, "Tag": "Ease of use"}])";

class NPSDataTest : public ::testing::Test {
protected:
  NPSDataTest() {
    FCloud.SetUserID(42);
    SetCloudStatus(&FCloud);
    FSurvey.SetConnect(&FConnect);
    FSurvey.SetLog(&FLog);
  }
  // The global pointer refers to a member, so it is cleared before that member is destroyed.
  ~NPSDataTest() override { SetCloudStatus(nullptr); }

  TTempSettingsStore FStore{"tovrel_nps"};
  TFakeCloudStatus FCloud;
  TFakeSurveyConnect FConnect;
  TFakeBusyCursor FCursor;
  TAppLog FLog;
  TNPSData FSurvey{"7.1.0.12"};
};

TEST_F(NPSDataTest, TagsReplyFillsBothListsWithTheCustomTagLast) {
  ASSERT_TRUE(FSurvey.ParseTags(kSurveyTagsReply));
  // The reply has two positive and five negative tags, and each list gets one custom tag on top: 2
  // + 1 = 3 and 5 + 1 = 6.
  ASSERT_EQ(FSurvey.Positive().Count(), 3);
  ASSERT_EQ(FSurvey.Negative().Count(), 6);
  EXPECT_EQ(FSurvey.Positive().GetTag(0).ID, 3);
  // Each list keeps the order of the reply. "Reports" is the third tag there but has index 1 here,
  // because the "Speed" tag before it went to the other list.
  EXPECT_EQ(FSurvey.Positive().GetTag(1).Caption, "Reports");
  EXPECT_EQ(FSurvey.Negative().GetTag(4).Caption, "Ease of use");
  for (TNPSTagList* list : {&FSurvey.Positive(), &FSurvey.Negative()}) {
    const TNPSTag& custom = list->GetTag(list->Count() - 1);
    EXPECT_TRUE(custom.Custom);
    EXPECT_EQ(custom.ID, 0);
    EXPECT_EQ(custom.Caption, "Something else...");
    EXPECT_FALSE(list->GetTag(0).Selected);
  }
}

TEST_F(NPSDataTest, AReplyThatIsNotAnArrayOfTagsIsRefusedAndLeavesNoTags) {
  // Each reply breaks the format in one way: no text, no array, an element that is no object, a
  // missing caption, then members of the wrong type or range, and last an array that is not
  // closed. 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits instead of
  // refused.
  const char* const kReplies[] = {
      "",
      "{}",
      "[1]",
      "[{\"IsPositive\": true, \"TagID\": 3}]",
      "[{\"IsPositive\": 1, \"TagID\": 3, \"Tag\": \"x\"}]",
      "[{\"IsPositive\": true, \"TagID\": 3.5, \"Tag\": \"x\"}]",
      "[{\"IsPositive\": true, \"TagID\": \"3\", \"Tag\": \"x\"}]",
      "[{\"IsPositive\": true, \"TagID\": 4294967296, \"Tag\": \"x\"}]",
      "[{\"IsPositive\": true, \"TagID\": 3, \"Tag\": null}]",
      "[{\"IsPositive\": true, \"TagID\": 3, \"Tag\": \"x\"}",
  };
  for (const char* reply : kReplies) {
    SCOPED_TRACE(reply);
    // The lists are filled again in every round, so that empty lists afterwards prove that the
    // refused reply cleared them.
    ASSERT_TRUE(FSurvey.ParseTags(kSurveyTagsReply));
    EXPECT_FALSE(FSurvey.ParseTags(reply));
    EXPECT_FALSE(FSurvey.Any());
  }
  // An empty array is a valid reply, unlike the ones above: each list then holds just its custom
  // tag.
  ASSERT_TRUE(FSurvey.ParseTags("[]"));
  EXPECT_EQ(FSurvey.Positive().Count(), 1);
  EXPECT_EQ(FSurvey.Negative().Count(), 1);
}

TEST_F(NPSDataTest, ScoreChoosesTheListCaptionAndSelectionColour) {
  ASSERT_TRUE(FSurvey.ParseTags(kSurveyTagsReply));
  // The cases sit on both sides of the boundary: 6 is the highest unhappy score and 7 the lowest
  // happy one.
  const struct {
    int Score;
    bool Happy;
    const char* Caption;
    uint32_t Colour;
  } kCases[] = {
      {1, false, "What was missing or disappointing in your experience with Tovrel?", 0x8C8CFF},
      {6, false, "What was missing or disappointing in your experience with Tovrel?", 0x8C8CFF},
      {7, true, "What features do you value the most?", 0x80FF80},
      {10, true, "What features do you value the most?", 0x80FF80},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Score);
    FSurvey.SetScore(c.Score);
    EXPECT_EQ(FSurvey.GetHappy(), c.Happy);
    // The addresses are compared, so SelList has to give the list itself. A copy would lose
    // selections made through it.
    EXPECT_EQ(&FSurvey.SelList(), c.Happy ? &FSurvey.Positive() : &FSurvey.Negative());
    EXPECT_EQ(FSurvey.GetCaption(), c.Caption);
    EXPECT_EQ(FSurvey.GetSelColor(), c.Colour);
  }
}

TEST_F(NPSDataTest, TagListIsLaidOutRowByRowInFourColumns) {
  TNPSTagList list;
  // A list without tags still has one row.
  EXPECT_EQ(list.RowCount(), 1);
  // Five tags and the custom one make six, which fill one row of four and two places of the next,
  // hence two rows.
  for (int i = 0; i < 5; ++i) list.Add().ID = i;
  list.AddCustom();
  EXPECT_EQ(list.RowCount(), 2);
  // The arguments are column, then row, and the index is row * 4 + column: (1, 1) gives 5, the
  // custom tag. (2, 1) gives 6, one past the end, so the answer is null, as it is for a negative
  // column or a row too far down.
  EXPECT_EQ(list.GetByColRow(1, 1), &list.GetTag(5));
  EXPECT_EQ(list.GetByColRow(2, 1), nullptr);
  EXPECT_EQ(list.GetByColRow(3, 0), &list.GetTag(3));
  EXPECT_EQ(list.GetByColRow(-1, 0), nullptr);
  EXPECT_EQ(list.GetByColRow(0, 7), nullptr);
}

TEST_F(NPSDataTest, ResponseBodyCarriesTheSelectedServiceTagsOnly) {
  ASSERT_TRUE(FSurvey.ParseTags(kSurveyTagsReply));
  FSurvey.SetScore(8);
  EXPECT_EQ(FSurvey.ResponseJSONToUpload(),
            R"({ "userId": 42, "productId": 0, "version": "7.1.0.12", "score": 8, "additionalComment": "", )"
            R"("tags": []})");
  // Four tags are selected but two are sent. The custom tag has no ID of the service, and the
  // negative tag is in the list that score 8 does not use, which leaves the IDs 3 and 17.
  FSurvey.Positive().GetTag(0).Selected = true;
  FSurvey.Positive().GetTag(1).Selected = true;
  FSurvey.Positive().GetTag(2).Selected = true;  // the custom tag
  FSurvey.Negative().GetTag(0).Selected = true;  // not the list in use
  EXPECT_EQ(FSurvey.ResponseJSONToUpload(),
            R"({ "userId": 42, "productId": 0, "version": "7.1.0.12", "score": 8, "additionalComment": "", )"
            R"("tags": [3,17]})");
  // The custom tag is missing from the body, yet its selection can still be asked for.
  EXPECT_TRUE(FSurvey.AnyCustom());
  EXPECT_EQ(FSurvey.DeferralJSONToUpload(), R"({ "userId": 42, "productId": 0, "version": "7.1.0.12"})");
}

TEST_F(NPSDataTest, CommentIsTheMemoCommaTextWithoutQuotesAndSlashesAndWithControlsEscaped) {
  // Comma text puts quotes round an item with a blank, so the first case starts as "a b",c and
  // becomes a b,c once quotes are dropped. Control characters have to be escaped after the slashes
  // are dropped, or the backslash of \t would be lost too.
  const struct {
    const char* Name;
    std::vector<std::string> Lines;
    const char* Member;
  } kCases[] = {
      {"two lines, a blank in the first", {"a b", "c"}, R"("additionalComment": "a b,c")"},
      {"quotes and slashes dropped", {R"(say "hi" a/b c\d)"}, R"("additionalComment": "say hi ab cd")"},
      {"a tab escaped", {"a\tb"}, R"("additionalComment": "a\tb")"},
      {"UTF-8 kept", {"Wānaka"}, R"("additionalComment": "Wānaka")"},
      {"an empty memo", {}, R"("additionalComment": "")"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    FSurvey.SetCommentLines(c.Lines);
    const std::string body = FSurvey.ResponseJSONToUpload();
    EXPECT_NE(body.find(c.Member), std::string::npos) << body;
    // A raw control character or a stray quote in the comment would make the whole body invalid
    // JSON, which the text search above would not notice.
    EXPECT_TRUE(nlohmann::json::accept(body)) << body;
  }
}

TEST_F(NPSDataTest, RequestsGoToTheServiceOfTheTargetWithItsKey) {
  // Targets 0 and 1 share the production address and keys; 2 and 3 have addresses of their own.
  const struct {
    int TargetDB;
    const char* Root;
    const char* TagsKey;
    const char* ResponsesKey;
    const char* DeferralsKey;
  } kCases[] = {
      {0, kFeedbackProductionURL, "Sh4Tg8Uf2Ve6Wd0Xc4Yb8Za2Ay6Bx0Cw4Dv8Eu2Ft6Gs0Hr4Iq8Jp2==",
       "Cw5Dv9Eu3Ft7Gs1Hr5Iq9Jp3Ko7Ln1Mm5Nl9Ok3Pj7Qi1Rh5Sg9Tf3==", "Mm9Nl3Ok7Pj1Qi5Rh9Sg3Tf7Ue1Vd5Wc9Xb3Ya7Zz1Ay5Bx9Cw3Dv7=="},
      {1, kFeedbackProductionURL, "Sh4Tg8Uf2Ve6Wd0Xc4Yb8Za2Ay6Bx0Cw4Dv8Eu2Ft6Gs0Hr4Iq8Jp2==",
       "Cw5Dv9Eu3Ft7Gs1Hr5Iq9Jp3Ko7Ln1Mm5Nl9Ok3Pj7Qi1Rh5Sg9Tf3==", "Mm9Nl3Ok7Pj1Qi5Rh9Sg3Tf7Ue1Vd5Wc9Xb3Ya7Zz1Ay5Bx9Cw3Dv7=="},
      {2, kFeedbackTestURL, "Ko3Ln7Mm1Nl5Ok9Pj3Qi7Rh1Sg5Tf9Ue3Vd7Wc1Xb5Ya9Zz3Ay7Bx1==",
       "Ue7Vd1Wc5Xb9Ya3Zz7Ay1Bx5Cw9Dv3Eu7Ft1Gs5Hr9Iq3Jp7Ko1Ln5==", "Eu1Ft5Gs9Hr3Iq7Jp1Ko5Ln9Mm3Nl7Ok1Pj5Qi9Rh3Sg7Tf1Ue5Vd9=="},
      {3, kFeedbackLocalURL, "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.TargetDB);
    FConnect.TargetDB = c.TargetDB;
    // Requests of the round before are dropped, so that indexes 0 to 2 are this round's tags,
    // response and deferral in the order of the calls.
    FConnect.Sent.clear();
    FConnect.Reply = kSurveyTagsReply;
    ASSERT_TRUE(FSurvey.LoadTagsFromServer());
    EXPECT_TRUE(FSurvey.UploadResponseToServer());
    EXPECT_TRUE(FSurvey.UploadDeferralToServer());
    ASSERT_EQ(FConnect.Sent.size(), 3u);
    const std::string root = c.Root;
    const struct {
      const char* Method;
      const char* Path;
      const char* Key;
    } kWant[] = {{"GET", "/nps/tags", c.TagsKey}, {"POST", "/nps/responses", c.ResponsesKey},
                 {"POST", "/nps/deferrals", c.DeferralsKey}};
    for (size_t i = 0; i < 3; ++i) {
      const TFakeSurveyConnect::TSent& sent = FConnect.Sent[i];
      EXPECT_EQ(sent.Method, kWant[i].Method);
      EXPECT_EQ(sent.URL, root + kWant[i].Path);
      EXPECT_EQ(sent.Key, kWant[i].Key);
      EXPECT_EQ(sent.Accept, "text/xml");
      EXPECT_EQ(sent.ContentType, "text/xml");
      EXPECT_TRUE(sent.Redirects);
      EXPECT_TRUE(sent.Authenticated);
    }
    // The bodies can be built again for comparison because sending leaves the score, comment and
    // selection as they were.
    EXPECT_EQ(FConnect.Sent[1].Body, FSurvey.ResponseJSONToUpload());
    EXPECT_EQ(FConnect.Sent[2].Body, FSurvey.DeferralJSONToUpload());
    // Address and key are gone from the connection after the last request, so neither is left for
    // a later user of it.
    EXPECT_EQ(FConnect.GetURLExt(), "");
    EXPECT_EQ(FConnect.GetURLKey(), "");
  }
  // The development endpoint is plain HTTP on the loopback host only.
  EXPECT_EQ(std::string(kFeedbackLocalURL).rfind("http://127.0.0.1:", 0), 0u);
}

TEST_F(NPSDataTest, KeysAreSettingsAndNeverReachTheLog) {
  // The survey already exists when the setting changes, so the key has to be read for each request
  // and not once at construction.
  GetPersist().SetAsString("NPSTagsKey", "Changed0Key==");
  FConnect.Reply = kSurveyTagsReply;
  ASSERT_TRUE(FSurvey.LoadTagsFromServer());
  EXPECT_EQ(FConnect.Sent.at(0).Key, "Changed0Key==");
  EXPECT_TRUE(FSurvey.UploadResponseToServer());
  // Item 1 is the newest log line. "Key==" is the end of the changed key, so even a partly masked
  // key would be found.
  for (int i = 1; i <= 3; ++i) {
    const std::string line = FLog.GetRecentLogItem(i);
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find("Key=="), std::string::npos);
    EXPECT_EQ(line.find("code"), std::string::npos);
  }
  EXPECT_NE(FLog.GetRecentLogItem(1).find(std::string(kFeedbackProductionURL) + "/nps/responses"), std::string::npos);
}

TEST_F(NPSDataTest, FailedOrThrowingRequestsAnswerFalseAndClearTheAddress) {
  FConnect.Reply = kSurveyTagsReply;
  // The connection still holds a good reply here, so empty lists show that the reply of a failed
  // request is not read.
  FConnect.OK = false;
  EXPECT_FALSE(FSurvey.LoadTagsFromServer());
  EXPECT_FALSE(FSurvey.Any());
  FConnect.OK = true;
  // The exception must not leave the upload: it becomes a false answer, with its message kept on
  // the connection and the address and key cleared as after a success.
  FConnect.Throw = [] { throw std::runtime_error("Connection reset"); };
  EXPECT_FALSE(FSurvey.UploadResponseToServer());
  EXPECT_EQ(FConnect.ErrMessage, "Connection reset");
  EXPECT_EQ(FConnect.GetURLExt(), "");
  EXPECT_EQ(FConnect.GetURLKey(), "");
  // One busy cursor for each of the two attempts, and a depth of 0 shows that the one of the
  // throwing request was ended too.
  EXPECT_EQ(FCursor.Begun, 2);
  EXPECT_EQ(FCursor.Depth, 0);
  FConnect.Throw = nullptr;
  // This request succeeds but its body is no tags reply, so the parser refuses it and loading
  // answers false.
  FConnect.Reply = "<html>Service unavailable</html>";
  EXPECT_FALSE(FSurvey.LoadTagsFromServer());
  EXPECT_FALSE(FSurvey.Any());
}

TEST_F(NPSDataTest, OfflineOrWithoutACloudLayerNothingIsSent) {
  FConnect.Reply = kSurveyTagsReply;
  ASSERT_TRUE(FSurvey.ParseTags(kSurveyTagsReply));
  FCloud.SetOffline(true);
  EXPECT_FALSE(FSurvey.LoadTagsFromServer());
  EXPECT_TRUE(FSurvey.Any());  // offline, the lists are left alone
  EXPECT_FALSE(FSurvey.UploadDeferralToServer());
  SetCloudStatus(nullptr);
  // Back online, so that the missing cloud status alone is what stops the next upload. The last
  // case then restores it and takes only the connection away.
  FCloud.SetOffline(false);
  EXPECT_FALSE(FSurvey.UploadResponseToServer());
  SetCloudStatus(&FCloud);
  FSurvey.SetConnect(nullptr);
  EXPECT_FALSE(FSurvey.UploadResponseToServer());
  EXPECT_TRUE(FConnect.Sent.empty());
  EXPECT_EQ(FCursor.Begun, 0);
}

}  // namespace
