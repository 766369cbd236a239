// Replays one fuzz target over the files of the folders given after its name, so that every input found once is
// checked on every test run. Missing folders are passed over; a folder with no files is not an error.
//   fuzz_replay <target> <folder>...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "fuzz_target.h"

namespace {

struct TReplayTarget {
  const char* Name;
  TFuzzEntry Entry;
};

std::vector<TReplayTarget>& ReplayTargets() {
  static std::vector<TReplayTarget> targets;
  return targets;
}

}  // namespace

bool RegisterReplayTarget(const char* AName, TFuzzEntry AEntry) {
  ReplayTargets().push_back({AName, AEntry});
  return true;
}

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const TReplayTarget* target = nullptr;
  if (argc >= 2)
    for (const TReplayTarget& candidate : ReplayTargets())
      if (std::strcmp(candidate.Name, argv[1]) == 0) target = &candidate;
  if (!target) {
    std::vector<std::string_view> names;
    for (const TReplayTarget& candidate : ReplayTargets()) names.push_back(candidate.Name);
    std::sort(names.begin(), names.end());
    std::fprintf(stderr, "usage: fuzz_replay <target> <folder>...\ntargets:");
    for (std::string_view name : names) std::fprintf(stderr, " %.*s", static_cast<int>(name.size()), name.data());
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    std::error_code ec;
    if (!fs::is_directory(argv[i], ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target->Entry(bytes.data(), bytes.size());
  }
  std::printf("%s: replayed %zu inputs\n", target->Name, files.size());
  return 0;
}
