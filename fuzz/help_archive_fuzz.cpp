// A help archive as the service hands it out, outside bytes, unpacked into a help folder of a temporary root. Whatever
// the archive holds, nothing appears in the root but the help folder (no entry leaves it, no half-made folder stays),
// and an archive that cannot be unpacked leaves the installed set as it was; anything else (a crash, a sanitizer
// report, an exception other than the unpack's refusal) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cloud/cloud_help.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace fs = std::filesystem;

FUZZ_TARGET(help_archive)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  static const fs::path root = fs::temp_directory_path() / ("help_archive_fuzz" + std::to_string(getpid()));
  const fs::path help = root / "Help";
  const fs::path set = help / "MainSP";
  const fs::path zip = root / "Help1.zip";
  fs::remove_all(root);
  fs::create_directories(set);
  std::ofstream(set / "index.htm", std::ios::binary) << "installed";
  std::ofstream(zip, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool installed = true;
  try {
    cloud::TCloudHelpModule::InstallArchive(zip.string(), set.string());
  } catch (const std::exception&) {
    installed = false;
  }
  fs::remove(zip);
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.path() != help) std::abort();
  for (const auto& entry : fs::directory_iterator(help))
    if (entry.path() != set) std::abort();
  if (!installed) {
    std::ifstream in(set / "index.htm", std::ios::binary);
    if (std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) != "installed")
      std::abort();
  }
  fs::remove_all(root);
  return 0;
}
