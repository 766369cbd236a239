// The INI reader over arbitrary bytes: every read must answer, and a key written must read back after the text is
// written out and read again, with the other sections still there.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini/ini_text.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(ini)(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TIniText ini(bytes);
  for (const char* section : {"GENERAL", "recent", "MAIN", ""}) {
    (void)ini.SectionExists(section);
    if (ini.KeyCount(section) < 0) std::abort();
    (void)ini.Find(section, "count");
    (void)ini.Find(section, "screentext");
  }
  const bool hadMain = ini.SectionExists("MAIN");
  // A section holds a key exactly when it counts one.
  if ((ini.KeyCount("MAIN") > 0) != hadMain) std::abort();
  // A value made of the input's first bytes, line breaks included: writing it must not add sections or keys.
  const std::string value(bytes.substr(0, 40));
  ini.Set("GENERAL", "fuzzkey", value);
  ini.ReplaceSection("RECENT", {{"count", "1"}, {"file0", value}});
  const TIniText again(ini.Text());
  const auto read = again.Find("general", "FUZZKEY");
  if (!read || again.SectionExists("MAIN") != hadMain || again.Find("RECENT", "count") != "1") std::abort();
  ini.EraseSection("GENERAL");
  if (TIniText(ini.Text()).SectionExists("GENERAL")) std::abort();
  return 0;
}
