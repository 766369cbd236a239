/*
 * Runs the cloud help against a local HTTPS server and real folders: version checks, download and
 * replacement of a help set, the server search and the style sheet; then the index of groups and
 * topics that the help window shows. A test queues its replies on FServer in the order the
 * requests will come, and reads the requests back through Records(). A module keeps the versions
 * it has read, so a test that needs a new check builds a new module. The index tests need no
 * server: they load text into THelpData and look at its groups, topics, filter and selection.
 */
#include "cloud/cloud_help.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "cloud/help_data.h"
#include "cloud/search_results.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "support/cloud_wire.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/local_https_server.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string HelpFileText(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, so a test can write into a help set that does not exist yet,
// and replaces a file already there.
void HelpWrite(const fs::path& APath, const std::string& AText) {
  fs::create_directories(APath.parent_path());
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << AText;
}

// Entry names are passed on unchanged, so a test can build archives whose paths lead out of the
// folder.
std::string HelpZip(const std::vector<std::pair<std::string, std::string>>& AEntries) {
  TZipBuilder zip;
  for (const auto& [name, text] : AEntries)
    zip.AddStored(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  const std::vector<uint8_t> bytes = zip.Build();
  return std::string(bytes.begin(), bytes.end());
}

// The constructor body runs after all members are built, so the log callback finds FLog ready.
// FConnect is declared after the server and the dialog and is therefore destroyed before them;
// keep that order.
class CloudHelpWire : public ::testing::Test {
protected:
  CloudHelpWire() {
    ConnectToLocalServer(FConnect, FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
  }
  fs::path Folder() const { return GetLocalAppFolder(); }

  TFarmSetEnv FEnv{false};
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
  std::vector<std::string> FLog;
};

TEST_F(CloudHelpWire, FoldersFollowTheSetTheEditionAndTheDatabase) {
  const char letter = TProductInfo::GetCacheCode();
  // The folder names below contain this letter, so with another one every row would fail; stopping
  // here shows the real cause.
  ASSERT_EQ(letter, 'S');
  cloud::TCloudHelp help(FConnect);
  // A folder name is Main or Cloud, then the product letter, then P for databases 0 and 1, T for 2
  // and 3, and nothing for other numbers: 2 gives MainST and 7 gives MainS.
  const struct {
    int DB;
    const char* Main;
    const char* Cloud;
  } kCases[] = {{0, "MainSP", "CloudSP"}, {1, "MainSP", "CloudSP"}, {2, "MainST", "CloudST"},
                {3, "MainST", "CloudST"}, {7, "MainS", "CloudS"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.DB);
    // The same help object is asked after each change of database, so the names must be worked out
    // on each call and not kept from the start.
    FConnect.SetTargetDB(c.DB);
    EXPECT_EQ(help.Main().DirName(), c.Main);
    EXPECT_EQ(help.Cloud().DirName(), c.Cloud);
  }
  // The loop ended on database 7, so the target is set back before the paths are checked.
  FConnect.SetTargetDB(0);
  EXPECT_EQ(help.Main().LocalPath(), (Folder() / "Help" / "MainSP").string());
  // The archive is named after the set's code, 1 or 2, and lies beside the set folders; edition
  // and database play no part in its name.
  EXPECT_EQ(help.Main().ZipFilePath(), (Folder() / "Help" / "Help1.zip").string());
  EXPECT_EQ(help.Cloud().ZipFilePath(), (Folder() / "Help" / "Help2.zip").string());
  EXPECT_EQ(help.Main().Code(), 1);
  EXPECT_EQ(help.Cloud().Code(), 2);
}

TEST_F(CloudHelpWire, TheInstalledVersionIsReadOnceARun) {
  // The whole text must be a number, apart from the line end: "3a" gives 0 and not 3. A missing or
  // empty file gives 0 too.
  const struct {
    const char* Text;  // nullptr: no file
    int Version;
  } kCases[] = {{"3\r\n", 3}, {"3", 3}, {nullptr, 0}, {"", 0}, {"3a", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Text ? c.Text : "<none>");
    cloud::TCloudHelpModule module(FConnect, false);
    // The row before left a version.txt with 9 in it; without this the row for a missing file
    // would read that.
    fs::remove_all(module.LocalPath());
    if (c.Text) HelpWrite(fs::path(module.LocalPath()) / "version.txt", c.Text);
    EXPECT_EQ(module.Current(), c.Version);
    // The file changes after the first read but the module's answer does not, and that includes an
    // answer of 0.
    HelpWrite(fs::path(module.LocalPath()) / "version.txt", "9");
    EXPECT_EQ(module.Current(), c.Version) << "kept for the run";
  }
}

TEST_F(CloudHelpWire, TheLatestVersionIsAskedOnceAndAFailureStaysZero) {
  {
    cloud::TCloudHelpModule module(FConnect, false);
    // One reply is queued for two calls of Latest(). The record count further down proves that the
    // second call sent nothing.
    FServer.Answer({200, "OK", {}, "5"});
    EXPECT_EQ(module.Latest(), 5);
    EXPECT_EQ(module.Latest(), 5);
    cloud::TCloudHelpModule other(FConnect, true);
    // A reply that is no number counts as version 0, although the request itself succeeded.
    FServer.Answer({200, "OK", {}, "abc"});
    EXPECT_EQ(other.Latest(), 0);
    const auto records = FServer.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Target, "/cloud/production/api/help/version/1");
    EXPECT_EQ(records[1].Target, "/cloud/production/api/help/version/2");
    EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Accept"), "text/xml");
  }
  cloud::TCloudHelpModule failing(FConnect, false);
  // A server error gives 0, shows one dialog and takes the connection offline.
  FServer.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_EQ(failing.Latest(), 0);
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_TRUE(FConnect.Offline());
  // This module has no version kept from before, so its 0 comes from the connection being offline:
  // the count stays at the 3 requests made so far and no second dialog appears.
  cloud::TCloudHelpModule offline(FConnect, false);
  EXPECT_EQ(offline.Latest(), 0);
  EXPECT_EQ(FServer.Records().size(), 3u) << "offline: no request";
  EXPECT_EQ(FDialog.Shown.size(), 1u);
}

TEST_F(CloudHelpWire, TrainingAsksNothing) {
  // No replies are queued: in training the version check, the search and the download all give up
  // before they reach the server, and without a dialog.
  FConnect.SetTraining(true);
  cloud::TCloudHelpModule module(FConnect, false);
  EXPECT_EQ(module.Latest(), 0);
  EXPECT_FALSE(module.SearchOnServer("feed"));
  EXPECT_FALSE(module.DownloadZip());
  EXPECT_TRUE(FServer.Records().empty());
  EXPECT_TRUE(FDialog.Shown.empty());
}

TEST_F(CloudHelpWire, ANewerSetReplacesTheFolderWithTheArchive) {
  cloud::TCloudHelpModule module(FConnect, false);
  const fs::path local = module.LocalPath();
  HelpWrite(local / "version.txt", "3\r\n");
  HelpWrite(local / "old.htm", "old");
  // UpdateIfNeeded asks for the version first and for the archive second, so the replies have to
  // be queued in that order. Installed 3 against latest 5 is what starts the download.
  FServer.Answer({200, "OK", {}, "5"});
  FServer.Answer({200, "OK", {}, HelpZip({{"index.htm", "new index"}, {"pics/cow.png", "png"}})});
  module.UpdateIfNeeded();
  EXPECT_EQ(HelpFileText(local / "index.htm"), "new index");
  EXPECT_EQ(HelpFileText(local / "pics" / "cow.png"), "png");
  EXPECT_FALSE(fs::exists(local / "old.htm")) << "a page the new archive lacks is gone";
  // The archive holds no version.txt and the folder was replaced, so the update itself must have
  // written the 5. The style sheet checked below is likewise not from the archive.
  EXPECT_EQ(cloud::TCloudHelpModule::ReadVersionFile(local.string()), 5);
  EXPECT_FALSE(fs::exists(module.ZipFilePath()));
  EXPECT_TRUE(fs::exists(local / "tvxhlp.css"));
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Target, "/cloud/production/api/help/zipfile/1");
  int auths = 0;
  int pre = 0;
  for (const std::string& header : records[1].Headers) {
    // Each match adds one, so the checks below demand that the header is sent exactly once,
    // neither missing nor doubled.
    auths += header == "Authorization: Basic NDI6YWJj";
    pre += header == "PreAuthenticate: true";
  }
  EXPECT_EQ(auths, 1);
  EXPECT_EQ(pre, 1);
  EXPECT_NE(std::find(FLog.begin(), FLog.end(), "Help File MainSP Current 3 Latest 5"), FLog.end());

  // Installed and latest alike: untouched, no download.
  cloud::TCloudHelpModule again(FConnect, false);
  // A new module is needed because the first one keeps its versions. Only the version reply is
  // queued, and the total of 3 records is the 2 from before plus this one query.
  FServer.Answer({200, "OK", {}, "5"});
  again.UpdateIfNeeded();
  EXPECT_EQ(FServer.Records().size(), 3u);
  EXPECT_EQ(HelpFileText(local / "index.htm"), "new index");
}

