#pragma once

#include "model/feed/land_event_list.h"

class TIrrigation;

// A pastoral block's irrigations (its child "Irrigation") and their totals of water (litres). Every read (legacy,
// tagged, JSON) deletes the irrigations wholly before or after the run; the stored forms leave out those that ended
// more than six months before the run (a 4-byte count in the legacy form, a compact one in the tagged form, then the
// irrigations). Extend's copies (see TLandEventList) keep no comment.
class TIrrigationList : public TLandEventList {
  UNDO_CLASS(TIrrigationList, TLandEventList)
public:
  explicit TIrrigationList(TUndoObject* AParent);

  // The irrigation at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TIrrigation* GetIrrigation(int AIndex) const;
  // The irrigations whose land event is visible, in list order.
  int GetVisibleCount() const;
  bool GetAnyVisible() const { return GetVisibleCount() > 0; }
  // The AIndex-th visible irrigation; nullptr out of range.
  TIrrigation* GetVisibleIrrigation(int AIndex) const;
  double GetTotLitres() const;
  // Over the irrigations whose Date1 lies in the display range, ends included.
  double GetDisplayAmount() const;

  // Deletes the irrigations ending before month ACode.
  void DropBefore(int ACode) override;
  // Appends an irrigation named "Irrigation", then "Irrigation 2" and so on.
  TUndoObject* AddItem() override;
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;

protected:
  void AfterExtendCopy(TLandEvent& ACopy) override;
};
