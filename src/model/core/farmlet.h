#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"
#include "platform/canvas/bitmap.h"

class TLifetimeID;
class TTreeViewUtil;
class TUnitIntake;
class TUndoBoolean;
class TUndoColor;
class TUndoString;

// A management unit of a plan (a dairy platform, a run-off): its name, colour, abbreviation and tree settings; or,
// with IsWholeFarm, the extra unit that stands for the whole farm. Units are numbered by their position in the plan's
// farmlet list (TFarmletData); the whole farm is −1.
//
// Children after the store object's name, ids by position: "Color", "Abbrev", "Intake" (the unit's supplement
// feeding), "LifetimeID", "ShowStockGroups", "ShowBlockGroups". IsWholeFarm, Expanded, TempMass and IncludeInReport are not
// stored. The legacy stream holds the name only. Every read clears the identity stamp first.
class TFarmlet : public TFarmObject {
  UNDO_CLASS(TFarmlet, TFarmObject)
public:
  explicit TFarmlet(TUndoObject* AParent);
  ~TFarmlet() override;

  // The stored name; empty for the whole-farm unit when its farm does not show farmlets.
  std::string GetName() const override;
  // Stores the name and, when it is not empty, derives the abbreviation from it (overwriting a typed one): " and "
  // becomes " & ", then the first character, every character after a blank, every "&" and every digit are kept.
  // Renaming to the present name does nothing.
  void SetName(std::string_view AValue) override;
  // The stored abbreviation, else the first character of the name, else empty.
  std::string GetAbbrev() const;
  void SetAbbrev(std::string_view AValue);
  // The abbreviation when the name is longer than 5 characters, else the name.
  std::string ButtonCaption() const;
  // The name with every "&" doubled, for menus and buttons.
  std::string GetCaption() const override;

  TColour GetColor() const;
  // A new colour marks both bitmaps stale; the present colour changes nothing.
  void SetColor(TColour AValue);
  // The inactive-caption colour for the whole farm, else the colour.
  TColour HeaderColor() const;
  TColour LineColor() const;  // darkened by 20 %
  TColour TreeColor() const;  // lightened by 60 %
  // Darkened by 60 % when red + green + blue is 250 or more, else lightened by 60 %.
  TColour TextColor() const;
  // Black for the whole farm; else darkened by 50 % when red + green + blue is 250 or more, else lightened by 50 %.
  TColour ContrastColor() const;

  bool GetIsWholeFarm() const { return FIsWholeFarm; }
  void SetIsWholeFarm(bool AValue) { FIsWholeFarm = AValue; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  float GetTempMass() const { return FTempMass; }  // kg DM, a working total of the multi-block pasture model
  void SetTempMass(float AValue) { FTempMass = AValue; }
  bool GetIncludeInReport() const { return FIncludeInReport; }
  void SetIncludeInReport(bool AValue) { FIncludeInReport = AValue; }
  TTreeViewUtil& GetTreeViewUtil() const { return *FTreeViewUtil; }
  TLifetimeID* GetLifetimeID() const { return FLifetimeID.get(); }
  TUndoBoolean* GetShowSpecies() const { return FShowSpecies.get(); }
  TUndoBoolean* GetShowBlockGroups() const { return FShowBlockGroups.get(); }

  // −1 for the whole farm; else the position in the farmlet data above it (−1 when there is none).
  int SelfIndex() const;
  // Marks the demand of the mobs the unit feeds stale.
  void Touch();
  TUnitIntake& GetIntake() const { return *FIntake; }

  // 14 × 12 tree picture, rebuilt when the colour has changed (also through a read or an undo).
  const TBitmap& GetBitmap();
  // 16 × 16 list picture, drawn afresh on every read.
  const TBitmap& GetBitmap2();
  // The pictures of both, shared with the farmlet data's: the 14 × 12 tree picture (a landscape) in a brush and a
  // pen, and the 16 × 16 list picture (a framed card with two columns of lines) in a brush with lines in a colour.
  static TBitmap DrawTreePicture(TColour ABrush, TColour APen);
  static TBitmap DrawListPicture(TColour ABrush, TColour ALines);

  char GetCode() const override { return 'U'; }
  // Only a farmlet of a list of more than one, and (in a plan) one that no pastoral block's or mob's allocation puts
  // stock or land in over the run; forestry and other blocks do not keep a farmlet.
  bool GetCanDelete() const override;
  bool GetCanDuplicate() const override { return false; }
  bool GetCanRename() const override;
  bool GetCanScale() const override { return false; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  TBitmap FBitmap;
  bool FBitmapIntact = false;
  // The colours FBitmap was drawn in: a colour read from a stream or undone does not pass through SetColor.
  TColour FBitmapBrush = 0;
  TColour FBitmapPen = 0;
  TBitmap FBitmap2;
  bool FBitmap2Intact = false;
  std::unique_ptr<TUndoColor> FColor;
  std::unique_ptr<TUndoString> FAbbrev;
  std::unique_ptr<TUnitIntake> FIntake;
  bool FIsWholeFarm = false;
  bool FExpanded = false;
  float FTempMass = 0;  // kg DM
  bool FIncludeInReport = true;
  std::unique_ptr<TTreeViewUtil> FTreeViewUtil;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  std::unique_ptr<TUndoBoolean> FShowSpecies;
  std::unique_ptr<TUndoBoolean> FShowBlockGroups;
};
