/*
 * Checks how the data linker's catalogue is fetched and turned into schemas with their providers.
 * The wire tests queue an answer on a local HTTPS server, call DownloadData, then look at the
 * request sent, the schemas, the log and the error dialog. The parse tests hand reply texts
 * straight to Parse and need no server. Both routes end in the same state: an Error text, and a
 * catalogue that a failed status empties but a failed request leaves as it was.
 */
#include "import/datalinker/dl_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cloud/cloud_connect.h"
#include "support/cloud_wire.h"
#include "support/fake_import_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

// The id, name and URI vary between calls; the description follows from the name, and the version
// is fixed at "1".
nlohmann::json CatalogueEndpoint(const std::string& AID, const std::string& AName, const std::string& AURI) {
  return {{"Schema", {{"public_id", AID}, {"name", AName}, {"description", AName + " data"}, {"version", "1"}}},
          {"Endpoint", {{"ServiceUri", AURI}, {"Description", "d"}, {"Name", "n"}, {"Method", "GET"}}}};
}

// The token end point is the one OAuth value that differs between applications, so a test can tell
// from it whose end points were kept.
nlohmann::json CatalogueApplication(const std::string& AToken, std::vector<nlohmann::json> AEndpoints) {
  return {{"OAuthInfo",
           {{"WellKnownUrl", "w"},
            {"AuthorizationEndpoint", "a"},
            {"TokenEndpoint", AToken},
            {"UserInfoEndpoint", "u"},
            {"EndSessionEndpoint", "e"},
            {"RevocationEndpoint", "r"}}},
          {"Endpoints", AEndpoints}};
}

// Two providers offering "S1" (the first through two applications) and one offering "S2".
std::string CatalogueReply(const std::string& AStatus = "200") {
  const nlohmann::json providers = nlohmann::json::array(
      {{{"Name", "Agri Maps"},
        {"Address", "1 Main St"},
        {"Phone", "07 123"},
        {"Applications",
         {CatalogueApplication("t1", {CatalogueEndpoint("S1", "Covers", "https://a/1")}),
          CatalogueApplication("t2", {CatalogueEndpoint("S1", "Covers", "https://a/2")})}}},
       {{"Name", "Field Co"},
        {"Phone", "09 456"},
        {"Applications",
         {CatalogueApplication("t3", {CatalogueEndpoint("S1", "Covers v2", "https://f/1"),
                                      CatalogueEndpoint("S2", "Paddocks", "https://f/2")})}}}});
  // Message holds the provider array as JSON text inside the outer JSON, so it has to be parsed a
  // second time after the envelope.
  return nlohmann::json{{"StatusCode", AStatus}, {"Message", providers.dump()}}.dump();
}

// Connects a real TCloudConnect to the local server and collects its log lines. FData is built on
// FConnect and refers to the same connection the tests change, so FConnect has to be declared
// before it.
class DataLinkerWire : public ::testing::Test {
protected:
  DataLinkerWire() {
    ConnectToLocalServer(FConnect, FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
  }

  TFarmSetEnv FEnv{false};
  TLocalHttpsServer FServer;
  // This is not passed to FData; the tests read its Shown list to learn whether the import error
  // dialog came up and with what.
  TFakeImportErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
  TDLData FData{FConnect};
  std::vector<std::string> FLog;
};

TEST_F(DataLinkerWire, TheCatalogueIsTurnedIntoSchemasWithTheirProviders) {
  // The answer has to be queued before the download asks for it.
  FServer.Answer({200, "OK", {}, CatalogueReply()});
  ASSERT_TRUE(FData.DownloadData());
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Target, "/cloud/production/api/datalinker/schemas");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Authorization"), "Basic NDI6YWJj");
  EXPECT_EQ(FData.Error, "200") << "any other code in decimal";
  EXPECT_EQ(FData.RawJSON, CatalogueReply());
  // The reply has four end points but two distinct schema ids, S1 three times and S2 once.
  ASSERT_EQ(FData.Count(), 2);
  const TDLSchema& s1 = FData.GetSchema(0);
  EXPECT_EQ(s1.ID, "S1");
  EXPECT_EQ(s1.Name, "Covers v2") << "the values read last";
  // S1 is read from t1, t2 and then t3, and each reading overwrites the schema's own values, so
  // Field Co's URI remains.
  EXPECT_EQ(s1.EndPoint.ServiceURI, "https://f/1");
  ASSERT_EQ(s1.Count(), 2) << "each provider once";
  const TDLProvider& agri = s1.GetProvider(0);
  EXPECT_EQ(agri.Name, "Agri Maps");
  EXPECT_EQ(agri.OAuth.TokenEP, "t2") << "the second application's end points";
  EXPECT_EQ(agri.Address, "1 Main St");
  // The provider points back at the very schema held in the catalogue, so moving a schema after
  // its providers are linked would break this.
  EXPECT_EQ(agri.Parent, &s1);
  EXPECT_EQ(s1.GetProvider(1).Name, "Field Co");
  EXPECT_EQ(s1.GetProvider(1).Address, "") << "a missing text is empty";
  EXPECT_EQ(FData.GetSchema(1).ID, "S2");
  EXPECT_EQ(FData.GetSchema(1).Count(), 1);
  EXPECT_TRUE(FDialog.Shown.empty());
}

