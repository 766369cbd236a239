/*
 * Holds a paddock's area, map polygon and initial cover settings as undoable values that are
 * direct members, not separately allocated. GetChild and GetChildName expose them to code that
 * walks the tree, and the stream methods handle the legacy record. That record has the same order
 * and version limits as the start of TPaddock's, but ends after the map corners.
 */
#include "model/land/paddock1.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_single.h"

namespace {

// Indexed like the cases of GetChild, so both must keep the same order.
const char* const kPaddock1ChildNames[] = {"Area", "CornersX", "CornersY", "HasMap", "InitialCover", "InitialControl"};

}  // namespace

TPaddock1::TPaddock1(TUndoObject* AParent)
    : TFarmObject(AParent),
      FArea(this),
      FCornersX(this),
      FCornersY(this),
      FHasMap(this),
      FInitialCover(this),
      FInitialControl(this) {
  // The starting cover is 1000 here, against 2000 in TPaddock.
  FInitialCover.SetValue(1000);
  FInitialControl.SetValue(true);
}

TPaddock1::~TPaddock1() = default;

float TPaddock1::GetArea() const { return FArea.GetValue(); }

void TPaddock1::SetArea(float AValue) {
  if (AValue < 0) {
    Change();
    return;
  }
  FArea.SetValue(AValue);
}

float TPaddock1::GetInitialCover() const { return FInitialCover.GetValue(); }

void TPaddock1::SetInitialCover(float AValue) {
  // The negated range also refuses NaN; 0 is accepted and 10000 is not.
  if (!(AValue >= 0 && AValue < 10000)) {
    Change();
    return;
  }
  FInitialCover.SetValue(AValue);
}

bool TPaddock1::GetInitialControl() const { return FInitialControl.GetValue(); }

void TPaddock1::SetInitialControl(bool AValue) { FInitialControl.SetValue(AValue); }

bool TPaddock1::GetHasMap() const { return FHasMap.GetValue(); }

TUndoObject* TPaddock1::GetChild(int AIndex) const {
  // The leaves are parts of the paddock; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TPaddock1*>(this);
  // Indexes below the base class's count, or past the sixth value, fall through to the base class.
  // The pointers returned are to members, so a caller must not delete them or use them after the
  // paddock is gone.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return &self->FArea;
    case 1:
      return &self->FCornersX;
    case 2:
      return &self->FCornersY;
    case 3:
      return &self->FHasMap;
    case 4:
      return &self->FInitialCover;
    case 5:
      return &self->FInitialControl;
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPaddock1::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 6 ? kPaddock1ChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TPaddock1::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  TFarmObject::ReadStream(AStream);
  FArea.ReadStream(AStream);
  FInitialCover.ReadStream(AStream);
  // Versions 5450 to 5540 have neither these 4 bytes nor InitialControl, which then keeps its
  // earlier value, true in a new paddock.
  if (v < 5450) AStream.Seek(4);
  if (v > 5540) FInitialControl.ReadStream(AStream);
  if (v > 5150) {
    FHasMap.ReadStream(AStream);
    FCornersX.ReadStream(AStream);
    FCornersY.ReadStream(AStream);
  }
}

// Writes each field unconditionally, which matches what ReadStream expects above version 5540.
void TPaddock1::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FArea.WriteStream(AStream);
  FInitialCover.WriteStream(AStream);
  FInitialControl.WriteStream(AStream);
  FHasMap.WriteStream(AStream);
  FCornersX.WriteStream(AStream);
  FCornersY.WriteStream(AStream);
}
