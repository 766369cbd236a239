#pragma once

#include <string>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_report.h"

class QAction;
class QMenu;
class QTabWidget;
class TFarm;
class TFarmContext;
class TMenuPanel;
class TMenuPanelItem;
class TSplitterControl;
class TStoreList;
class TStoreObject;

// The base of list-and-detail pages: the items of one named list of the model (GetList) as rows of a menu panel on
// the left, the selected item in a detail frame on the right (a frame of FSubFrameClass, created on the first
// selection and re-targeted after), and the commands New, Duplicate and Delete on the tool bar and in the list's
// popup menu. It owns a report grid, on the hidden table tab, for derived pages that show a table.
//
// A derived page sets FSubFrameClass, FSubCaption ("Feed") and FImageIndex (a picture of ImageListSB), where wanted
// FHasTable and FColCount, and its page name, in its constructor; it overrides GetList, and calls Refresh after the
// inherited command where it overrides one: the base commands change the model and the selection but do not
// refresh. New logs its step before it snapshots the farm; Delete and Duplicate snapshot first. None of them asks.
// The width of the list is kept in "forms.ini" under the page name.
class TFrameList : public TFrameReport {
public:
  explicit TFrameList(QWidget* AOwner = nullptr);
  // Frees the detail frame, then the inherited parts.
  ~TFrameList() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameListClass();

  // The virtual operations the list frame introduces, in this order.
  // New: an item named from FSubCaption by the list's unique-name rule ("Feed 1"), selected.
  virtual void AddItem(QObject* ASender);
  // Delete: the selected item leaves the list; the item now at its place, else the new last, is selected.
  virtual void DeleteItem(QObject* ASender);
  // Duplicate: a copy of the selected item with fresh identity stamps and a name of its own, selected.
  virtual void DuplicateItem(QObject* ASender);
  // The rows: one per item, or with FColCount above 1 rows of that many cells filled column by column.
  virtual void LoadList();
  // The first item in use, else the first item; none for an empty list.
  virtual TStoreObject* GetDefaultSubObject();
  // The list the page edits; the base has none.
  virtual TStoreList* GetList();
  // A row or cell was chosen: its item is selected and shown.
  virtual void ItemSelect(TMenuPanelItem* ASender);
  // The selected item in the detail frame; without one the detail area is hidden and the detail frame freed.
  virtual void ShowSubFrame();
  // Delete for a selected item that may be deleted, Duplicate for any selected item, neither while locked.
  virtual void EnableControls();

  // Forgets the selected item and frees the detail frame (after an undo that took the item away).
  void NilSubObject();
  // Stores the list's width under the page name.
  void Splitter2Moved();

  // TFrameDisplay
  void Refresh() override;
  void RefreshColor() override;
  // The inherited scaling, then the button strip as wide as its shown buttons plus 2 pixels.
  void RefreshScale() override;
  void TidyUp() override;

  TStoreObject* GetSubObject() const { return FSubObject; }
  TFrameDisplay* GetSubFrame() const { return FFrame; }
  TStoreList* GetShownList() const { return FList; }

  TCustomPanel* pnlDisplay;
  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter2;
  TCustomPanel* pnlClient;
  TPanelButton* btnNew11;
  TPanelButton* btnDuplicate11;
  TPanelButton* btnDelete11;
  QMenu* mnuList;
  QAction* itmNew;
  QAction* itmDuplicate;
  QAction* itmDelete;
  QAction* itmRename;
  QTabWidget* PageControl1;
  QWidget* TabSheetMap;
  QWidget* TabSheetTable;
  TBitmapImageList ImageListSB;

protected:
  // Adds the undo-log entry of a list command (action and element), when there is an undo log.
  static void LogListStep(const std::string& AAction, const std::string& AElement);

  TFrameDisplay* FFrame = nullptr;          // the detail frame; owned, a child of pnlClient
  TStoreObject* FSubObject = nullptr;       // the selected item, in FList
  TFarm* FFarm = nullptr;                   // of the selected object, set by Refresh
  TFarmContext* FContext = nullptr;         // of FFarm, for derived pages
  TStoreList* FList = nullptr;              // from GetList, on each refresh
  const TViewFrameClass* FSubFrameClass = nullptr;
  std::string FSubCaption;
  bool FHasTable = false;
  int FImageIndex = 0;
  int FColCount = 1;

private:
  // A row or cell showing AItem.
  void FillItem(TMenuPanelItem& ARow, TStoreObject& AItem);
  void CreateSubFrame();
};