TEST_F(CloudHelpWire, AnUnsafeOrBrokenArchiveKeepsTheInstalledSet) {
  // A zip keeps its directory at the end, so the first 40 bytes are a real start of an archive
  // that cannot be listed.
  const std::string broken = HelpZip({{"a.htm", "a"}, {"b.htm", "b"}}).substr(0, 40);
  // The first archive has a good entry before the bad one: one bad path must reject the whole
  // archive, not just that entry.
  const std::vector<std::string> kArchives = {
      HelpZip({{"good.htm", "g"}, {"../x.htm", "evil"}}), HelpZip({{"/etc/x.htm", "evil"}}),
      HelpZip({{"a/../../x.htm", "evil"}}), broken, "not a zip"};
  for (std::size_t i = 0; i < kArchives.size(); ++i) {
    SCOPED_TRACE(i);
    cloud::TCloudHelpModule module(FConnect, false);
    const fs::path local = module.LocalPath();
    // Removes the whole Help folder, not only the set, because the listing at the end of the round
    // must find nothing but MainSP.
    fs::remove_all(local.parent_path());
    HelpWrite(local / "version.txt", "3");
    HelpWrite(local / "index.htm", "installed");
    FServer.Answer({200, "OK", {}, "5"});
    FServer.Answer({200, "OK", {}, kArchives[i]});
    module.UpdateIfNeeded();
    EXPECT_EQ(HelpFileText(local / "index.htm"), "installed");
    EXPECT_EQ(cloud::TCloudHelpModule::ReadVersionFile(local.string()), 3);
    // "../x.htm" would land beside the set folder; the next check covers one level higher.
    EXPECT_FALSE(fs::exists(local.parent_path() / "x.htm"));
    EXPECT_FALSE(fs::exists(local.parent_path().parent_path() / "x.htm"));
    EXPECT_FALSE(fs::exists(module.ZipFilePath())) << "the archive is deleted";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(local.parent_path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"MainSP"}) << "no half-made folder is left";
  }
  // After five rejected archives no dialog has been shown: the update fails quietly and the
  // installed help stays in use.
  EXPECT_TRUE(FDialog.Shown.empty());
}

