#pragma once

#include <memory>
#include <string>
#include <vector>

#include "import/covers/csv_record.h"

// The lines of a pasture-cover CSV file as records, in file order; owns them.
class TCSVRecordList {
public:
  int GetCount() const { return static_cast<int>(FRecords.size()); }
  bool GetAny() const { return !FRecords.empty(); }
  // Raises std::out_of_range outside the list.
  TCSVRecord& GetRecord(int AIndex) const { return *FRecords.at(static_cast<size_t>(AIndex)); }
  TCSVRecord& Add();
  void Clear() { FRecords.clear(); }
  bool AnyPaddocks() const;
  // Drops the records whose cover reads as 0.
  void RemoveEmptyRecords();
  // Drops the records already downloaded (Downloads 1 or more).
  void RemoveOldRecords();
  // Ascending by PaddockName, byte order; equal names keep their order.
  void Sort();
  const std::string& GetError() const { return FError; }

private:
  std::vector<std::unique_ptr<TCSVRecord>> FRecords;
  std::string FError;
};
