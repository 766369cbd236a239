#pragma once

#include <memory>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_single.h"
#include "model/core/farm_object.h"

// An old-style paddock of a pastoral block's "PaddocksOld": an area (ha), an initial cover (kg DM/ha, 1000 when
// made) and a map polygon. The list supplies the block's initial cover and, on older files, its area.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Area 1, CornersX 2,
// CornersY 3, HasMap 4, InitialCover 5, InitialControl 6 (true). Legacy record: Name, Area, InitialCover,
// InitialControl, HasMap, CornersX, CornersY; the reader skips 4 bytes after the initial cover below version 5450,
// reads InitialControl above 5540 and the map above 5150.
class TPaddock1 : public TFarmObject {
  UNDO_CLASS(TPaddock1, TFarmObject)
public:
  explicit TPaddock1(TUndoObject* AParent);
  ~TPaddock1() override;

  float GetArea() const;
  // A negative area is refused with a change notice only.
  void SetArea(float AValue);
  float GetInitialCover() const;
  // Only 0 <= value < 10000 is stored; anything else sends a change notice only.
  void SetInitialCover(float AValue);
  bool GetInitialControl() const;
  void SetInitialControl(bool AValue);
  bool GetHasMap() const;
  // The corner lists are parts of the paddock; a caller that holds it const still reaches them.
  TUndoIntegerList& GetCornersX() const { return const_cast<TUndoIntegerList&>(FCornersX); }
  TUndoIntegerList& GetCornersY() const { return const_cast<TUndoIntegerList&>(FCornersY); }
  bool GetTempMatched() const { return FTempMatched; }
  void SetTempMatched(bool AValue) { FTempMatched = AValue; }
  int GetCDAXID() const { return FCDAXID; }
  void SetCDAXID(int AValue) { FCDAXID = AValue; }

  char GetCode() const override { return 'K'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoSingle FArea;  // ha
  TUndoIntegerList FCornersX;
  TUndoIntegerList FCornersY;
  TUndoBoolean FHasMap;
  TUndoSingle FInitialCover;  // kg DM/ha
  TUndoBoolean FInitialControl;
  bool FTempMatched = false;
  int FCDAXID = 0;
};
