// A stock-class scheme file read from outside bytes, the way the scheme list reads the files of its folder: the bytes
// are written to a scheme file in a temporary folder and loaded. Only the read error may escape the load; what was
// read up to a failure must still name animals, and save and load again to the same rules. Anything else (a crash,
// a sanitizer report, another exception, a hang) is a finding.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/persist/read_error.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// A folder of its own for the run, removed when the program ends.
class TScratchFolder {
public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrel-scheme-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    FPath = pattern;
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
  const std::filesystem::path& Path() const { return FPath; }

private:
  std::filesystem::path FPath;
};

const TScratchFolder& Scratch() {
  static const TScratchFolder folder;
  return folder;
}

}  // namespace

FUZZ_TARGET(stock_class_scheme)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::filesystem::path file = Scratch().Path() / "Fuzzed.ini";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }
  TStockClassSchemeList list;
  TStockClassScheme* scheme = nullptr;
  try {
    scheme = list.LoadFrom(file.string());
  } catch (const TReadError&) {
    scheme = list.GetScheme(list.Count() - 1);
  }
  if (list.Count() != 2 || scheme->GetName() != "Fuzzed") std::abort();

  for (int s = 0; s <= 14; ++s)
    for (int age : {-1, 0, 9, 22, 45, 1000000})
      for (int month : {1, 7, 12}) (void)scheme->GetClassBySexAgeMonth(static_cast<TSexType>(s), age, month);
  (void)scheme->IndexOf("Ewe");
  (void)scheme->GetSpeciesByName("Stag");

  // What was read saves and reads back rule for rule.
  const std::filesystem::path copy = Scratch().Path() / "Copy.ini";
  std::filesystem::remove(copy);
  scheme->SaveToFile(copy.string());
  TStockClassScheme again;
  try {
    again.LoadFromFile(copy.string());
  } catch (const TReadError&) {
    std::abort();
  }
  for (int i = 0; i < scheme->Count(); ++i) {
    const TStockClassLine& a = *scheme->GetLine(i);
    const TStockClassLine& b = *again.GetLine(i);
    if (a.Count() != b.Count()) std::abort();
    for (int r = 1; r < a.Count(); ++r)
      if (a.GetRule(r)->GetMonth() != b.GetRule(r)->GetMonth()) std::abort();
  }
  return 0;
}
