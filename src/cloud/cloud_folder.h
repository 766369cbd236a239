#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudFarm;
class TCloudModelList;
class TUndoBoolean;
class TUndoString;

// A folder of a cloud farm's models (item of the farm's TCloudFolderList). On the service a folder is only the name
// each of its models carries; a folder private to the farm's consultants carries the prefix "\C" there (DBName),
// which here is the flag IsPrivate. "Invisible", "Monitoring", "Plans" and "Annual Report" are reserved and sort
// first, "Scenarios" first of the others.
//
// Children, ids 0-4 (the tagged order and the legacy order): "Name" (without the prefix), "Expanded", "IsPrivate",
// "IsHidden", "Models". Visible and Selected are not stored.
class TCloudFolder : public TUndoObject {
  UNDO_CLASS(TCloudFolder, TUndoObject)
public:
  static constexpr int kChildren = 5;
  static constexpr int32_t kPrivateColor = 0x8080FF;  // 0xBBGGRR: red 255, green 128, blue 128
  static constexpr int32_t kFolderColor = 0x85A5BA;   // red 186, green 165, blue 133

  explicit TCloudFolder(TUndoObject* AParent);
  ~TCloudFolder() override;

  std::string GetName() const;
  void SetName(const std::string& AValue);
  bool GetExpanded() const;
  void SetExpanded(bool AValue);
  bool GetIsPrivate() const;
  void SetIsPrivate(bool AValue);
  bool GetIsHidden() const;
  void SetIsHidden(bool AValue);
  TCloudModelList& GetModels() const { return *FModels; }
  // False when not visible, else the flag.
  bool GetSelected() const { return Visible && FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }
  bool Visible = true;

  TCloudFarm* GetFarm() const;
  std::string GetDBName() const;
  std::string GetCaption() const;
  std::string GetCaptionWithCount() const;
  // -5 "Invisible", -4 "Monitoring", -3 "Plans", -2 "Annual Report", else 0.
  int GetReservedIndex() const;
  bool GetReserved() const { return GetReservedIndex() != 0; }
  // " " for "Scenarios", else the name with a-z upper-cased.
  std::string GetSortName() const;
  bool GetIsMonitoring() const { return GetName() == "Monitoring"; }
  // No model that is not deleted.
  bool GetEmpty() const;
  int32_t GetFarmID() const;
  int32_t GetColor() const { return GetIsPrivate() ? kPrivateColor : kFolderColor; }
  // The face colour of the palette's list-view pair.
  int32_t GetBackColor() const;

  // A new name or privacy marks every model of the folder Moved, so each sends its new folder name.
  void Rename(const std::string& AName);
  void ChangePrivacy(bool AValue);
  void SelectExclusively();
  // Some model matches; a folder without models never does.
  bool FilterMatch(const std::string& AText) const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void MarkModelsMoved();

  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoBoolean> FExpanded;
  std::unique_ptr<TUndoBoolean> FIsPrivate;
  std::unique_ptr<TUndoBoolean> FIsHidden;
  std::unique_ptr<TCloudModelList> FModels;
  bool FSelected = false;
};
