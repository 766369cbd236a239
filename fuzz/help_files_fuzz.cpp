// The help sets' small files and replies, outside bytes; the first byte picks the reader: 0 "version.txt" of a
// folder, 1 the service's version reply, 2 "index.txt" loaded, filtered and looked up, 3 the search reply written as
// the results page. A version is 0 or more, every topic has its group, the page holds one item per valid result and
// no markup of the reply; anything else (a crash, a sanitizer report, an exception) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cloud/cloud_help.h"
#include "cloud/help_data.h"
#include "cloud/search_results.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

std::string HelpFilesFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("help_files_fuzz" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

std::size_t HelpFilesCount(const std::string& AText, const std::string& APart) {
  std::size_t count = 0;
  for (std::size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1)) ++count;
  return count;
}

}  // namespace

FUZZ_TARGET(help_files)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const TFuzzGlobals globals;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: {
      std::ofstream(HelpFilesFolder() + "/version.txt", std::ios::binary | std::ios::trunc) << text;
      if (cloud::TCloudHelpModule::ReadVersionFile(HelpFilesFolder()) < 0 && text.find('-') == std::string::npos)
        std::abort();
      break;
    }
    case 1: cloud::TCloudHelpModule::VersionNumber(text); break;
    case 2: {
      THelpData index;
      index.LoadIndexBytes(text);
      for (int g = 0; g < index.Count(); ++g)
        for (int t = 0; t < index.GetGroup(g).Count(); ++t)
          if (&index.GetGroup(g).GetTopic(t).Parent() != &index.GetGroup(g)) std::abort();
      for (const char* filter : {"a", "Area", ""}) {
        index.ApplyFilter(filter);
        if (THelpGroup* group = index.SelGroup()) {
          if (!group->Visible()) std::abort();
          group->SetSelected();
          if (THelpTopic* topic = group->SelTopic()) topic->SetSelected();
        }
      }
      if (index.Count() > 0) index.GetTopicByName(index.GetGroup(0).Caption());
      break;
    }
    default: {
      TSearchResultList results;
      results.SearchTerm = "term";
      ReadSearchResults(text, results);
      int valid = 0;
      for (int i = 0; i < results.Count(); ++i) valid += results.GetItem(i).Valid();
      const std::string html = results.HTML();
      if (static_cast<int>(HelpFilesCount(html, "<li>")) != valid) std::abort();
      if (HelpFilesCount(html, "<") != 12 + 3 * static_cast<std::size_t>(valid)) std::abort();
      break;
    }
  }
  return 0;
}
