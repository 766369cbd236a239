#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/navigation/view_menu_rows.h"

class TLastViewList;
class TMenuPanel;
class TMenuPanelItem;
class TSelection;

// The menu of views beside the farm tree: rebuilt for the selected kind of object on every Load, grouped under
// coloured headers and dividers, with pictures and item counts; after every rebuild it reselects the view last shown
// for that kind of object. Choosing a row raises OnSelect with the row, whose caption is the view's page name; a
// Ctrl+click raises OnCtrlClick. Sel and LastView are the farm tree's, not owned. The open state of the farm menu's
// groups "Data Input", "Reports" and "Compare Farmlets" lives with the frame, for every farm alike.
class TFrameMenuPanel : public QWidget {
public:
  using TRowEvent = std::function<void(TMenuPanelItem* ASender)>;

  explicit TFrameMenuPanel(QWidget* AParent = nullptr);
  ~TFrameMenuPanel() override;

  TSelection* GetSel() const { return FSel; }
  void SetSel(TSelection* ASel) { FSel = ASel; }
  TLastViewList* GetLastView() const { return FLastView; }
  void SetLastView(TLastViewList* ALastView) { FLastView = ALastView; }

  // Rebuilds the rows for the selection and reselects the last view of its code (raising OnSelect), else the first
  // selectable row. Empty with no farm open or nothing selected.
  void Load();
  // The panel takes the menu-panel face colour again, then Load.
  void RefreshColor();
  // The counts of the Notes, Crops, Nitrogen and Paddocks rows brought up to date without rebuilding.
  void UpdateMenuCounts();
  // Inverts the open state of the group whose header the row is, then Load.
  void ExpandGroup(TMenuPanelItem* AHeader);

  // What the rows depend on besides the selection, read from the settings and the feature switches by Load.
  TViewMenuSwitches Switches() const;
  bool GetInputExpanded() const { return FInputExpanded; }
  bool GetReportsExpanded() const { return FReportsExpanded; }
  bool GetCompareExpanded() const { return FCompareExpanded; }

  TMenuPanel* MenuPanel1;  // owned by the widget
  const TBitmapImageList& ImageListMenuPanel() const { return FImageListMenuPanel; }

  TRowEvent OnSelect;
  TRowEvent OnCtrlClick;

private:
  void AddRow(const TViewMenuRow& ARow);

  TSelection* FSel = nullptr;          // not owned
  TLastViewList* FLastView = nullptr;  // not owned
  bool FInputExpanded = true;
  bool FReportsExpanded = true;
  bool FCompareExpanded = true;
  TBitmapImageList FImageListMenuPanel;
};