TEST_F(CloudHelpWire, TheStyleSheetFollowsTheScreenTextSize) {
  const std::string sheet = cloud::TCloudHelpModule::CSSText(8);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Cuts the sheet at each line feed. Afterwards start stands behind the last one, so it equals
  // the sheet's size only if no text follows the final line feed.
  for (std::size_t end; (end = sheet.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(sheet.substr(start, end - start));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(start, sheet.size()) << "every line ends with a line feed";
  EXPECT_EQ(lines[0], "BODY            { background-color : #FFFFCC;");
  // Both sizes grow with the screen text: 8 gives 11px here and 14px for the second size, while 11
  // gives 14px and 17px.
  EXPECT_EQ(lines[2], "  font-size        : 11px;");
  EXPECT_EQ(lines[6], "  color            : #444444 ");
  EXPECT_EQ(lines[9], "  font-size        : 14px;");
  EXPECT_EQ(lines[13], "   color            : #000088 ");
  EXPECT_EQ(lines[14], " }");
  EXPECT_EQ(lines[17], " }");
  const std::string eleven = cloud::TCloudHelpModule::CSSText(11);
  EXPECT_NE(eleven.find("  font-size        : 14px;\n"), std::string::npos);
  EXPECT_NE(eleven.find("  font-size        : 17px;\n"), std::string::npos);

  // Both sets are written, a set without a folder gets one.
  cloud::TCloudHelp help(FConnect);
  // The override must be in place before the refresh, which takes the text size from the settings
  // and not from an argument; the files are then compared with CSSText(11).
  TTovrelPersist::TScreenTextOverride size(GetPersist(), 11);
  help.RefreshCSSFiles();
  EXPECT_EQ(HelpFileText(fs::path(help.Main().LocalPath()) / "tvxhlp.css"), eleven);
  EXPECT_EQ(HelpFileText(fs::path(help.Cloud().LocalPath()) / "tvxhlp.css"), eleven);
}

TEST_F(CloudHelpWire, TheSearchSendsTheStrippedTextAndWritesAnEscapedPage) {
  cloud::TCloudHelpModule module(FConnect, false);
  FServer.Answer({200, "OK", {},
                  "<r><SearchResult><Code>feedbudget</Code><Title>Feed &amp; &lt;b&gt;budget</Title></SearchResult>"
                  "<SearchResult><Code i:nil=\"true\"/><Title>Lost</Title></SearchResult>"
                  "<SearchResult><Code>x</Code><Title/></SearchResult></r>"});
  // Blanks, the ampersand, the slash and the question mark are dropped, so "feed & budget/2024?"
  // becomes "feedbudget2024" and fits in one part of the request path. The stripped text is also
  // the term shown on the page.
  ASSERT_TRUE(module.SearchOnServer("feed & budget/2024?"));
  EXPECT_EQ(FServer.Records().at(0).Target, "/cloud/production/api/help/search/feedbudget2024/40/0/0");
  const TSearchResultList& results = module.SearchResults();
  EXPECT_EQ(results.SearchTerm, "feedbudget2024");
  ASSERT_EQ(results.Count(), 3);
  // A result needs both a code and a title to be valid. The other two lack one each; they stay in
  // the list but are left off the page.
  EXPECT_TRUE(results.GetItem(0).Valid());
  EXPECT_EQ(results.GetItem(0).Title, "Feed & <b>budget");
  EXPECT_FALSE(results.GetItem(1).Valid());
  EXPECT_EQ(results.GetItem(1).Title, "Lost");
  EXPECT_FALSE(results.GetItem(2).Valid());
  const fs::path page = fs::path(module.LocalPath()) / "search.htm";
  // No set has been installed in this test, so the page's folder is made here first.
  fs::create_directories(page.parent_path());
  results.SaveAsHTML(page.string());
  const std::string html = HelpFileText(page);
  const auto css = html.find("<link rel=\"stylesheet\" href=\"tvxhlp.css\" type=\"text/css\">");
  const auto head = html.find("<h1>Search Results for feedbudget2024</h1>");
  const auto item = html.find("<li><a href=\"feedbudget.htm\">Feed &amp; &lt;b&gt;budget</a>");
  // A missing text gives npos, the largest value. These two comparisons catch a missing link or
  // heading, but a missing item would still pass the second one, hence the check that follows.
  EXPECT_LT(css, head);
  EXPECT_LT(head, item);
  EXPECT_NE(item, std::string::npos) << html;
  EXPECT_EQ(html.find("<li>", item + 1), std::string::npos) << "only the valid result";
  EXPECT_EQ(html.find("Lost"), std::string::npos);
  EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
  // 19 is the length of the closing tags (5 + 7 + 7), so nothing may follow them.
  EXPECT_EQ(html.substr(html.size() - 19), "</ul></body></html>");

  // A reply that is no XML gives no results and no message; offline sends nothing.
  FServer.Answer({200, "OK", {}, "<r><SearchResult>"});
  // The call counts as successful because the server answered, and the three earlier results are
  // gone.
  EXPECT_TRUE(module.SearchOnServer("x"));
  EXPECT_FALSE(module.SearchResults().Any());
  EXPECT_TRUE(FDialog.Shown.empty());
  FConnect.WorkOffline();
  EXPECT_FALSE(module.SearchOnServer("x"));
  EXPECT_EQ(FServer.Records().size(), 2u);
}

TEST(SearchResults, ReadingKeepsEveryChildAndWhatWasReadBeforeAnError) {
  TSearchResultList results;
  // Each direct child of the root gives an entry whatever its name, and so does loose text: a, b
  // and "text" make 3. The Code inside b does not count by itself.
  const struct {
    const char* Reply;
    int Count;
  } kCases[] = {{"", 0}, {"plain text", 0}, {"<r/>", 0}, {"<r><a/><b><Code>c</Code></b>text</r>", 3},
                {"<r><SearchResult><Other>1</Other></SearchResult></r>", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Reply);
    // An entry is put in before each read, so the counts also prove that reading starts from an
    // empty list, even when the reply is empty.
    results.Add();
    ReadSearchResults(c.Reply, results);
    EXPECT_EQ(results.Count(), c.Count);
  }
}

// The index of the cloud help window.
class HelpIndex : public ::testing::Test {
protected:
  HelpIndex() {
    // The process number keeps test runs that go on at the same time out of each other's folder.
    FFolder = fs::temp_directory_path() / ("help_index_" + std::to_string(::getpid()));
    HelpWrite(FFolder / "index.txt",
              "Cloud,\"Contention Files\",contention.htm\r\nCloud,Farm Area,farm.htm\r\n"
              "\"Getting Started\",\"Effective Area\",effective.htm,extra\r\nShort,line\r\n"
              "Cloud,\"Contention Files\",c2.htm\r\n");
    FData.LoadIndex(FFolder.string());
  }
  ~HelpIndex() override { fs::remove_all(FFolder); }

  // The visible groups, each with its visible topics: "Cloud: Contention Files, Farm".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int g = 0; g < FData.Count(); ++g) {
      const THelpGroup& group = FData.GetGroup(g);
      if (!group.Visible()) continue;
      // A blank goes before each topic, so a visible group without visible topics would give just
      // its caption and a colon.
      std::string line = group.Caption() + ":";
      for (int t = 0; t < group.Count(); ++t)
        if (group.GetTopic(t).Visible()) line += " " + group.GetTopic(t).Caption();
      shown.push_back(line);
    }
    return shown;
  }

  fs::path FFolder;
  THelpData FData;
};

