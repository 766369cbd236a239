#pragma once

#include <cstdint>
#include <string>

// One farm file found by the bulk export to Overseer: its name and the name of the project file written for it,
// both without their folder.
class TBulkExportRow {
public:
  // Values of the three selectable fields for this file; nothing sets them yet and they stay 0.
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Value3 = 0;

  const std::string& TvxName() const { return FTvxName; }
  // Keeps a name ending exactly in ".tvxd" or ".pvld" (case counts) and the empty name; any other name gets the
  // extension ".tvxd" in place of its own ("farm.TVX" becomes "farm.tvxd").
  void SetTvxName(const std::string& AName);
  const std::string& OvpName() const { return FOvpName; }
  // The name with the extension ".ovp" in place of its own; the empty name stays empty.
  void SetOvpName(const std::string& AName);

  // AName with its extension (from the last "." after the last folder separator) replaced by AExtension, or
  // AExtension appended when it has none.
  static std::string ChangeExtension(const std::string& AName, const std::string& AExtension);
  // Whether the name ends exactly in ".tvxd" or ".pvld": the farm files the bulk export takes.
  static bool IsFarmFileName(const std::string& AName);

private:
  std::string FTvxName;
  std::string FOvpName;
};
