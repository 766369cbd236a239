/*
 * Moves head of a mob between shed and grazing and reports how many are housed afterwards. The
 * mob's run calls Apply with the current counts; Apply turns the measure into a number of head,
 * limits it to what is there and leaves the outcome in the run fields, from which the caption
 * takes its number. Apply can also rewrite the stored direction, measure and value, so a run may
 * change the event itself.
 */
#include "model/events/shed_move.h"

#include <algorithm>
#include <cstdint>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"

TShedMove::TShedMove(TUndoObject* AParent)
    : TMobEvent(AParent),
      FDirection(std::make_unique<TUndoByte>(this)),
      FMeasure(std::make_unique<TUndoByte>(this)),
      FValue(std::make_unique<TUndoSingle>(this)),
      FLiveWt(std::make_unique<TUndoSingle>(this)) {
  Clear();
}

TShedMove::~TShedMove() = default;

TShedMoveDirection TShedMove::GetDirection() const { return static_cast<TShedMoveDirection>(FDirection->GetValue()); }

void TShedMove::SetDirection(TShedMoveDirection AValue) { FDirection->SetValue(AValue); }

TShedMoveMeasure TShedMove::GetMeasure() const { return static_cast<TShedMoveMeasure>(FMeasure->GetValue()); }

void TShedMove::SetMeasure(TShedMoveMeasure AValue) { FMeasure->SetValue(AValue); }

float TShedMove::GetValue() const { return FValue->GetValue(); }

void TShedMove::SetValue(float AValue) { FValue->SetValue(AValue); }

float TShedMove::GetLiveWt() const { return FLiveWt->GetValue(); }

void TShedMove::SetLiveWt(float AValue) { FLiveWt->SetValue(AValue); }

void TShedMove::Clear() {
  SetDirection(sdMoveIn);
  SetMeasure(smNone);
  SetLiveWt(0);
  SetValue(0);
  NumMoved = 0;
  DefaultLiveWt = 0;
}

TShedMoveResult TShedMove::Apply(int32_t AHead, int32_t AHoused, float ALiveWt) {
  // Worked in 64 bits: a stored value may be any number, and differences of two 32-bit counts must not overflow.
  const int64_t head = AHead;
  // A housed count above the head in the mob is cut down to it, so the grazing number head -
  // before is never negative.
  const int64_t before = std::min<int64_t>(AHoused, head);
  DefaultLiveWt = ALiveWt;
  int64_t moved = 0;
  switch (GetMeasure()) {
    case smNumber:
      moved = RoundToInt32(GetValue());
      break;
    case smPct:
      // 25% of a mob of 50 is 12.5, which rounds to 12. The share is of the whole mob, not of the
      // head housed.
      moved = RoundToInt32(static_cast<double>(GetValue()) * head / 100);
      break;
    case smAll:
      moved = head;
      break;
    default:
      break;
  }
  // Here moved is still the target, not a move. Set to 30 with 50 housed becomes move out 20; with
  // 10 housed it becomes move in 20. Later runs repeat that move of 20 and no longer aim for 30.
  if (GetDirection() == sdSetTo) {
    // Kept from now on as the move by number it amounts to.
    SetMeasure(smNumber);
    if (moved < before) {
      SetDirection(sdMoveOut);
      SetValue(static_cast<float>(before - moved));
    } else {
      SetDirection(sdMoveIn);
      SetValue(static_cast<float>(moved - before));
    }
    moved = RoundToInt32(GetValue());
  }
  int64_t housed = before;
  if (GetDirection() == sdMoveOut) {
    moved = std::min(moved, before);
    housed = before - moved;
  } else {
    if (before + moved > head) moved = std::max<int64_t>(head - before, 0);
    housed = before + moved;
  }
  NumMoved = static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
  NumShed = static_cast<int32_t>(std::clamp<int64_t>(housed, INT32_MIN, INT32_MAX));
  NumTot = AHead;
  TShedMoveResult result{NumShed, ALiveWt};
  // Weighted mean over the head now grazing: with 100 head at 50 kg and 40 housed, 10 coming out
  // at 60 kg give (60 x 50 + 10 x 60) / 70 = 51.4 kg. The count test prevents a division by zero.
  if (GetDirection() == sdMoveOut && GetLiveWt() > 0 && head - housed > 0)
    result.LiveWt = static_cast<float>((static_cast<double>(std::max<int64_t>(head - before, 0)) * ALiveWt +
                                        static_cast<double>(moved) * GetLiveWt()) /
                                       static_cast<double>(head - housed));
  return result;
}

std::string TShedMove::GetCaption() const {
  static const char* const kWords[] = {"Move In ", "Move Out ", "Set to "};
  const uint8_t d = FDirection->GetValue();
  // Tests the raw byte, so a stored direction outside the enum reads as a move in instead of
  // running past the table.
  return std::string(d < 3 ? kWords[d] : kWords[0]) + std::to_string(NumMoved);
}

TUndoObject* TShedMove::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FDirection.get();
    case 1:
      return FMeasure.get();
    case 2:
      return FValue.get();
    case 3:
      return FLiveWt.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TShedMove::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Direction", "Measure", "Value", "LiveWt"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TShedMove::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  // Records up to version 6517 hold no direction; an event fresh from its constructor then stays a
  // move in.
  if (GetStreamVersion() > 6517) FDirection->ReadStream(AStream);
  FMeasure->ReadStream(AStream);
  FValue->ReadStream(AStream);
}

void TShedMove::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  // The direction came with version 6518: the older layouts (every one of them sets the 6.4.6 flag) leave it out, as
  // their readers never read it.
  if (!GetLegacyLayout646()) FDirection->WriteStream(AStream);
  FMeasure->WriteStream(AStream);
  FValue->WriteStream(AStream);
}
