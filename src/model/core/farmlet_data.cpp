/*
 * Keeps the farmlets in a list and the whole farm as a separate unit beside it, and answers unit
 * numbers from both: a number within the list goes to the list, any other falls back to the
 * whole-farm unit. The constructor and the two readers here end by making sure that a farmlet
 * exists and that the whole-farm unit has its fixed name and colour. Both parts are also offered
 * as children after the inherited ones. Change clears the image flag but leaves the cached bitmaps
 * alone.
 */
#include "model/core/farmlet_data.h"

#include "common/draw/bitmap_painter.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "platform/canvas/system_colors.h"

namespace {


// The first point only places the pen and each later one draws a segment, so the list must hold at
// least one point.
void Line(TPainter& APainter, std::initializer_list<TPoint> APoints) {
  auto it = APoints.begin();
  APainter.MoveTo(it->X, it->Y);
  for (++it; it != APoints.end(); ++it) APainter.LineTo(it->X, it->Y);
}

}  // namespace

TFarmletData::TFarmletData(TUndoObject* AParent)
    : TFarmObject(AParent),
      FList(std::make_unique<TFarmletList>(this)),
      FWholeFarm(std::make_unique<TFarmlet>(this)) {
  FWholeFarm->SetColor(kWholeFarmColor);
  FWholeFarm->SetName("Whole Farm");
  FWholeFarm->SetAbbrev("");
  FWholeFarm->SetIsWholeFarm(true);
  FImagesIntact = false;
  EnsureAtLeastOneUnitExists();
}

TFarmletData::~TFarmletData() = default;

TFarmlet* TFarmletData::GetUnit(int AIndex) const {
  // With 3 farmlets, 2 gives the last one, while 3 and −1 both give the whole-farm unit; the list
  // is never asked for a position outside its range.
  return AIndex >= 0 && AIndex < Count() ? FList->GetUnit(AIndex) : FWholeFarm.get();
}

int TFarmletData::Count() const { return FList->GetCount(); }

int TFarmletData::IndexOf(const TFarmlet* AFarmlet) const { return FList->IndexOf(AFarmlet); }

// With 3 farmlets, 0 gives 1, 1 gives 2 and 2 wraps to 0. The whole-farm number −1 gives 0, and a
// single farmlet is offered itself.
int TFarmletData::DefaultDestUnit(int AUnit) const { return AUnit < Count() - 1 ? AUnit + 1 : 0; }

void TFarmletData::EnsureAtLeastOneUnitExists() {
  if (Count() == 0) FList->AddItem();
}

// Adds no farmlet back; a caller that needs one must call EnsureAtLeastOneUnitExists afterwards.
void TFarmletData::Clear() { FList->Clear(); }

// Leaves the whole-farm unit out, unlike TouchDemand.
void TFarmletData::TouchAll() {
  for (int i = 0; i < Count(); ++i) FList->GetUnit(i)->Touch();
}

void TFarmletData::TouchDemand() {
  FWholeFarm->Touch();
  for (int i = 0; i < Count(); ++i) FList->GetUnit(i)->Touch();
}

void TFarmletData::ResetTempMass() {
  for (int i = 0; i < Count(); ++i) FList->GetUnit(i)->SetTempMass(0);
}

const TBitmap& TFarmletData::GetBitmap() {
  if (!FBitmapIntact) {
    FBitmap = TBitmap(14, 12);
    TBitmapPainter p(FBitmap);
    p.SetBrushColour(clAqua);
    p.SetPenColour(clBlack);
    // Covers the whole bitmap, so it has to come before the strokes, which paint over it and over
    // one another.
    p.Rectangle({0, 0, 14, 12});
    p.SetPenColour(clGray);
    Line(p, {{1, 7}, {13, 7}});
    Line(p, {{1, 5}, {4, 2}, {7, 5}});
    p.SetPenColour(clSilver);
    Line(p, {{4, 3}, {5, 3}});
    Line(p, {{3, 4}, {6, 4}});
    Line(p, {{2, 5}, {7, 5}});
    Line(p, {{1, 6}, {6, 6}});
    p.SetPenColour(clGray);
    Line(p, {{6, 6}, {13, 6}});
    Line(p, {{7, 5}, {12, 5}});
    Line(p, {{8, 4}, {11, 4}});
    // The field: lime inside the last pen colour.
    p.SetBrushColour(clLime);
    p.Rectangle({1, 8, 13, 11});
    FBitmapIntact = true;
  }
  return FBitmap;
}

const TBitmap& TFarmletData::GetBitmap2() {
  FBitmap2 = TFarmlet::DrawListPicture(clWhite, clGray);
  FBitmap2Intact = true;
  return FBitmap2;
}

const TBitmap& TFarmletData::GetBitmap3() {
  if (!FBitmap3Intact) {
    FBitmap3 = TFarmlet::DrawTreePicture(clSilver, clBlue);
    FBitmap3Intact = true;
  }
  return FBitmap3;
}

void TFarmletData::Change() {
  TFarmObject::Change();
  // Cleared after the inherited notice, so the flag ends false even if something set it during
  // that notice.
  FImagesIntact = false;
}

TUndoObject* TFarmletData::GetChild(int AIndex) const {
  // Own children start where the inherited ones end: with 1 inherited child, 1 is the whole-farm
  // unit, 2 the list and 3 null. GetChildName and the + 2 in GetChildCount must follow the same
  // order.
  const int base = TFarmObject::GetChildCount();
  if (AIndex < base) return TFarmObject::GetChild(AIndex);
  if (AIndex == base) return FWholeFarm.get();
  if (AIndex == base + 1) return FList.get();
  return nullptr;
}

std::string TFarmletData::GetChildName(int AIndex) const {
  const int base = TFarmObject::GetChildCount();
  if (AIndex == base) return "WholeFarm";
  if (AIndex == base + 1) return "List";
  return TFarmObject::GetChildName(AIndex);
}

// Runs after a read because the whole-farm unit is itself a child and may have been overwritten.
// Its abbreviation and whole-farm flag are not set again here.
void TFarmletData::RestoreWholeFarm() {
  EnsureAtLeastOneUnitExists();
  FWholeFarm->SetName("Whole Farm");
  FWholeFarm->SetColor(kWholeFarmColor);
}

void TFarmletData::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  RestoreWholeFarm();
}

char TFarmletData::ReadJSON(TMemoryStream& AStream) {
  const char delimiter = TFarmObject::ReadJSON(AStream);
  RestoreWholeFarm();
  return delimiter;
}
