// Seeds of the fuzz targets of the help sets, the banner, the relayed paddocks and observations and the Vuru Vevivi
// catalogue, written into fuzz/corpus by hand: run with --gtest_also_run_disabled_tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/form_seeds.h"
#include "support/zip_builder.h"

namespace {

// The folder is made first because an ofstream does not create one. Binary mode keeps line ends
// and zero bytes as given, and truncation lets a new run replace an old seed.
void WriteHelpSeed(const std::string& ATarget, const std::string& AName, const std::string& ABytes) {
  std::filesystem::create_directories(FuzzCorpusFolder(ATarget));
  std::ofstream(FuzzCorpusFolder(ATarget) / AName, std::ios::binary | std::ios::trunc) << ABytes;
}

// Entry names go in as given, which lets the seeds hold paths that lead out of the target folder.
// The result is built from the whole byte range, so zero bytes in the archive survive.
std::string SeedZip(const std::vector<std::pair<std::string, std::string>>& AEntries) {
  TZipBuilder zip;
  for (const auto& [name, text] : AEntries)
    zip.AddStored(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  const std::vector<uint8_t> bytes = zip.Build();
  return std::string(bytes.begin(), bytes.end());
}

TEST(CloudServiceSeeds, DISABLED_WriteTheTargetsSeeds) {
  // One line of each shape: a quoted field, an unquoted field with a blank, a line with a fourth
  // field and a line with only two.
  const std::string kIndex = "Cloud,\"Contention Files\",contention.htm\r\nCloud,Farm Area,farm.htm\r\n"
                             "\"Getting Started\",\"Effective Area\",effective.htm,extra\r\nShort,line\r\n";
  // In the help_files seeds a leading byte gives the kind of text: 0 for the version file, 1 for
  // the version reply, 2 for the index and 3 for the search reply. It is built with std::string(1,
  // '\0') because a literal starting with a zero byte would convert to an empty string.
  WriteHelpSeed("help_files", "version.txt", std::string(1, '\0') + "3\r\n");
  WriteHelpSeed("help_files", "version_reply", std::string(1, '\1') + "5");
  WriteHelpSeed("help_files", "index.txt", std::string(1, '\2') + kIndex);
  // The literal is split after the byte order mark because C, a and f are hex digits and would
  // otherwise be read as part of the \xbf escape.
  WriteHelpSeed("help_files", "index_bom.txt", std::string(1, '\2') + "\xef\xbb\xbf" "Caf\xc3\xa9,T,p.htm\n");
  // Three results: one with escaped markup in its title, one with a nil code and one with an empty
  // title.
  WriteHelpSeed("help_files", "search.xml",
                std::string(1, '\3') +
                    "<r><SearchResult><Code>feedbudget</Code><Title>Feed &amp; &lt;b&gt;budget</Title></SearchResult>"
                    "<SearchResult><Code i:nil=\"true\"/><Title>Lost</Title></SearchResult>"
                    "<SearchResult><Code>x</Code><Title/></SearchResult></r>");

  WriteHelpSeed("help_archive", "good.zip", SeedZip({{"index.htm", "<html/>"}, {"pics/cow.png", "png"}}));
  // This and the next two leave the folder in different ways: by a leading "..", by an absolute
  // path, and by "a/../../x.htm", which goes down one level and up two and so comes to "../x.htm".
  WriteHelpSeed("help_archive", "dotdot.zip", SeedZip({{"a.htm", "a"}, {"../x.htm", "x"}}));
  WriteHelpSeed("help_archive", "absolute.zip", SeedZip({{"/etc/x.htm", "x"}}));
  WriteHelpSeed("help_archive", "inner_dotdot.zip", SeedZip({{"a/../../x.htm", "x"}}));

  // The banner seeds also start with a kind byte: 0 for the latest banner, 1 for its image and 2
  // for the cached text, which holds the same ID and address on two lines.
  WriteHelpSeed("cloud_banner", "latest.json", std::string(1, '\0') + R"({"BannerID": 7, "URL": "www.tovrel.example/news"})");
  WriteHelpSeed("cloud_banner", "image.json", std::string(1, '\1') + R"({"Image":{"data":[137,80,78,71,13,10,26,10]}})");
  WriteHelpSeed("cloud_banner", "cache.txt", std::string(1, '\2') + "7\r\nwww.tovrel.example/news\r\n");

  // The paddocks run from complete to sparse: all fields, then another field order with a nil
  // block name and a fractional area, then just a name and an ID.
  WriteHelpSeed("cloud_relay", "paddocks.xml",
                std::string(1, '\0') +
                    "<ArrayOfPaddock xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                    "<Paddock><BlockID>4</BlockID><BlockName>Front</BlockName><TotalArea>2500</TotalArea>"
                    "<BlockType>2</BlockType><ID>71</ID><Name>Paddock 7</Name><ProviderID>p1</ProviderID>"
                    "<ProviderName>Agri Maps</ProviderName></Paddock>"
                    "<Paddock><Name>North 12</Name><BlockName i:nil=\"true\"/><TotalArea>3.5</TotalArea><ID>72</ID>"
                    "</Paddock><Paddock><Name>Pdk 7</Name><ID>73</ID></Paddock></ArrayOfPaddock>");
  // Covers a number with a blank in it (1 500), quotes in a provider name, an update time earlier
  // than the observation's date, and an entry with no ID and a nil value.
  WriteHelpSeed("cloud_relay", "observations.xml",
                std::string(1, '\1') +
                    "<r xmlns:i=\"i\"><Observation><ID>1</ID><PaddockID>1</PaddockID>"
                    "<Date>2025-09-10T09:00:00</Date><Value>1 500</Value><LastUpdatedAt>2025-09-10T10:00:00"
                    "</LastUpdatedAt><ProviderName>Agri Maps</ProviderName></Observation><Observation><ID>2</ID>"
                    "<PaddockID>3</PaddockID><Date>2025-09-10T13:00:00</Date><Value>2100</Value>"
                    "<LastUpdatedAt>2025-09-10T12:00:00</LastUpdatedAt><ProviderName>Field \"Co\"</ProviderName>"
                    "</Observation><Observation><PaddockID>2</PaddockID><Date>2025-09-11T13:00:00</Date>"
                    "<Value i:nil=\"true\"/></Observation></r>");

  // Message is a string that itself holds JSON, hence the escaped quotes: a reader has to parse
  // the reply and then parse the text inside it.
  WriteHelpSeed("datalinker", "catalogue.json",
                R"({"StatusCode":"200","Message":"[{\"Name\":\"Agri Maps\",\"Address\":\"1 Main St\",\"Phone\":\"07\",)"
                R"(\"Applications\":[{\"OAuthInfo\":{\"WellKnownUrl\":\"w\",\"TokenEndpoint\":\"t\"},)"
                R"(\"Endpoints\":[{\"Schema\":{\"public_id\":\"S1\",\"name\":\"Covers\",\"version\":\"1\"},)"
                R"(\"Endpoint\":{\"ServiceUri\":\"https://a/1\",\"Method\":\"GET\"}}]}]}]"})");
  WriteHelpSeed("datalinker", "not_authorised.json", R"({"StatusCode":"3","Message":"[]"})");
}

}  // namespace
