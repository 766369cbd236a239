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
#include <vector>

#include "replay_targets.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const TReplayTarget* target = nullptr;
  if (argc >= 2)
    for (const TReplayTarget& candidate : ReplayTargets())
      if (std::strcmp(candidate.Name, argv[1]) == 0) target = &candidate;
  if (!target) {
    std::fprintf(stderr, "usage: fuzz_replay <target> <folder>...\ntargets:");
    for (const TReplayTarget& candidate : ReplayTargets()) std::fprintf(stderr, " %s", candidate.Name);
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
    target->TestOneInput(bytes.data(), bytes.size());
  }
  std::printf("%s: replayed %zu inputs\n", target->Name, files.size());
  return 0;
}
