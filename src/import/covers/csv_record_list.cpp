/*
 * Owns the records and filters or orders them in place. Sorting moves pointers, not records, so a
 * reference to a record stays valid until that record is removed or the list is cleared, which
 * destroys it.
 */
#include "import/covers/csv_record_list.h"

#include <algorithm>

TCSVRecord& TCSVRecordList::Add() {
  FRecords.push_back(std::make_unique<TCSVRecord>());
  return *FRecords.back();
}

bool TCSVRecordList::AnyPaddocks() const {
  return std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Paddock != nullptr; });
}

void TCSVRecordList::RemoveEmptyRecords() {
  std::erase_if(FRecords, [](const auto& r) { return r->GetCoverAsInt() == 0; });
}

void TCSVRecordList::RemoveOldRecords() {
  std::erase_if(FRecords, [](const auto& r) { return r->Downloads >= 1; });
}

void TCSVRecordList::Sort() {
  std::stable_sort(FRecords.begin(), FRecords.end(),
                   [](const auto& a, const auto& b) { return a->PaddockName < b->PaddockName; });
}
