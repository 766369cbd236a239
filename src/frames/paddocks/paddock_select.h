#pragma once

#include <memory>

#include "controls/base/custom_panel.h"

class TMenuPanel;
class TPastoralBlock;
class TPaddockPointerList;
class TStoreObject;
class TfrmPaddockSelect;

// The steps of choosing a land event's paddocks on the map, shared by the picker and the pages that open the dialog
// themselves. FillPaddockMap puts one tile per paddock of the block into the dialog, in block order, and arranges
// them. ShowPaddockMap captions the dialog "Paddocks for " and the object's name, restores its size and place from
// "PaddockMap" centred on the screen, selects the tiles of AChosen's paddocks, shows it and stores its size and
// place again; it answers whether the user pressed OK. TakePaddockChoice counts the activity for a cloud-linked farm
// (114 for a crop, 113 for nitrogen), records an undo step ("Paddocks" and the object's name) and a snapshot of the
// object, and refills AChosen with the selected tiles' paddocks in tile order.
void FillPaddockMap(TfrmPaddockSelect& AForm, TPastoralBlock& ABlock);
bool ShowPaddockMap(TfrmPaddockSelect& AForm, const TStoreObject& AObject, const TPaddockPointerList& AChosen,
                    bool AAllowNone);
void TakePaddockChoice(const TfrmPaddockSelect& AForm, TStoreObject& AObject, TPaddockPointerList& AChosen);

// The paddock picker of a land event's page: a field-like panel listing the paddocks the event covers (the block's
// paddocks referenced by SelPaddocks, which it edits in place) with their count and total area. A click anywhere on
// it opens the paddock map dialog over the block's paddocks; on OK it records an undo step and a snapshot of the
// object, refills SelPaddocks in tile order and, for a land event, moves the event's strip to the lowest chosen
// paddock and sets its area to theirs. The dialog keeps its size and place under "PaddockMap" in the layout
// settings; it lives from the first click until the block changes. Block, object and list are borrowed.
class TPaddockSelect : public TCustomPanel {
public:
  explicit TPaddockSelect(QWidget* AParent = nullptr);
  ~TPaddockSelect() override;

  TPastoralBlock* GetBlock() const { return FBlock; }
  void SetBlock(TPastoralBlock* ABlock);
  TStoreObject* GetSelObject() const { return FSelObject; }
  void SetSelObject(TStoreObject* AObject) { FSelObject = AObject; }
  TPaddockPointerList* GetSelPaddocks() const { return FSelPaddocks; }
  void SetSelPaddocks(TPaddockPointerList* AList) { FSelPaddocks = AList; }
  bool GetAllowNone() const { return FAllowNone; }
  void SetAllowNone(bool AValue) { FAllowNone = AValue; }

  // Lists the chosen paddocks and shows their count and area ("3 Paddocks, 12.5 ha").
  void Refresh();
  // Opens the dialog and takes over the choice on OK.
  void Click();
  // The dialog, once a click has made it.
  TfrmPaddockSelect* Dialog() const { return FFrm.get(); }

  TCustomPanel* FTop;
  TCustomPanel* FBottom;
  TCustomPanel* FClient;
  TMenuPanel* FList;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  void WatchClicks(QWidget& AWidget);

  TPastoralBlock* FBlock = nullptr;           // not owned
  TStoreObject* FSelObject = nullptr;         // not owned
  TPaddockPointerList* FSelPaddocks = nullptr;  // not owned
  std::unique_ptr<TfrmPaddockSelect> FFrm;
  bool FAllowNone = false;
};
