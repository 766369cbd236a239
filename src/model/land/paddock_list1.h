#pragma once

#include "model/core/farm_list.h"

class TPaddock1;

// A pastoral block's old-style paddocks ("PaddocksOld"). A new list holds the 15 default paddocks ("Paddock",
// "Paddock 2" ... "Paddock 15") of 100 ha in all; readers replace them with the stored list. AddItem allows the bare
// name and sends no change notice of its own. Areas in ha, covers in kg DM/ha.
class TPaddockList1 : public TFarmList {
  UNDO_CLASS(TPaddockList1, TFarmList)
public:
  // Marks the constructor of a list made empty, for a block about to be read.
  struct TEmpty {};

  explicit TPaddockList1(TUndoObject* AParent);
  TPaddockList1(TUndoObject* AParent, TEmpty);
  // Appends the default paddocks of a new list to a list that is empty.
  void AddDefaultPaddocks();

  TPaddock1* GetPaddock(int AIndex) const;
  float GetArea() const;
  float GetTotalArea() const { return GetArea(); }
  // Scales the areas to a total of AValue; areas that sum to 0 get equal shares; an empty list is left alone.
  void SetArea(float AValue);
  // The area-weighted mean initial cover; with no area the first paddock's, 0 for an empty list.
  float GetInitialCover() const;
  // Through each paddock's setter.
  void SetInitialCover(float AValue);

  TUndoObject* AddItem() override;
  // A stored paddock that holds its name first, as every written one does, is added unnamed: AddItem's search for a
  // free name would be replaced by the stored one. Any other is added by AddItem, as before.
  void ReadStream2(TMemoryStream& AStream) override;
};
