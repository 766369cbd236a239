// A group index as Open Local File reads it: the bytes become an index file in a folder of its own, and its member
// paths are listed, each resolved against that folder. Only the read error may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/persist/read_error.h"
#include "model/core/group_index.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(group_index)(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/group_index_fuzz.XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    return std::filesystem::path(made);
  }();
  const std::string index = (folder / "group.tvxi").string();
  std::ofstream(index, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    for (const std::string& member : ReadGroupIndex(index)) {
      // A member is empty or a path; a relative one lies below the index's folder as written.
      if (!member.empty() && member.front() != '/' && member.rfind(folder.string() + "/", 0) != 0) std::abort();
      if (member.find('\\') != std::string::npos) std::abort();
    }
  } catch (const TReadError&) {
  }
  return 0;
}
