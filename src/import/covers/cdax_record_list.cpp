/*
 * Fills, filters and orders a list of separately allocated records. A reference from Add or Add1
 * stays valid while records are added or sorted, and ends when its own record is removed.
 */
#include "import/covers/cdax_record_list.h"

#include <algorithm>

TCDAXRecord& TCDAXRecordList::Add() {
  FRecords.push_back(std::make_unique<TCDAXRecord>());
  return *FRecords.back();
}

TCDAXRecord& TCDAXRecordList::Add1(int32_t AFarmID, int32_t APaddockID, float AHeight, float AIntercept,
                                   float ASlope) {
  TCDAXRecord& record = Add();
  record.FarmID = AFarmID;
  record.PaddockID = APaddockID;
  record.Height = AHeight;
  record.Intercept = AIntercept;
  record.Slope = ASlope;
  return record;
}

bool TCDAXRecordList::AnyPaddocks() const {
  return std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Paddock != nullptr; });
}

void TCDAXRecordList::RemoveEmptyRecords() {
  // The exact comparison suits heights read from a summary, which are converted from whole
  // numbers.
  std::erase_if(FRecords, [](const auto& r) { return r->Height == 0; });
}

void TCDAXRecordList::RemoveOldRecords() {
  std::erase_if(FRecords, [](const auto& r) { return r->Downloads > 0; });
}

void TCDAXRecordList::Sort() {
  // Moves only the owning pointers, so the records stay where they are.
  std::stable_sort(FRecords.begin(), FRecords.end(),
                   [](const auto& a, const auto& b) { return a->GetCDaxID() < b->GetCDaxID(); });
}

void TCDAXRecordList::FillWithTestData() {
  const struct {
    int32_t farm, paddock;
    float height;  // mm
  } kSamples[] = {{2, 110, 76}, {2, 60, 68}, {2, 1, 126}, {1, 3, 10}, {1, 2, 96}, {1, 1, 34}, {0, 2, 102}, {0, 1, 84}};
  // The shared calibration gives the first sample a cover of 750 + 76 × 18.6 = 2163.6.
  for (const auto& s : kSamples) Add1(s.farm, s.paddock, s.height, 750, 18.6f);
}
