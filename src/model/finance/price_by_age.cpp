/*
 * Keeps three costs, each in an undoable child object that the getters and setters pass through.
 * Clearing, copying and scaling are built on those setters, so they change the values the same way
 * a single edit does. The child order and the legacy record both run lamb, hogget, adult.
 */
#include "model/finance/price_by_age.h"

#include "common/persist/undo_single.h"

TPriceByAge::TPriceByAge(TUndoObject* AParent)
    : TFarmObject(AParent),
      FLamb(std::make_unique<TUndoSingle>(this)),
      FHogget(std::make_unique<TUndoSingle>(this)),
      FAdult(std::make_unique<TUndoSingle>(this)) {}

TPriceByAge::~TPriceByAge() = default;

float TPriceByAge::GetLamb() const { return FLamb->GetValue(); }
void TPriceByAge::SetLamb(float AValue) { FLamb->SetValue(AValue); }
float TPriceByAge::GetHogget() const { return FHogget->GetValue(); }
void TPriceByAge::SetHogget(float AValue) { FHogget->SetValue(AValue); }
float TPriceByAge::GetAdult() const { return FAdult->GetValue(); }
void TPriceByAge::SetAdult(float AValue) { FAdult->SetValue(AValue); }

float TPriceByAge::GetByIndex(int AIndex) const {
  switch (AIndex) {
    case 0:
      return GetLamb();
    case 1:
      return GetHogget();
    case 2:
      return GetAdult();
    default:
      return 0;
  }
}

void TPriceByAge::Clear() {
  SetLamb(0);
  SetHogget(0);
  SetAdult(0);
}

// Takes the three values only; the name of this object stays.
void TPriceByAge::CopyFrom(const TPriceByAge& ASource) {
  SetLamb(ASource.GetLamb());
  SetHogget(ASource.GetHogget());
  SetAdult(ASource.GetAdult());
}

void TPriceByAge::Scale(float AProportion) {
  // Multiplied in double and rounded to float once at the end: 80 at a proportion of 1.25 gives
  // 100. A proportion of 0 clears the value.
  SetLamb(static_cast<float>(double{GetLamb()} * AProportion));
  SetHogget(static_cast<float>(double{GetHogget()} * AProportion));
  SetAdult(static_cast<float>(double{GetAdult()} * AProportion));
}

TUndoObject* TPriceByAge::GetChild(int AIndex) const {
  // The inherited children come first, so the index is taken relative to their count; GetChildName
  // must use the same order.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FLamb.get();
    case 1:
      return FHogget.get();
    case 2:
      return FAdult.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPriceByAge::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Lamb";
    case 1:
      return "Hogget";
    case 2:
      return "Adult";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TPriceByAge::ReadStream(TMemoryStream& AStream) {
  // The base reader is not called, because the record has no name; the order must match
  // WriteStream, as nothing here marks which value is which.
  FLamb->ReadStream(AStream);
  FHogget->ReadStream(AStream);
  FAdult->ReadStream(AStream);
}

void TPriceByAge::WriteStream(TMemoryStream& AStream) const {
  FLamb->WriteStream(AStream);
  FHogget->WriteStream(AStream);
  FAdult->WriteStream(AStream);
}
