// The reader of the XDG "user-dirs.dirs" file over arbitrary bytes: a folder it gives is absolute.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/folders/system_folders.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(user_dirs)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* home : {"/home/ann", ""}) {
    const auto folder = DocumentsFromUserDirs(text, home);
    if (folder && (folder->empty() || folder->front() != '/')) std::abort();
  }
  return 0;
}
