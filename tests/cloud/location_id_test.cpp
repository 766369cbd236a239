/*
 * Checks how the cloud layer reads short replies and builds request bodies: IDs from Location
 * headers, farm counts from XML, and XML text in pure ASCII. The readers report an unusable reply
 * by an empty optional or -1, not by an exception. The count test also writes its replies to disk
 * as fuzz seeds.
 */
#include "cloud/location_id.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "support/form_seeds.h"

#include "cloud/cloud_xml_body.h"
#include "common/app/cloud_address.h"

namespace {

TEST(LocationID, FarmsTakeTheDigitsAfterFarmsAndModelsAfterTheEqualsSign) {
  // Both readers run on each row. Digits are gathered across other characters: "812?v=2" gives
  // farm 8122, and "a1b2c3" after the equals sign gives 123. Of two Location lines the later one
  // counts, and other headers are ignored. A number too large for int32_t, such as 99999999999,
  // gives none.
  const struct {
    std::vector<std::string> lines;
    int32_t farm;  // 0: none
    int32_t model;
  } kCases[] = {
      {{"Location: https://127.0.0.1:4443/cloud/production/api/farms/812"}, 812, 0},
      {{"Location: https://127.0.0.1:4443/api/farms/812?v=2"}, 8122, 2},
      {{"location: https://127.0.0.1:4443/api/models?id=a1b2c3"}, 0, 123},
      {{"Location: /api/models?id=5", "X-Other: farms/9=9", "Location: /api/models?id=6"}, 0, 6},
      {{"Location: /api/models/7"}, 0, 0},
      {{"Content-Type: text/plain"}, 0, 0},
      {{"Location:"}, 0, 0},
      {{"Location: /farms/99999999999"}, 0, 0},
      {{}, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lines.empty() ? "none" : c.lines.front());
    EXPECT_EQ(FarmIDFromLocation(c.lines).value_or(0), c.farm);
    EXPECT_EQ(NewIDFromLocation(c.lines).value_or(0), c.model);
  }
}

// The small replies: the farm count, the company name, and the seeds of the replies' fuzz target.
TEST(CloudReplies, CountsAndCompanyTexts) {
  // Only direct children of the root count, so the nested Farm leaves the total at 2. An empty
  // list is 0, while a reply that is no farm list is -1.
  const struct {
    const char* seed;
    std::string reply;
    int count;
  } kReplies[] = {{"two_farms", "<ArrayOfFarm xmlns=\"x\"><Farm/><Farm><Farm/></Farm></ArrayOfFarm>", 2},
                  {"no_farm", "<ArrayOfFarm/>", 0},
                  {"not_xml", "not xml", -1},
                  {"location", "HTTP/1.1 201 Created\r\nLocation: https://127.0.0.1:443/api/farms/812?id=5\r\n", -1},
                  {"company", "*Acme Ltd*", -1}};
  std::filesystem::create_directories(FuzzCorpusFolder("cloud_replies"));
  for (const auto& c : kReplies) {
    EXPECT_EQ(TCloudFarmList::CountFromReply(c.reply), c.count) << c.seed;
    // Binary mode keeps the bytes as they are, including the CRLF pairs of the "location" seed.
    std::ofstream(FuzzCorpusFolder("cloud_replies") / c.seed, std::ios::binary) << c.reply;
  }
  EXPECT_EQ(TCloudFarmList::CountFromReply(""), -1);
}

TEST(CloudXMLBody, TheRootBindsBothNamespacesAndTextsAreEscapedInASCII) {
  // Elements appear in the order of the calls, and Finish closes the root.
  const std::string body =
      TCloudXMLBody("Farm").Value("IsDairy", "1").Text("FarmName", "Hill & D\xC3\xA9le \xC2\xA3<x>").Finish();
  EXPECT_EQ(body, std::string("<Farm xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"") +
                      kDataContractNamespace +
                      "\"><IsDairy>1</IsDairy><FarmName>Hill &amp; D&#233;le &#163;&lt;x&gt;</FarmName></Farm>");
  // Four UTF-8 bytes become one reference, 0x1F411 = 128017. The invalid byte FF and the cut-off
  // C3 each become U+FFFD, 65533.
  EXPECT_EQ(ToASCIIReferences("\xF0\x9F\x90\x91 \xFF\xC3"), "&#128017; &#65533;&#65533;");
  EXPECT_TRUE(std::string(kDataContractNamespace).ends_with("/2004/07/TovrelCloud.WebServiceAPI.ApiObjects"));
}

}  // namespace
