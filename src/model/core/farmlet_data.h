#pragma once

#include <memory>

#include "model/core/farm_object.h"
#include "platform/canvas/bitmap.h"

class TFarmlet;
class TFarmletList;

// The farmlets of a plan and the unit that stands for the whole farm. Unit numbers: −1 the whole farm, 0 to
// Count − 1 the farmlets in list order; any number outside that range (the plan's mob systems from 1000 on
// included) answers the whole-farm unit. The list always holds at least one farmlet after construction and after a
// tagged or JSON read, and those reads give the whole-farm unit back its name "Whole Farm" and colour DBCDBF whatever
// the file held; the legacy stream holds the name only and restores neither.
//
// Children after the store object's name: "WholeFarm", then "List".
class TFarmletData : public TFarmObject {
  UNDO_CLASS(TFarmletData, TFarmObject)
public:
  static constexpr TColour kWholeFarmColor = 0xDBCDBF;  // 14405055

  explicit TFarmletData(TUndoObject* AParent);
  ~TFarmletData() override;

  TFarmletList& GetList() const { return *FList; }
  TFarmlet& GetWholeFarm() const { return *FWholeFarm; }
  // The farmlet at position AIndex; the whole-farm unit outside 0 .. Count − 1.
  TFarmlet* GetUnit(int AIndex) const;
  int Count() const;
  TFarmlet* GetIncluded(int AIndex) const { return GetUnit(AIndex); }
  int IncludedCount() const { return Count(); }
  // Position in the list; −1 when absent (the whole-farm unit).
  int IndexOf(const TFarmlet* AFarmlet) const;
  // The unit offered as the destination of a move from unit AUnit: the next one, or 0 after the last.
  int DefaultDestUnit(int AUnit) const;
  void EnsureAtLeastOneUnitExists();
  // Hides every farmlet (undoable).
  void Clear();
  void TouchAll() override;
  // Marks the demand of every unit's feeding stale, the whole farm's included.
  void TouchDemand();
  void ResetTempMass();

  bool GetImagesIntact() const { return FImagesIntact; }
  void SetImagesIntact(bool AValue) { FImagesIntact = AValue; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }

  // 14 × 12 farm picture, drawn once.
  const TBitmap& GetBitmap();
  // 16 × 16 list picture, white with grey lines, drawn on every read.
  const TBitmap& GetBitmap2();
  // 14 × 12 alternative farm picture (silver, blue outline), drawn once.
  const TBitmap& GetBitmap3();

  // Every notice that passes through marks the tree images stale.
  void Change() override;
  char GetCode() const override { return 'u'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void RestoreWholeFarm();

  TBitmap FBitmap;
  bool FBitmapIntact = false;
  TBitmap FBitmap2;
  bool FBitmap2Intact = false;
  TBitmap FBitmap3;
  bool FBitmap3Intact = false;
  std::unique_ptr<TFarmletList> FList;
  std::unique_ptr<TFarmlet> FWholeFarm;
  bool FImagesIntact = false;
  bool FExpanded = false;
};
