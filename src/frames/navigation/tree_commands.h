#pragma once

#include <QColor>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "controls/base/bitmap_image_list.h"
#include "frames/navigation/tree_menu_item.h"

class QMenu;
class QPainter;
class QRect;
class QTreeWidgetItem;
class QWidget;
class TEnterprise;
class TFarm;
class TFarmData;
class TFrameTreeView;
class TPlan;
class TSelection;
class TStoreObject;

// The farm tree's context menus and the commands that change the shape of a farm: new blocks, enterprises, mobs and
// farmlets, delete, duplicate, rename (in place, or the mob-names dialog for a mob), scale, the grouping switches,
// make active and the diagnostic touch. The commands act on the tree's selection, which a right press has just set;
// the main window may call them without a menu. Those that add, delete, duplicate, rename or scale first add an entry
// to the undo log and take a snapshot, so that Undo reverses them; the grouping switches and the farmlet view change
// undoable flags without an entry.
//
// Attached to a tree at construction (its right-press, editing and edit hooks) and detached when destroyed; the tree
// must outlive it. The menus are plain models (TTreeMenuItem) built each time one opens; a right press shows the
// chosen one as a QMenu at the mouse. Main thread only.
class TTreeCommands {
public:
  explicit TTreeCommands(TFrameTreeView& ATree);
  ~TTreeCommands();
  TTreeCommands(const TTreeCommands&) = delete;
  TTreeCommands& operator=(const TTreeCommands&) = delete;

  TFrameTreeView& Tree() const { return FTree; }
  // The menus' 19 pictures of 16 × 16.
  const TBitmapImageList& ImageListMenus() const { return FImageListMenus; }

  // The menus as the selection stands.
  TTreeMenuItem mnuAllFarms();
  TTreeMenuItem mnuFarmPopup();
  TTreeMenuItem mnuPlanPopup();
  TTreeMenuItem mnuEnterprisePopup();
  TTreeMenuItem mnuGenericPopup();
  TTreeMenuItem mnuSpecies();
  TTreeMenuItem mnuBlockGroup();
  // The New Mob submenu of an enterprise of the species: its stock classes grouped by sex.
  TTreeMenuItem NewMobMenu(int ASpecies);
  // The menu a right press on the selection opens: by the selection's code; none with no farm open, nothing
  // selected, or a selection (other than a farmlet node) in a locked plan.
  std::optional<TTreeMenuItem> PopupMenu();
  // A QMenu of the model, its pictures from ImageListMenus and its Touch item drawn by DiagnosticDrawItem.
  QMenu* BuildMenu(const TTreeMenuItem& AMenu, QWidget* AParent) const;
  // Draws the owner-drawn Touch item: the rectangle filled with the background, the caption without "&" at (left +
  // 30, top + 2), fuchsia when enabled, else red 128, green 128, blue 192.
  static void DiagnosticDrawItem(QPainter& APainter, const QRect& ARect, const std::string& ACaption, bool AEnabled,
                                 const QColor& ABackground);

  // The commands.
  void itmSaveClick();
  void itmCloseClick();
  void MakeActive();
  void NewBlockPastoral();
  void NewBlockForestry();
  void NewBlockUndeveloped();
  // ASpecies: 0 sheep, 1 beef, 2 deer, 3 dairy.
  void NewEnterprise(int ASpecies);
  // AClass: the index of a built-in stock class.
  void NewMob(int AClass);
  void NewFarmlet();
  void itmGroupBlocksClick();
  void itmGroupEnterprisesClick();
  void DuplicateObject();
  void DeleteObject();
  void RenameObject();
  void ScaleObject();
  void TouchObject();
  // The in-place editing guard of a node's caption (it records the rename's undo entry when it allows it) and the
  // commit of the edited text, which AText receives back as the name now stored.
  bool TreeView1Editing(QTreeWidgetItem* AItem);
  void TreeView1Edited(QTreeWidgetItem* AItem, std::string& AText);

  // Closes the floating windows and shelf panels that show an object about to be deleted (the main window's
  // registries).
  std::function<void(TStoreObject* AObject)> OnCloseViewsFor;
  // Shows a menu at a point of the screen; by default a QMenu built by BuildMenu, popped up there.
  std::function<void(const TTreeMenuItem& AMenu, QPoint AGlobal)> OnShowMenu;

private:
  void RightPress(QTreeWidgetItem* AItem, QPoint AAt);
  TFarmData* OpenFarms() const;
  TSelection& Sel() const;
  void NewBlock(int AType);
  // From the farmlet menu the selected farmlet's flag, else the current farm's.
  void ToggleGrouping(bool ABlocks);
  TTreeMenuItem Command(const std::string& AName, const std::string& ACaption, int APicture,
                        std::function<void()> AClick) const;
  TTreeMenuItem NewBlockSubmenu(const std::string& AOtherCaption);
  TTreeMenuItem NewEnterpriseSubmenu();
  TTreeMenuItem GroupSubmenu(bool ABlocks, bool AEnterprises);
  void Log(const std::string& AText) const;

  TFrameTreeView& FTree;
  TBitmapImageList FImageListMenus;
};

// The undo log's entry of a command, when a log is installed.
void AddTreeUndoEntry(const std::string& AAction, const std::string& AElement, const std::string& AOperand);
