#pragma once

#include <string>

#include "model/feed/land_event_list.h"
#include "model/land/aux_nitrogen_list.h"

class TNitrogen;

// A pastoral block's nitrogen applications (its child "Nitrogen"), with the sums the block's land periods, the
// reports and the checks read, and a sorted view of the visible applications, rebuilt after every change notice of the
// list and after TouchVisible (the plan calls it when the display range changes). Areas in ha, amounts in kg N,
// growth in kg DM/day, costs in the farm's currency.
//
// Stored forms: the applications that are not Prior (the legacy form after a 4-byte count, the tagged one after a
// compact count), so those that ended more than six months before the run are dropped on saving. Extend's copies
// (see TLandEventList) keep no paddocks and no comment.
class TNitrogenList : public TLandEventList {
  UNDO_CLASS(TNitrogenList, TLandEventList)
public:
  explicit TNitrogenList(TUndoObject* AParent);

  // The application at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TNitrogen* GetNitrogen(int AIndex) const;
  // The applications whose land event is visible, by Date1, Days and name.
  TAuxNitrogenList& GetVisible();
  void TouchVisible() { FVisible.Touch(); }
  // The first day of the period PastureAreaExceeded found ("mmm yy"); empty until it finds one.
  const std::string& GetWarningMonth() const { return FWarningMonth; }

  float GetAmount() const;
  float GetCost() const;
  // Over the applications whose Date1 lies in the display range, ends included.
  float GetDisplayAmount() const;
  float GetDisplayCost() const;
  // The first land period of the block with area under response in which the crop and response areas pass the
  // block's area by more than 0.1 ha: true, and WarningMonth becomes its month; else false, WarningMonth kept.
  bool GetPastureAreaExceeded();
  // The display range's N per ha of the block, "0"; empty for a block without area.
  std::string GetQAString() const;

  // Sums over the applications whose Date1 is exactly ADate: area, amount, amount × response.
  float GetNAreaAppliedOn(double ADate) const { return GetAreaAppliedOn(ADate); }
  float GetNAmountAppliedOn(double ADate) const;
  float GetNResponseAppliedOn(double ADate) const;
  // The area of the applications whose window holds ADate.
  float GetNAreaOn(double ADate) const;
  float GetGrowthOn(double ADate) const;
  float GetGrowthAreaOn(double ADate) const;
  // The best costs of the applications of month ACode (and part ASubCode unless 0) that the block's allocation puts
  // in unit AUnit on their first day (any unit when AUnit is negative).
  float GetCostByMonth(int ACode, int ASubCode, int AUnit) const;

  // The application made for month ACode by an earlier call, or a new one on the month's first day with rate 0,
  // named "1 " and the month's caption.
  TNitrogen* FindOrCreateNitrogen(int ACode);
  // Re-binds every application's paddock references to the block's paddock list.
  void ResolvePaddocks();
  // Deletes the applications starting after month ACode.
  void DropAfter(int ACode) override;
  // Deletes the applications ending before month ACode.
  void DropBefore(int ACode) override;

  // Appends an application named "Nitrogen", then "Nitrogen 2" and so on.
  TUndoObject* AddItem() override;
  void Change() override;
  int GetSize() const override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteStream2(TMemoryStream& AStream) const override;

protected:
  // Copies made by Extend keep no paddocks and no comment.
  void AfterExtendCopy(TLandEvent& ACopy) override;

private:
  TAuxNitrogenList FVisible;
  std::string FWarningMonth;
};
