#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "import/crs/crs_import.h"
#include "model/core/farm.h"
#include "support/crs_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/text_files.h"

// The day number of a date, as the import's ranges hold it.
inline int CRSDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// Hill Farm with its earlier Cashmanager RURAL events (support/crs_farm.h), today 15 March 2026, and an import on it.
class CRSFixture : public ::testing::Test {
protected:
  CRSFixture() {
    crs_farm::Build(Farm);
    Import.Farm = &Farm;
  }

  // Writes the heading and the lines with CR LF ends as bytes (the tests give Windows-1252 bytes where they matter).
  std::string WriteFile(const std::vector<std::string>& ALines, const std::string& AName = "export.csv") const {
    std::string text = std::string(crs_farm::kHeading) + "\r\n";
    for (const std::string& line : ALines) text += line + "\r\n";
    return WriteBytes(text, AName);
  }
  std::string WriteBytes(const std::string& ABytes, const std::string& AName = "export.csv") const {
    const std::string path = (std::filesystem::path(Env.Root()) / AName).string();
    WriteText(path, ABytes);
    return path;
  }
  // The import's steps up to step 1 of the wizard.
  void LoadAll(const std::vector<std::string>& ALines) { Import.LoadRecords(WriteFile(ALines)); }
  // The steps on going on from step 1.
  void ApplyAll() { Import.ApplyRecords(); }
  TMob& Mob(const std::string& AName) { return crs_farm::Mob(Farm, AName); }
  TCRSRecord& Record(TCRSRecordList& AList, const std::string& AUID) {
    TCRSRecord* r = AList.FindByID(AUID);
    if (!r) throw std::logic_error("no record " + AUID);
    return *r;
  }

  TFakeClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
  TCRSImport Import;
};
