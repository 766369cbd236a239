/*
 * Creates a uniquely named folder tree for one test, installs it as the folders in use and deletes
 * it on destruction.
 */
#include "support/fake_folders.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace {

std::string NewFakeFoldersRoot() {
  // mkdtemp overwrites the six X's in place, so the string afterwards holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tovrel-folders-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

}  // namespace

TFakeFolders::TFakeFolders() : TTempRootFolders(NewFakeFoldersRoot()) {
  std::filesystem::create_directory(Home());
  std::filesystem::create_directory(Temp());
  std::filesystem::create_directory(ProgramFolder());
  // Installed last: if a creation above throws, no pointer to a half-built object remains.
  SetFolders(this);
}

TFakeFolders::~TFakeFolders() {
  SetFolders(nullptr);
  // Errors land here rather than being thrown from the destructor.
  std::error_code error;
  // Tests may take rights away to provoke failures; give them back so the tree can go.
  for (auto it = std::filesystem::recursive_directory_iterator(Root(), error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
  std::filesystem::remove_all(Root(), error);
}
