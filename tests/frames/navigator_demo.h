#pragma once

#include <QHBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "controls/menu_panel/menu_panel.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/tree_commands.h"
#include "frames/navigation/tree_drag_drop.h"
#include "frames/navigation/view_menu_rows.h"

// The farm tree beside the view menu, wired as the main window wires them: every change of the tree's selection
// hands the selection and the last views to the menu and reloads it; choosing a row records its page name as the last
// view of the selection's code and reports the row's caption (OnPage); a Ctrl+click records it too and reports it
// (OnShelfPage). The tree's context menus, commands and drag and drop are attached to it; a change of the farms
// reloads the tree and the menu (Changed, which the program hands the set's change notice).
class TNavigatorDemo : public QWidget {
public:
  explicit TNavigatorDemo(TFarmData& AFarms, QWidget* AParent = nullptr)
      : QWidget(AParent),
        Tree(new TFrameTreeView(this)),
        Menu(new TFrameMenuPanel(this)),
        Commands(std::make_unique<TTreeCommands>(*Tree)),
        DragDrop(std::make_unique<TTreeDragDrop>(*Tree)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Tree, 1);
    layout->addWidget(Menu, 1);
    Tree->SetFarms(&AFarms);
    Tree->Sel().SetOnChange([this](TSelection&) { LoadMenu(); });
    Menu->OnSelect = [this](TMenuPanelItem* ARow) { Chosen(ARow, OnPage); };
    Menu->OnCtrlClick = [this](TMenuPanelItem* ARow) { Chosen(ARow, OnShelfPage); };
  }

  void Changed() {
    Tree->Load();
    LoadMenu();
  }

  void LoadMenu() {
    Menu->SetSel(&Tree->Sel());
    Menu->SetLastView(&Tree->LastView());
    Menu->Load();
  }

  TFrameTreeView* Tree;  // owned by the widget
  TFrameMenuPanel* Menu;
  std::unique_ptr<TTreeCommands> Commands;
  std::unique_ptr<TTreeDragDrop> DragDrop;  // owned by the widget
  std::function<void(const std::string& APage)> OnPage;
  std::function<void(const std::string& APage)> OnShelfPage;

private:
  void Chosen(TMenuPanelItem* ARow, const std::function<void(const std::string&)>& AReport) {
    Tree->LastView().GetByCode(Tree->Sel().Code()).SetValue(TViewMenuRows::SanitiseName(ARow->GetCaption()));
    if (AReport) AReport(ARow->GetCaption());
  }
};
