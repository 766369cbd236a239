/*
 * Holds four scanning counts as child objects placed after the base event's own children, and
 * derives the total, the percentage and the caption from them on each call. Nothing derived is
 * stored, so a changed count shows at once.
 */
#include "model/events/old_scan.h"

#include "common/persist/undo_integer.h"

TOldScan::TOldScan(TUndoObject* AParent) : TMobEvent(AParent) {
  for (auto& count : FCounts) count = std::make_unique<TUndoInteger>(this);
}

TOldScan::~TOldScan() = default;

int32_t TOldScan::GetCount(int AIndex) const {
  return AIndex >= 0 && AIndex < 4 ? FCounts[AIndex]->GetValue() : 0;
}

void TOldScan::SetCount(int AIndex, int32_t AValue) {
  // A wrong index is ignored without a notice; only a negative count raises one.
  if (AIndex < 0 || AIndex >= 4) return;
  if (AValue < 0)
    Change();
  else
    FCounts[AIndex]->SetValue(AValue);
}

int32_t TOldScan::GetNumberScanned() const {
  return GetCount(0) + GetCount(1) + GetCount(2) + GetCount(3);
}

float TOldScan::GetPregPercent() const {
  const int32_t scanned = GetNumberScanned();
  if (scanned <= 0) return 0;
  // With 10 dry, 60 single, 25 twin and 5 triplet: (6000 + 5000 + 1500) / 100 = 125.
  return static_cast<float>((100.0 * GetCount(1) + 200.0 * GetCount(2) + 300.0 * GetCount(3)) / scanned);
}

std::string TOldScan::GetCaption() const {
  return GetAny() ? "Scan " + std::to_string(GetNumberScanned()) : "Scan None";
}

TUndoObject* TOldScan::GetChild(int AIndex) const {
  // The base has 13 children, so index 14 gives i = 1, NumberSingle; an index below 13 goes to the
  // base.
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? FCounts[i].get() : TMobEvent::GetChild(AIndex);
}

std::string TOldScan::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"NumberDry", "NumberSingle", "NumberTwin", "NumberTriplet"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TOldScan::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  for (auto& count : FCounts) count->ReadStream(AStream);
}

void TOldScan::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  for (const auto& count : FCounts) count->WriteStream(AStream);
}