TEST_F(DataLinkerWire, FailuresShowTheImportErrorDialogAndLogTheError) {
  // The status is accepted as a number or as text, and one that cannot be read as a whole number
  // counts as 0. Code 3 has a wording of its own, 77 falls back to its number, and 1 leaves
  // nothing after "Error ".
  const struct {
    std::string Reply;
    const char* Error;
  } kCases[] = {
      {R"({"StatusCode":"3","Message":"[]"})", "Error 3 User not authorised"},
      {R"({"StatusCode":"1"})", "Error "},
      {"not json", "Error 0 Local query failure"},
      {R"({"StatusCode":"x"})", "Error 0 Local query failure"},
      {R"({"StatusCode":3})", "Error 3 User not authorised"},
      {R"({"StatusCode":null})", "Error 0 Local query failure"},
      {R"({"StatusCode":"77"})", "Error 77"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Reply);
    // The fixture lives through the whole loop, so the dialog and log entries of the case before
    // must go, or the size check of 1 would fail.
    FDialog.Shown.clear();
    FLog.clear();
    // A good catalogue is loaded first; without it the count of 0 below would hold even if nothing
    // had been emptied.
    FServer.Answer({200, "OK", {}, CatalogueReply()});
    ASSERT_TRUE(FData.DownloadData());
    FServer.Answer({200, "OK", {}, c.Reply});
    EXPECT_FALSE(FData.DownloadData());
    EXPECT_EQ(FData.Count(), 0) << "a failed status empties the catalogue";
    EXPECT_EQ(FData.RawJSON, c.Reply);
    ASSERT_EQ(FDialog.Shown.size(), 1u);
    EXPECT_EQ(FDialog.Shown[0].URL, "P: datalinker/schemas");
    // The HTTP request itself succeeded, so the code shown is 200 although the status inside the
    // reply is a failure.
    EXPECT_EQ(FDialog.Shown[0].Code, "200");
    EXPECT_EQ(FDialog.Shown[0].ID, "42");
    // The dialog joins the data's Error and the connection's message with a space. The message is
    // empty here, which leaves the trailing space; the logged line below has none.
    EXPECT_EQ(FDialog.Shown[0].Error, std::string(c.Error) + " ");
    EXPECT_FALSE(FDialog.Shown[0].Test);
    EXPECT_NE(std::find(FLog.begin(), FLog.end(), c.Error), FLog.end());
  }

  FDialog.Shown.clear();
  FServer.Answer({200, "OK", {}, CatalogueReply()});
  ASSERT_TRUE(FData.DownloadData());
  // Here the request fails, not the status inside a reply. Nothing is parsed, so Error and the two
  // schemas remain from the download before.
  FServer.Answer({404, "Not Found", {}, ""});
  EXPECT_FALSE(FData.DownloadData());
  ASSERT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_EQ(FDialog.Shown[0].Code, "404");
  EXPECT_EQ(FDialog.Shown[0].Error, "200 " + FConnect.ErrMessage) << "the last reply's status text stays";
  EXPECT_NE(FConnect.ErrMessage.find("404"), std::string::npos);
  EXPECT_EQ(FData.Count(), 2) << "no reply: the catalogue stays";
  EXPECT_FALSE(FConnect.Offline()) << "the import dialog is not the connection's";
}

