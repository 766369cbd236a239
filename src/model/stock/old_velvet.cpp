#include "model/stock/old_velvet.h"

#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

TOldVelvet::TOldVelvet(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAdjustVelvet(std::make_unique<TUndoSingle>(this)),
      FExists(std::make_unique<TUndoBoolean>(this)),
      FVelvetDate(std::make_unique<TUndoInteger>(this)) {
  FAdjustVelvet->SetValue(1);
  FVelvetDate->SetValue(1);
}

TOldVelvet::~TOldVelvet() = default;

float TOldVelvet::GetAdjustVelvet() const { return FAdjustVelvet->GetValue(); }
void TOldVelvet::SetAdjustVelvet(float AValue) { FAdjustVelvet->SetValue(AValue); }
bool TOldVelvet::GetExists() const { return FExists->GetValue(); }
void TOldVelvet::SetExists(bool AValue) { FExists->SetValue(AValue); }
int32_t TOldVelvet::GetVelvetDate() const { return FVelvetDate->GetValue(); }
void TOldVelvet::SetVelvetDate(int32_t AValue) { FVelvetDate->SetValue(AValue); }

TUndoObject* TOldVelvet::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FAdjustVelvet.get();
    case 1: return FExists.get();
    case 2: return FVelvetDate.get();
    default: return nullptr;
  }
}

std::string TOldVelvet::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "AdjustVelvet";
    case 1: return "Exists";
    case 2: return "VelvetDate";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

void TOldVelvet::ReadStream(TMemoryStream& AStream) {
  FAdjustVelvet->ReadStream(AStream);
  FVelvetDate->ReadStream(AStream);
  FExists->ReadStream(AStream);
}

void TOldVelvet::WriteStream(TMemoryStream& AStream) const {
  FAdjustVelvet->WriteStream(AStream);
  FVelvetDate->WriteStream(AStream);
  FExists->WriteStream(AStream);
}
