/*
 * Presents a step's day and value to the undo tree as children 0 and 1, and streams them in that
 * same order. The value leaf is a plain pointer to a part of the derived item, so the derived
 * constructor must call SetValueLeaf before anything is streamed.
 */
#include "common/series/annual_item.h"

#include "common/series/undo_annual.h"

TAnnualItem::TAnnualItem(TUndoObject* AParent) : TUndoObject(AParent), FDay(this) {}

TAnnualItem::~TAnnualItem() = default;

TUndoObject* TAnnualItem::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      // A part of the item; a caller that holds it const still reaches it to walk the tree.
      return const_cast<TUndoDayOfYear*>(&FDay);
    case 1:
      return FValueLeaf;
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TAnnualItem::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "From";
    case 1:
      return "Value";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

void TAnnualItem::ReadStream(TMemoryStream& AStream) {
  FDay.ReadStream(AStream);
  FValueLeaf->ReadStream(AStream);
}

void TAnnualItem::WriteStream(TMemoryStream& AStream) const {
  FDay.WriteStream(AStream);
  FValueLeaf->WriteStream(AStream);
}

// The series is looked up through the parents at each call; an item outside a series fires
// nothing.
void TAnnualItem::FireSeriesChange() {
  if (TUndoAnnual* series = GetAncestor<TUndoAnnual>()) series->FireChangeEvent();
}