TEST_F(HelpIndex, LinesGiveGroupsAndTopicsInOrder) {
  // Five lines give two groups: the line with only two fields adds nothing, and the last line
  // repeats a known topic and just changes its page.
  ASSERT_EQ(FData.Count(), 2);
  const THelpGroup& cloudGroup = FData.GetGroup(0);
  EXPECT_EQ(cloudGroup.Caption(), "Cloud");
  ASSERT_EQ(cloudGroup.Count(), 2);
  EXPECT_EQ(cloudGroup.GetTopic(0).Caption(), "Contention Files");
  EXPECT_EQ(cloudGroup.GetTopic(0).FileName(), "c2.htm") << "a later line replaces the page";
  // "Cloud,Farm Area,farm.htm" is read as Cloud, Farm, Area, farm.htm, so the topic is Farm and
  // its page is Area. The third field is the page and later ones are ignored.
  EXPECT_EQ(cloudGroup.GetTopic(1).Caption(), "Farm");
  EXPECT_EQ(cloudGroup.GetTopic(1).FileName(), "Area") << "blanks split unquoted fields";
  EXPECT_EQ(FData.GetGroup(1).Caption(), "Getting Started");
  EXPECT_EQ(FData.GetGroup(1).GetTopic(0).FileName(), "effective.htm");
  EXPECT_EQ(cloudGroup.GetTopic(0).FilePath("/h/CloudSP"), "file:///h/CloudSP/c2.htm");

  THelpData none;
  // Loading from a folder without an index still clears what was there before.
  none.Add("stale");
  none.LoadIndex((FFolder / "missing").string());
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.SelGroup(), nullptr);
}

