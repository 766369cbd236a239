#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;

// Display switches of the monthly planning grid view. Four are stored and undoable, its children "ShowLand",
// "ShowFeeds", "ShowGraphs", "ShowSummary" (tagged id = position); the legacy record is ShowFeeds, ShowGraphs,
// ShowLand, ShowSummary, a byte each. The other eighteen are plain flags of the session: neither stored nor undoable.
class TCorvithInfo : public TUndoObject {
  UNDO_CLASS(TCorvithInfo, TUndoObject)
public:
  explicit TCorvithInfo(TUndoObject* AParent);
  ~TCorvithInfo() override;

  bool GetShowFeeds() const;
  void SetShowFeeds(bool AValue);
  bool GetShowGraphs() const;
  void SetShowGraphs(bool AValue);
  bool GetShowLand() const;
  void SetShowLand(bool AValue);
  bool GetShowSummary() const;
  void SetShowSummary(bool AValue);

  bool ShowArea = true;
  bool ShowPGR = true;
  bool ShowNitrogen = true;
  bool ShowCrops = true;
  bool ShowCover = true;
  bool ShowDeaths = false;
  bool ShowIntake = false;
  bool ShowOffspring = false;
  bool ShowLwg = false;
  bool ShowLwt = true;
  bool ShowNum = true;
  bool ShowOpen = false;
  bool ShowPurchases = false;
  bool ShowSales = false;
  bool ShowTransferIn = false;
  bool ShowTransferOut = false;
  bool ShowWeans = false;
  bool ShowLostFound = false;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoBoolean> FShowLand;
  std::unique_ptr<TUndoBoolean> FShowFeeds;
  std::unique_ptr<TUndoBoolean> FShowGraphs;
  std::unique_ptr<TUndoBoolean> FShowSummary;
};
