/*
 * Picks the path afresh on each call; the user id keeps users apart in a temporary folder they may
 * share.
 */
#include "platform/instance/single_instance.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

std::string DefaultInstanceName() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return (std::filesystem::path(runtime) / "tovrel-quenlar.instance").string();
  return (std::filesystem::temp_directory_path() / ("tovrel-quenlar-" + std::to_string(::getuid()) + ".instance"))
      .string();
}