TEST_F(HelpIndex, LookUpsIgnoreTheCaseOfAsciiLettersOnly) {
  EXPECT_EQ(FData.GetTopicByName("contention files"), &FData.GetGroup(0).GetTopic(0));
  EXPECT_EQ(FData.GetTopicByName("Farm Area"), nullptr);
  EXPECT_EQ(FData.GetTopicByName("EFFECTIVE AREA"), &FData.GetGroup(1).GetTopic(0));
  EXPECT_EQ(FData.GetGroupByName("getting started"), &FData.GetGroup(1));
  THelpData accents;
  // Add on the data returns the new group, and Add on that group creates the topic.
  accents.Add("Ärea").Add("Éte");
  // Only A to Z are folded, so the capital and small forms of an accented letter remain different;
  // the exact spelling is still found.
  EXPECT_EQ(accents.GetGroupByName("ärea"), nullptr);
  EXPECT_EQ(accents.GetTopicByName("éte"), nullptr);
  EXPECT_EQ(accents.GetTopicByName("Éte"), &accents.GetGroup(0).GetTopic(0));
}

TEST_F(HelpIndex, TheFilterAndTheSelectionFallBack) {
  // A match on a group's caption shows all its topics, while a match on a topic shows that topic
  // and its group. "area" does not bring up Farm, whose page is Area, so page names are not
  // searched. The empty filter comes last and leaves everything visible for the selection checks.
  const struct {
    const char* Filter;
    std::vector<std::string> Shown;
  } kCases[] = {{"area", {"Getting Started: Effective Area"}},
                {"cloud", {"Cloud: Contention Files Farm"}},
                {"FARM", {"Cloud: Farm"}},
                {"zzz", {}},
                {"", {"Cloud: Contention Files Farm", "Getting Started: Effective Area"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Filter);
    FData.ApplyFilter(c.Filter);
    EXPECT_EQ(Shown(), c.Shown);
  }
  THelpGroup& cloudGroup = FData.GetGroup(0);
  // Each group remembers its own selected topic, and the data its selected group, so both have to
  // be set.
  cloudGroup.GetTopic(1).SetSelected();
  cloudGroup.SetSelected();
  EXPECT_EQ(FData.SelGroup(), &cloudGroup);
  EXPECT_EQ(cloudGroup.SelTopic(), &cloudGroup.GetTopic(1));
  EXPECT_FALSE(cloudGroup.GetTopic(0).Selected());
  FData.ApplyFilter("contention");
  EXPECT_EQ(cloudGroup.SelTopic(), &cloudGroup.GetTopic(0)) << "the selected topic is filtered out";
  // Cloud has no match and is out of view, so the selection moves to the first group still
  // visible. With none visible, as next, it is null.
  FData.ApplyFilter("effective");
  EXPECT_EQ(FData.SelGroup(), &FData.GetGroup(1));
  FData.ApplyFilter("zzz");
  EXPECT_EQ(FData.SelGroup(), nullptr);
}

TEST(HelpIndexBytes, ReadsWindows1252UnlessMarked) {
  THelpData data;
  // The single byte \xe9 is é in Windows-1252; captions are held as UTF-8, so it comes out as the
  // two bytes \xc3\xa9.
  data.LoadIndexBytes("Caf\xe9,T,p.htm\n");
  ASSERT_EQ(data.Count(), 1);
  EXPECT_EQ(data.GetGroup(0).Caption(), "Caf\xc3\xa9");
  // The byte order mark switches the reading to UTF-8, so the two bytes are kept and not converted
  // again, and the mark itself does not end up in the first caption.
  data.LoadIndexBytes("\xef\xbb\xbf" "Caf\xc3\xa9,T,p.htm\n");
  EXPECT_EQ(data.GetGroup(0).Caption(), "Caf\xc3\xa9");
}

}  // namespace