TEST_F(DataLinkerWire, OfflineOrTrainingAsksNothing) {
  // Training stops the download before any request is made, and without a dialog.
  FConnect.SetTraining(true);
  EXPECT_FALSE(FData.DownloadData());
  EXPECT_TRUE(FServer.Records().empty());
  EXPECT_TRUE(FDialog.Shown.empty());
  const struct {
    int DB;
    const char* Letter;
  } kLetters[] = {{1, "S: "}, {2, "T: "}, {3, "L: "}, {9, ""}};
  for (const auto& c : kLetters) {
    // A connection of its own is needed, since FConnect is now in training and would send nothing.
    TCloudConnect other(nullptr);
    ConnectToLocalServer(other, FServer);
    other.SetTargetDB(c.DB);
    TDLData data(other);
    // An empty object has no StatusCode, so the download fails and the dialog's URL shows the
    // letter of the target database.
    FServer.Answer({200, "OK", {}, "{}"});
    data.DownloadData();
    if (c.DB == 1 || c.DB == 2) {
      ASSERT_FALSE(FDialog.Shown.empty()) << c.DB;
      EXPECT_EQ(FDialog.Shown.back().URL, std::string(c.Letter) + "datalinker/schemas");
    }
  }
}

TEST(DataLinkerParse, AValueByKeyIsReadAsItsTextWhateverItsKind) {
  TCloudConnect connect(nullptr);
  TDLData data(connect);
  // Spaces around the digits are ignored, but a fraction, a boolean or an array is not taken as a
  // code and reads as 0.
  const struct {
    const char* Reply;
    bool Ok;
    const char* Error;
  } kCases[] = {
      {R"({"StatusCode":200,"Message":"[]"})", true, "200"},
      {R"({"StatusCode":" 200 ","Message":"[]"})", true, "200"},
      {R"({"StatusCode":200.5})", false, "Error 0 Local query failure"},
      {R"({"StatusCode":true})", false, "Error 0 Local query failure"},
      {R"({"StatusCode":[200]})", false, "Error 0 Local query failure"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Reply);
    EXPECT_EQ(data.Parse(c.Reply), c.Ok);
    EXPECT_EQ(data.Error, c.Error);
  }
  // A message given as the array itself, not as its text, and numbers where texts are expected.
  ASSERT_TRUE(data.Parse(
      R"({"StatusCode":200,"Message":[{"Name":7,"Applications":[{"Endpoints":[{"Schema":{"public_id":12,"version":2}}]}]}]})"));
  ASSERT_EQ(data.Count(), 1);
  EXPECT_EQ(data.GetSchema(0).ID, "12");
  EXPECT_EQ(data.GetSchema(0).Version, "2");
  EXPECT_EQ(data.GetSchema(0).GetProvider(0).Name, "7");
}

TEST(DataLinkerParse, AnEmptyMessageGivesNoSchemas) {
  TCloudConnect connect(nullptr);
  TDLData data(connect);
  EXPECT_TRUE(data.Parse(R"({"StatusCode":"200","Message":"[]"})"));
  EXPECT_EQ(data.Count(), 0);
  // A missing Message is as good as an empty array when the status is 200.
  EXPECT_TRUE(data.Parse(R"({"StatusCode":"200"})"));
  // An end point without a Schema still makes one schema, with an empty id, under a provider with
  // an empty name.
  EXPECT_TRUE(data.Parse(R"({"StatusCode":"200","Message":"[{\"Applications\":[{\"Endpoints\":[{}]}]}]"})"));
  ASSERT_EQ(data.Count(), 1);
  EXPECT_EQ(data.GetSchema(0).ID, "");
  EXPECT_EQ(data.GetSchema(0).GetProvider(0).Name, "");
}

}  // namespace
