#pragma once

#include <string>
#include <vector>

#include "app/import/farmiq/mob_matching_rules.h"
#include "controls/base/bitmap_image_list.h"
#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TCustomPanel;
class TFarm;
class TImportMob;
class TImportMobList;
class TMenuPanel;
class TMenuPanelItem;
class TMob;
class TQuorReport;
class TReportCell;

// "Match Mobs": the farm's mobs on the left (per enterprise, with "<Create Mob>", and the run's unmatched list
// first), the FarmIQ groups of the chosen mob (or the unmatched ones) in the middle, dragged onto a mob, the
// unmatched list or "<Create Mob>", and the chosen group's nine fields on the right. Adults are matched to their
// mobs, offspring groups to the mob they were born in (the hint strip then orange). A drop on a mob whose sex or age
// does not fit asks to continue (adults only). OK is enabled once every group of the run is matched (always when
// opened on its own); Cancel undoes the dialog's changes, after asking whether to keep them once any were made. The
// place and size are kept under "MobMatch". Shown through the dialog runner as "TfrmMobMatching".
class TfrmMobMatching : public TModalForm {
public:
  explicit TfrmMobMatching(QWidget* AParent = nullptr);
  ~TfrmMobMatching() override;

  TFarm* Farm = nullptr;
  TImportMobList* Mobs = nullptr;  // the run's unmatched groups; none when opened on its own
  int Age = 0;                     // TImportMobAge
  bool StandAlone = false;

  bool OK() const { return FOK; }
  bool AnyChanges() const { return FAnyChanges; }

  // The show steps (ShowModal calls it): the time for Cancel's undo and a snapshot, the panels filled, the hint.
  void FormShow();
  TModalResult ShowModal();
  void btnOKClick();
  void btnCancelClick();
  void btnUnmatchAllClick();
  void FormResize();

  // The drag of the selected groups, as the group panel raises it.
  void DragStart();
  // The left item under a point of the group panel becomes the drop target (a disabled one changes nothing).
  void DragMoveTo(int AX, int AY);
  void DragEnd();
  // Selecting a left item or a group.
  void SelectMobItem(TMenuPanelItem* AItem);
  void SelectGroupItem(TMenuPanelItem* AItem);

  TMenuPanelItem* DropTarget() const { return FDropTarget; }
  const TSelSpecies& SelSpecies() const { return FSelSpecies; }
  TMob* SelMob() const { return FSelMob; }
  TImportMob* SelGroup() const { return FSelGroup; }

  TMenuPanel* mplMobs;
  TCustomPanel* pnlFarmIQ;
  TMenuPanel* mplFarmIQMobs;
  TCustomPanel* pnlImportHint;
  QLabel* lblImportHint;
  TCustomPanel* pnlImportHelp;
  QLabel* imgHelp;
  QLabel* lblImportHelp;
  TCustomPanel* pnlContent;
  TCustomPanel* pnlFarmIQMobHeader;
  TQuorReport* QuorReport1;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnUnmatchAll;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void LoadMobs();
  void LoadGroups();
  void UpdateButtons();
  // The left panel's items enabled for the dragged groups (the unmatched list's item is never touched).
  void EnableMobItems();
  void SetItemIcon(TMenuPanelItem& AItem, bool ADropTarget);
  const TMobMatchItem* ItemOf(const TMenuPanelItem* AItem) const;
  TImportMobList* ListOf(const TMobMatchItem& AItem) const;
  std::vector<TImportMob*> SelectedGroups() const;
  void GetPropertyCell(TReportCell& ACell);

  TBitmapImageList FImages;
  std::vector<TMobMatchItem> FItems;  // the left panel's, by item data (an index)
  std::vector<TImportMob*> FGroups;   // the group panel's, by item data (an index)
  TSelSpecies FSelSpecies;
  double FShowTime = 0;
  TMenuPanelItem* FSelItem = nullptr;
  TMenuPanelItem* FDropTarget = nullptr;
  TMob* FSelMob = nullptr;
  TImportMob* FSelGroup = nullptr;
  bool FOK = false;
  bool FAnyChanges = false;
  bool FFilling = false;
};
