#pragma once

#include <memory>
#include <string>
#include <vector>

#include "import/covers/cdax_record.h"

// The paddock records of a meter summary; owns them. Error is empty, or why the meter's reading was refused.
class TCDAXRecordList {
public:
  int GetCount() const { return static_cast<int>(FRecords.size()); }
  bool GetAny() const { return !FRecords.empty(); }
  // Raises std::out_of_range outside the list.
  TCDAXRecord& GetRecord(int AIndex) const { return *FRecords.at(static_cast<size_t>(AIndex)); }
  TCDAXRecord& Add();
  TCDAXRecord& Add1(int32_t AFarmID, int32_t APaddockID, float AHeight, float AIntercept, float ASlope);
  void Clear() { FRecords.clear(); }
  bool AnyPaddocks() const;
  // Drops the records of height 0.
  void RemoveEmptyRecords();
  // Drops the records downloaded before (Downloads above 0).
  void RemoveOldRecords();
  // Ascending by CDaxID; equal identifiers keep their reading order.
  void Sort();
  // The meter's eight sample records, added after any there are.
  void FillWithTestData();
  const std::string& GetError() const { return FError; }
  void SetError(std::string AValue) { FError = std::move(AValue); }

private:
  std::vector<std::unique_ptr<TCDAXRecord>> FRecords;
  std::string FError;
};
