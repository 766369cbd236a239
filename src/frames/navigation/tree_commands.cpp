/*
 * Builds the farm tree's context menus as plain models, shows them through Qt, and carries out the
 * commands picked from them. A right press asks PopupMenu for a model chosen by the selection's
 * code letter, and BuildMenu turns it into a QMenu unless OnShowMenu takes it. Commands that add,
 * copy or delete objects write an undo entry and a snapshot before they touch the model, then move
 * the shared selection to the result. In-place renaming runs through the tree's editing hooks,
 * which the constructor sets and the destructor clears.
 */
#include "frames/navigation/tree_commands.h"

#include <QMenu>
#include <QPainter>
#include <QTreeWidget>
#include <QWidgetAction>

#include <exception>
#include <string>

#include "common/app/app_log.h"
#include "common/app/feature_set.h"
#include "common/app/undo_log.h"
#include "common/persist/store_list.h"
#include "common/persist/undo_boolean.h"
#include "common/series/monthly_string.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/frm_rename_mob.h"
#include "frames/navigation/frm_scale.h"
#include "frames/navigation/navigator_images.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/land/block.h"
#include "model/land/block_area_check.h"
#include "model/land/block_group.h"
#include "model/land/block_list.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/undeveloped_block_group.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "model/stock/stock_class_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/clock/clock.h"
#include "platform/prompt/message_prompt.h"

namespace {

// The activity code a new farmlet counts with the farm's cloud model.
constexpr int kNewFarmletActivity = 123;
// A temporary head count: NewMob sets it only while InitialiseLwgs runs and then puts the number
// back to 0.
constexpr int kNewMobOpeningNumber = 10;

const QColor kTouchColour(255, 0, 255);          // fuchsia
const QColor kTouchDisabledColour(128, 128, 192);

// The word serves as menu caption, as part of an item's name and as the base name of a new
// enterprise, so a change to it shows in all three.
std::string SpeciesWord(int ASpecies) {
  std::string word;
  SpeciesToString(static_cast<TSpecies>(ASpecies), word);
  return word;
}

// The Touch item of the generic menu, drawn by DiagnosticDrawItem.
class TDiagnosticItemWidget : public QWidget {
public:
  // The widget paints its own text and gives no size hint, so the minimum size is what keeps the
  // row from collapsing in the menu.
  TDiagnosticItemWidget(std::string ACaption, QWidget* AParent) : QWidget(AParent), FCaption(std::move(ACaption)) {
    setMinimumSize(120, 20);
    // Without tracking, a widget gets mouse moves only while a button is held.
    setMouseTracking(true);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TTreeCommands::DiagnosticDrawItem(painter, rect(), FCaption, isEnabled(), palette().color(QPalette::Base));
  }

private:
  std::string FCaption;
};

class TDiagnosticAction : public QWidgetAction {
public:
  TDiagnosticAction(std::string ACaption, QObject* AParent) : QWidgetAction(AParent), FCaption(std::move(ACaption)) {}

protected:
  // Qt asks for a widget for each menu that shows the action, so a new one is made on every call
  // and belongs to AParent.
  QWidget* createWidget(QWidget* AParent) override {
    auto* widget = new TDiagnosticItemWidget(FCaption, AParent);
    widget->setEnabled(isEnabled());
    return widget;
  }

private:
  std::string FCaption;
};

// Walks the model depth first and calls itself for submenus. A hidden item is dropped together
// with everything below it, so builders can leave items in the model and switch them by Visible
// alone.
void AddItems(QMenu& AMenu, const TTreeMenuItem& AModel, const TBitmapImageList& AImages) {
  for (const TTreeMenuItem& item : AModel.Items) {
    if (!item.Visible) continue;
    if (item.IsSeparator()) {
      AMenu.addSeparator();
      continue;
    }
    const QString caption = QString::fromStdString(item.Caption);
    QIcon icon;
    // A picture of -1, or any index outside the list, leaves the icon empty. With the 19 menu
    // pictures, 14 gets an icon and 19 would not.
    if (item.Picture >= 0 && item.Picture < AImages.Count())
      icon = QIcon(QPixmap::fromImage(ToQImage(AImages.GetBitmap(item.Picture))));
    // Children decide what an entry becomes: one with children is a submenu and its own OnClick is
    // not connected. One whose list came out empty is added as a plain action, which does nothing
    // when picked if it has no OnClick.
    if (!item.Items.empty()) {
      QMenu* sub = AMenu.addMenu(icon, caption);
      sub->setEnabled(item.Enabled);
      AddItems(*sub, item, AImages);
      continue;
    }
    QAction* action = nullptr;
    if (item.OwnerDrawn) {
      action = new TDiagnosticAction(item.Caption, &AMenu);
      AMenu.addAction(action);
    } else {
      action = AMenu.addAction(icon, caption);
    }
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checkable);
    action->setChecked(item.Checked);
    // The handler is copied into the connection because the model may be gone by the time the user
    // picks: RightPress returns while the menu is still open. AMenu as context ends the connection
    // with the menu.
    if (item.OnClick) QObject::connect(action, &QAction::triggered, &AMenu, [click = item.OnClick] { click(); });
  }
}

}  // namespace

// The entry is dropped without notice when no undo log exists, so commands can call this without a
// test.
void AddTreeUndoEntry(const std::string& AAction, const std::string& AElement, const std::string& AOperand) {
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, AOperand);
}

// The hooks capture this object, so it must stay at a fixed address for as long as they are set.
TTreeCommands::TTreeCommands(TFrameTreeView& ATree) : FTree(ATree), FImageListMenus(MakeTreeMenuImages()) {
  FTree.OnRightPress = [this](QTreeWidgetItem* AItem, QPoint AAt) { RightPress(AItem, AAt); };
  FTree.OnEditing = [this](QTreeWidgetItem* AItem) { return TreeView1Editing(AItem); };
  FTree.OnEdited = [this](QTreeWidgetItem* AItem, std::string& AText) { TreeView1Edited(AItem, AText); };
}

// The tree is only referenced and can live longer than this object; a hook left in place would
// then call into a destroyed one.
TTreeCommands::~TTreeCommands() {
  FTree.OnRightPress = nullptr;
  FTree.OnEditing = nullptr;
  FTree.OnEdited = nullptr;
}

// Returns the set only when it has a current farm. Commands rely on this and dereference
// GetCurrent() without a further test once they have a non-null result.
TFarmData* TTreeCommands::OpenFarms() const {
  TFarmData* farms = FTree.GetFarms();
  return farms && farms->GetCurrent() ? farms : nullptr;
}

TSelection& TTreeCommands::Sel() const { return FTree.Sel(); }

void TTreeCommands::Log(const std::string& AText) const {
  if (TFarmData* farms = FTree.GetFarms()) farms->GetAppLog().LogToFile(AText);
}

// Menus.

TTreeMenuItem TTreeCommands::Command(const std::string& AName, const std::string& ACaption, int APicture,
                                     std::function<void()> AClick) const {
  TTreeMenuItem item;
  item.Name = AName;
  item.Caption = ACaption;
  item.Picture = APicture;
  item.OnClick = std::move(AClick);
  return item;
}

TTreeMenuItem TTreeCommands::mnuAllFarms() {
  TTreeMenuItem menu;
  menu.Name = "mnuAllFarms";
  menu.Items.push_back(Command("itmSaveAll", "Save All", 1, [this] { itmSaveClick(); }));
  menu.Items.push_back(Command("itmCloseAll", "Close All", 3, [this] { itmCloseClick(); }));
  return menu;
}

// The farm menu calls the third kind "Other" and the plan menu calls it "Undeveloped"; both
// captions run the same command.
TTreeMenuItem TTreeCommands::NewBlockSubmenu(const std::string& AOtherCaption) {
  TTreeMenuItem menu = Command("itmNewBlockMenu", "New Block", 7, nullptr);
  menu.Items.push_back(Command("itmNewPastoral", "Pastoral", 7, [this] { NewBlockPastoral(); }));
  menu.Items.push_back(Command("itmNewForestry", "Forestry", 15, [this] { NewBlockForestry(); }));
  menu.Items.push_back(Command("itmNewOther", AOtherCaption, 17, [this] { NewBlockUndeveloped(); }));
  return menu;
}

TTreeMenuItem TTreeCommands::NewEnterpriseSubmenu() {
  TTreeMenuItem menu = Command("itmNewEnterprise", "New Enterprise", 8, nullptr);
  for (int species = 0; species < kSpeciesCount; ++species) {
    TTreeMenuItem item =
        Command("itmNew" + SpeciesWord(species), SpeciesWord(species), species == spDairy ? 9 : -1,
                [this, species] { NewEnterprise(species); });
    item.Tag = species;
    // The dairy item stays in the model but AddItems skips it, so the menu on screen offers no
    // dairy enterprise.
    item.Visible = species != spDairy;
    menu.Items.push_back(std::move(item));
  }
  return menu;
}

// The check marks are a picture of the state at the time the menu is built. A click toggles the
// model, and the next menu is built afresh from it.
TTreeMenuItem TTreeCommands::GroupSubmenu(bool ABlocks, bool AEnterprises) {
  TTreeMenuItem menu = Command("itmGroup", "Group", -1, nullptr);
  TTreeMenuItem blocks = Command("itmGroupBlocks", "Blocks", -1, [this] { itmGroupBlocksClick(); });
  blocks.Checkable = true;
  blocks.Checked = ABlocks;
  TTreeMenuItem enterprises = Command("itmGroupEnterprises", "Enterprises", -1, [this] { itmGroupEnterprisesClick(); });
  enterprises.Checkable = true;
  enterprises.Checked = AEnterprises;
  menu.Items.push_back(std::move(blocks));
  menu.Items.push_back(std::move(enterprises));
  return menu;
}

TTreeMenuItem TTreeCommands::mnuFarmPopup() {
  TTreeMenuItem menu;
  menu.Name = "mnuFarm";
  TFarmData* farms = FTree.GetFarms();
  // The current farm stands for the one selected, since TSelection::SetSelObject makes a newly
  // selected farm the current one.
  TFarm* farm = farms ? farms->GetCurrent() : nullptr;
  const bool inactive = farm && !farm->GetActive();
  // This flag switches the menu between two shapes. In the farmlet view New Farmlet is offered and
  // the block, enterprise and group submenus are hidden; in the whole-farm view it is the other
  // way round.
  const bool farmlets = farm && farm->GetShowFarmlets();
  menu.Items.push_back(Command("itmSave", "Save", 0, [this] { itmSaveClick(); }));
  menu.Items.push_back(Command("itmClose", "Close", 2, [this] { itmCloseClick(); }));
  TTreeMenuItem active = Command("itmMakeActive", "Make Active", -1, [this] { MakeActive(); });
  active.Visible = inactive;
  menu.Items.push_back(std::move(active));
  // The separator shares the condition of Make Active, so no stray line is left when that item is
  // hidden.
  menu.Items.push_back(TTreeMenuItem::Separator(inactive));
  menu.Items.push_back(Command("itmFarmletView", std::string(farmlets ? "Whole Farm" : "Farmlet") + " View",
                               farmlets ? 4 : 6, [this] { FTree.ShowHideFarmlets(); }));
  menu.Items.push_back(TTreeMenuItem::Separator());
  menu.Items.push_back(TTreeMenuItem::Separator());
  TTreeMenuItem single = Command("itmNewBlock", "New Block", 7, [this] { NewBlockPastoral(); });
  single.Visible = false;
  menu.Items.push_back(std::move(single));
  TTreeMenuItem blocks = NewBlockSubmenu("Other");
  blocks.Visible = !farmlets;
  menu.Items.push_back(std::move(blocks));
  TTreeMenuItem enterprises = NewEnterpriseSubmenu();
  enterprises.Visible = !farmlets;
  menu.Items.push_back(std::move(enterprises));
  TTreeMenuItem farmlet = Command("itmNewFarmlet", "New Farmlet", 5, [this] { NewFarmlet(); });
  farmlet.Visible = farmlets;
  menu.Items.push_back(std::move(farmlet));
  menu.Items.push_back(TTreeMenuItem::Separator());
  TTreeMenuItem group = GroupSubmenu(farm && farm->GetShowBlockGroups(), farm && farm->GetShowSpecies());
  group.Visible = !farmlets;
  menu.Items.push_back(std::move(group));
  return menu;
}

TTreeMenuItem TTreeCommands::mnuPlanPopup() {
  TTreeMenuItem menu;
  menu.Name = "mnuPlan";
  TPlan* plan = Sel().Plan();
  // PopupMenu lets plans through even when they are locked, so the lock has to be applied here, by
  // disabling the two submenus that add objects.
  const bool locked = plan && plan->GetLocked();
  TTreeMenuItem single = Command("itmNewBlock", "New Block", 7, [this] { NewBlockPastoral(); });
  single.Visible = false;
  menu.Items.push_back(std::move(single));
  TTreeMenuItem blocks = NewBlockSubmenu("Undeveloped");
  blocks.Enabled = !locked;
  menu.Items.push_back(std::move(blocks));
  TTreeMenuItem enterprises = NewEnterpriseSubmenu();
  enterprises.Enabled = !locked;
  menu.Items.push_back(std::move(enterprises));
  menu.Items.push_back(TTreeMenuItem::Separator());
  // Both marks stay off when there is no plan or when the selected unit has no farmlet.
  bool groupBlocks = false;
  bool groupEnterprises = false;
  if (plan)
    if (TFarmlet* farmlet = plan->GetFarmlets().GetUnit(Sel().GetSelUnit())) {
      groupBlocks = farmlet->GetShowBlockGroups()->GetValue();
      groupEnterprises = farmlet->GetShowSpecies()->GetValue();
    }
  menu.Items.push_back(GroupSubmenu(groupBlocks, groupEnterprises));
  menu.Items.push_back(TTreeMenuItem::Separator());
  menu.Items.push_back(Command("itmDelete", "Delete", 14, [this] { DeleteObject(); }));
  return menu;
}

// The submenu lists the stock classes of one species. The range test guards the picture table:
// species 2 gets picture 12, while -1, passed when no enterprise is selected, gets no picture and
// also matches no class.
TTreeMenuItem TTreeCommands::NewMobMenu(int ASpecies) {
  static constexpr int kPictures[] = {10, 11, 12, 11};
  TTreeMenuItem menu = Command("itmNewMob", "New Mob", ASpecies >= 0 && ASpecies < 4 ? kPictures[ASpecies] : -1,
                               nullptr);
  const TStockClassList& classes = GetStockClassList();
  int sex = 0;
  for (int i = 0; i < classes.Count(); ++i) {
    // The mixed-sex classes.
    if (i == 34 || i == 35 || i == 36 || i == 46) continue;
    const TStockClass& stockClass = *classes.GetItem(i);
    if (stockClass.Species() != ASpecies) continue;
    // Classes are grouped by sex only as far as the list already orders them: a separator goes in
    // wherever the sex differs from that of the last class kept. Sexes 0, 0, 1 give two items, a
    // separator and one item.
    if (static_cast<int>(stockClass.Sex()) != sex) menu.Items.push_back(TTreeMenuItem::Separator());
    sex = static_cast<int>(stockClass.Sex());
    // The index i is captured by value and is the key NewMob looks up in the same class list, so
    // it must be the list position, not the position in the menu.
    TTreeMenuItem item = Command("itmClass" + std::to_string(i), stockClass.PluralName(), -1, [this, i] { NewMob(i); });
    item.Tag = i;
    menu.Items.push_back(std::move(item));
  }
  return menu;
}

TTreeMenuItem TTreeCommands::mnuEnterprisePopup() {
  TTreeMenuItem menu;
  menu.Name = "mnuEnterprise";
  TEnterprise* enterprise = Sel().Enterprise();
  menu.Items.push_back(NewMobMenu(enterprise ? enterprise->GetSpecies() : -1));
  menu.Items.push_back(TTreeMenuItem::Separator());
  menu.Items.push_back(Command("itmDuplicate", "Duplicate", 13, [this] { DuplicateObject(); }));
  menu.Items.push_back(Command("itmDelete", "Delete", 14, [this] { DeleteObject(); }));
  menu.Items.push_back(Command("itmRename", "Rename", -1, [this] { RenameObject(); }));
  menu.Items.push_back(Command("itmScale", "Scale...", -1, [this] { ScaleObject(); }));
  return menu;
}

TTreeMenuItem TTreeCommands::mnuGenericPopup() {
  TTreeMenuItem menu;
  menu.Name = "mnuGeneric";
  menu.Items.push_back(Command("itmDuplicate", "Duplicate", 13, [this] { DuplicateObject(); }));
  menu.Items.push_back(Command("itmDelete", "Delete", 14, [this] { DeleteObject(); }));
  menu.Items.push_back(Command("itmRename", "Rename", -1, [this] { RenameObject(); }));
  TTreeMenuItem scale = Command("itmScale", "Scale...", -1, [this] { ScaleObject(); });
  // Blocks share this menu, but ScaleObject acts only on enterprises and mobs, so the item is
  // shown for mobs alone.
  scale.Visible = Sel().Code() == 'M';
  menu.Items.push_back(std::move(scale));
  menu.Items.push_back(TTreeMenuItem::Separator());
  TTreeMenuItem touch = Command("itmTouch", "Touch", -1, [this] { TouchObject(); });
  touch.OwnerDrawn = true;
  TFarmData* farms = FTree.GetFarms();
  touch.Visible = farms && farms->GetFeatures().Diagnostic().GetActive();
  menu.Items.push_back(std::move(touch));
  return menu;
}

TTreeMenuItem TTreeCommands::mnuSpecies() {
  static constexpr int kPictures[] = {8, 9, 18, 9};
  TTreeMenuItem menu;
  menu.Name = "mnuSpecies";
  // The test must come before the cast below, which is unchecked and valid only for a species
  // group. For another code the menu comes back without items.
  if (Sel().Code() != 'G') return menu;
  const auto& group = static_cast<const TSpeciesGroup&>(*Sel().GetSelObject());
  const int species = group.GetSpecies();
  TTreeMenuItem item = Command("itmNewSpeciesEnterprise", "New " + group.GetName() + " Enterprise",
                               species >= 0 && species < 4 ? kPictures[species] : -1,
                               [this, species] { NewEnterprise(species); });
  item.Tag = species;
  menu.Items.push_back(std::move(item));
  return menu;
}

TTreeMenuItem TTreeCommands::mnuBlockGroup() {
  TTreeMenuItem menu;
  menu.Name = "mnuBlockGroup";
  if (Sel().Code() != 'W') return menu;
  const int type = static_cast<const TBlockGroup&>(*Sel().GetSelObject()).GetBlockType();
  TTreeMenuItem item;
  switch (type) {
    case btPastoral: item = Command("itmNewGroupBlock", "New Pastoral Block", 7, [this] { NewBlockPastoral(); }); break;
    case btForestry: item = Command("itmNewGroupBlock", "New Forestry Block", 15, [this] { NewBlockForestry(); }); break;
    // Any type other than pastoral and forestry ends here and creates an undeveloped block.
    default: item = Command("itmNewGroupBlock", "New 'Other' Block", 17, [this] { NewBlockUndeveloped(); }); break;
  }
  item.Tag = type;
  menu.Items.push_back(std::move(item));
  return menu;
}

// An empty result means no menu at all: no current farm, nothing selected, a locked plan or a code
// without a menu.
std::optional<TTreeMenuItem> TTreeCommands::PopupMenu() {
  if (!OpenFarms() || Sel().None()) return std::nullopt;
  const char code = Sel().Code();
  // Objects inside a locked plan get no menu. The plan itself is exempt because its menu handles
  // the lock item by item, and the set of farms passes since Plan() gives none for it.
  if (code != 'P')
    if (TPlan* plan = Sel().Plan(); plan && plan->GetLocked()) return std::nullopt;
  switch (code) {
    case 'A': return mnuAllFarms();
    case 'F': return mnuFarmPopup();
    case 'P': return mnuPlanPopup();
    case 'W': return mnuBlockGroup();
    case 'B':
    case 'M': return mnuGenericPopup();
    case 'G': return mnuSpecies();
    case 'E': return mnuEnterprisePopup();
    default: return std::nullopt;
  }
}

// The menu belongs to AParent and keeps no link to AMenu, as AddItems copies what it needs.
QMenu* TTreeCommands::BuildMenu(const TTreeMenuItem& AMenu, QWidget* AParent) const {
  auto* menu = new QMenu(AParent);
  AddItems(*menu, AMenu, FImageListMenus);
  return menu;
}

void TTreeCommands::DiagnosticDrawItem(QPainter& APainter, const QRect& ARect, const std::string& ACaption,
                                       bool AEnabled, const QColor& ABackground) {
  APainter.fillRect(ARect, ABackground);
  QString caption = QString::fromStdString(ACaption);
  // QPainter draws this text literally, so an ampersand that marks a shortcut key would show up:
  // "To&uch" has to become "Touch".
  caption.remove('&');
  APainter.setPen(AEnabled ? kTouchColour : kTouchDisabledColour);
  // Plain text in the one colour, as the menu's own items are drawn.
  QFont font = APainter.font();
  font.setStyleStrategy(QFont::NoAntialias);
  APainter.setFont(font);
  const QFontMetrics metrics(font);
  // drawText takes the y of the baseline, not of the top. Adding the ascent puts the text 2 pixels
  // below the top edge: with a top of 0 and an ascent of 11 the baseline is at 13.
  APainter.drawText(ARect.left() + 30, ARect.top() + 2 + metrics.ascent(), caption);
}

// The menu follows the selection and not AItem, so it fits the pressed node only if the tree has
// already selected that node.
void TTreeCommands::RightPress(QTreeWidgetItem* AItem, QPoint AAt) {
  (void)AItem;
  std::optional<TTreeMenuItem> menu = PopupMenu();
  if (!menu) return;
  const QPoint global = FTree.TreeView1->viewport()->mapToGlobal(AAt);
  // A handler here replaces the Qt menu completely: it gets the model and the global position, and
  // no QMenu is built.
  if (OnShowMenu) {
    OnShowMenu(*menu, global);
    return;
  }
  QMenu* shown = BuildMenu(*menu, &FTree);
  // popup() returns at once, so the menu cannot be deleted here. Without this attribute every
  // right press would leave another hidden menu under the tree until the tree itself goes.
  shown->setAttribute(Qt::WA_DeleteOnClose);
  shown->popup(global);
}

// Commands.

void TTreeCommands::itmSaveClick() {
  if (FTree.OnSave) FTree.OnSave();
}

void TTreeCommands::itmCloseClick() {
  if (FTree.OnClose) FTree.OnClose();
}

void TTreeCommands::MakeActive() {
  TFarmData* farms = OpenFarms();
  if (!farms) return;
  farms->GetCurrent()->Activate();
  // Transfers are resolved after Activate so that the work sees the farm in its new state.
  farms->ResolveAllTransfers();
  FTree.TreeView1->viewport()->update();
}

void TTreeCommands::NewBlockPastoral() { NewBlock(btPastoral); }
void TTreeCommands::NewBlockForestry() { NewBlock(btForestry); }
void TTreeCommands::NewBlockUndeveloped() { NewBlock(btUndeveloped); }

// Adds a block of the given kind to the selected plan, selects it and, for pastoral blocks, checks
// the areas afterwards. The check needs the finished block, so a refusal is handled by undoing the
// command, not by preventing it.
void TTreeCommands::NewBlock(int AType) {
  TFarmData* farms = OpenFarms();
  TPlan* plan = Sel().Plan();
  if (!farms || !plan) return;
  TFarm& farm = *farms->GetCurrent();
  const double began = GetClock().Now();
  AddTreeUndoEntry("New", "Block", "");
  farm.SaveSnapshot();
  // Set before the selection changes, so the remembered view is already in place when the change
  // listeners run.
  if (AType == btPastoral) FTree.LastView().GetByCode('B').SetValue("Properties");
  // The casts to the common base give the conditional one type, so the rest of the method can
  // treat the three lists alike.
  TBlockList& list = AType == btPastoral    ? static_cast<TBlockList&>(plan->GetPastoralBlocks())
                     : AType == btForestry ? plan->GetBlocks().GetForestry().GetList()
                                           : plan->GetBlocks().GetUndeveloped().GetList();
  auto& block = static_cast<TBlock&>(*list.AddItem());
  block.SetArea(AType == btForestry ? 20 : 100);
  Sel().SetSelObject(&block);
  FTree.SetNewObject(true);
  // A unit of -1 means no farmlet was picked; such a block goes to unit 0, while a selected unit
  // of 2 is kept.
  block.SetInitialUnit(std::max(Sel().GetSelUnit(), 0));
  if (AType == btPastoral && !TBlockAreaCheck::Execute(TBlockAreaCheck::kNewBlock, block)) {
    farm.Undo(began);
    // The undo takes the new block out of the model, so the tree has to be rebuilt to drop its
    // node.
    FTree.Load();
  }
}

void TTreeCommands::NewEnterprise(int ASpecies) {
  TFarmData* farms = OpenFarms();
  TPlan* plan = Sel().Plan();
  if (!farms || !plan) return;
  const std::string word = SpeciesWord(ASpecies);
  AddTreeUndoEntry("New", word + " Enterprise", "");
  farms->GetCurrent()->SaveSnapshot();
  TEnterpriseList& list = plan->GetEnterprises();
  auto& enterprise = static_cast<TEnterprise&>(*list.AddItem());
  enterprise.SetSpecies(static_cast<TSpecies>(ASpecies));
  // The name is made unique within the plan's enterprise list, so a second enterprise of a species
  // does not share the first one's name.
  enterprise.SetName(list.UniqueName(word, true));
  enterprise.SetDefaultUnit(std::max(Sel().GetSelUnit(), 0));
  Sel().SetSelObject(&enterprise);
  FTree.SetNewObject(true);
}

void TTreeCommands::NewMob(int AClass) {
  TFarmData* farms = OpenFarms();
  TEnterprise* enterprise = Sel().Enterprise();
  if (!farms || !enterprise) return;
  TFarm& farm = *farms->GetCurrent();
  TMobList& mobs = enterprise->GetMobs();
  // The pattern lends its breeds to the new mob: the selected mob if there is one, otherwise the
  // last in the enterprise. It must be found before AddSpeciesItem, or the last mob could be the
  // new one itself.
  TMob* pattern = Sel().Mob();
  if (!pattern && mobs.GetCount() > 0) pattern = mobs.GetMob(mobs.GetCount() - 1);
  AddTreeUndoEntry("New", "Mob", enterprise->GetName());
  farm.SaveSnapshot();
  TMob* mob = nullptr;
  try {
    mob = mobs.AddSpeciesItem(enterprise->GetSpecies());
  } catch (const std::runtime_error& error) {
    // A dairy enterprise: the refusal ends the command; the undo entry and snapshot stay.
    MessageOK(error.what());
    return;
  }
  if (!mob) return;
  if (pattern) {
    mob->GetMobClass().GetSireBreed().SetBreed(pattern->GetMobClass().GetSireBreed().GetBreed());
    mob->GetMobClass().GetDamBreed().SetBreed(pattern->GetMobClass().GetDamBreed().GetBreed());
    // The mates take their sire breed after the mob's own breeds have been copied; an earlier call
    // would work from the breeds the mob was created with.
    TMatingList& matings = *mob->GetMatings();
    for (int i = 0; i < matings.Count(); ++i) matings.GetMating(i)->GetMate().SetSireBreed();
  }
  mob->SetInitialUnit(Sel().GetSelUnit());
  if (const TStockClass* stockClass = GetStockClassList().GetItem(AClass)) {
    const TMonthRange& run = farm.GetCalendar().GetRun();
    mob->GetMobClass().GetSex().SetSex(stockClass->Sex());
    mob->GetNames().SetByCode(run.GetStart1Code(), stockClass->PluralName());
    mob->MakeNameUnique();
    mob->SetMixedAge(!stockClass->CanAge());
    // A start month of 7 leaves the class's default age as it is and other months shift it. A
    // default of 20 becomes 23 with a start month of 10, and 14 with a start month of 1.
    mob->SetStartAge(stockClass->DefaultAge2() + run.GetStart1Month() - 7);
    TPurchase& opening = mob->GetEvents().GetInitialEvent();
    opening.SetEventDate(run.GetStartDate());
    opening.GetAdult().SetLiveWt(static_cast<float>(stockClass->DefaultLwt()));
  }
  // The cast is null for other species, which skips them. The line depends on SetMixedAge having
  // run: a class that cannot age makes the mob mixed, giving 1.1 in place of 1.5.
  if (auto* sheep = dynamic_cast<TSheep*>(mob)) sheep->SetAdjustWool(mob->GetMixedAge() ? 1.1f : 1.5f);
  // The gains start from a mob with stock; the new mob opens empty whatever happens.
  TAcquireAge& adults = mob->GetEvents().GetInitialEvent().GetAdult();
  adults.SetNumber(kNewMobOpeningNumber);
  try {
    mob->InitialiseLwgs();
  } catch (...) {
    adults.SetNumber(0);
    // The exception is passed on, but only after the count is back at 0, so a failed start does
    // not leave 10 animals in the mob.
    throw;
  }
  adults.SetNumber(0);
  FTree.LastView().GetByCode('M').SetValue("Properties");
  Sel().SetSelObject(mob);
  // Runs last, when the mob is complete and in its list, so that transfers are matched against the
  // final set of mobs.
  farms->ResolveAllTransfers();
}

void TTreeCommands::NewFarmlet() {
  TFarmData* farms = OpenFarms();
  if (!farms) return;
  TFarm& farm = *farms->GetCurrent();
  FarmCloudLogActivity(farm, kNewFarmletActivity);
  AddTreeUndoEntry("New", "Farmlet", "");
  farm.SaveSnapshot();
  FTree.LastView().GetByCode('P').SetValue("Properties");
  TPlan& plan = *farm.GetPlan();
  plan.GetFarmlets().GetList().AddItem();
  // The new farmlet is the last in the list, so with three farmlets its unit is 2. The unit goes
  // first because SetSelObject does nothing when this plan is already selected; the unit change
  // then gives the only notice.
  Sel().SetSelUnit(plan.GetFarmlets().Count() - 1);
  Sel().SetSelObject(&plan);
  FTree.SetNewObject(true);
  farm.SetShowFarmlets(true);
}

void TTreeCommands::itmGroupBlocksClick() { ToggleGrouping(true); }

void TTreeCommands::itmGroupEnterprisesClick() { ToggleGrouping(false); }

void TTreeCommands::ToggleGrouping(bool ABlocks) {
  TFarmData* farms = OpenFarms();
  if (!farms) return;
  // On a plan node the switch belongs to the selected farmlet. From other nodes it belongs to the
  // current farm, so the two keep separate grouping settings.
  if (Sel().Code() == 'P') {
    if (TFarmlet* farmlet = Sel().Plan()->GetFarmlets().GetUnit(Sel().GetSelUnit()))
      (ABlocks ? farmlet->GetShowBlockGroups() : farmlet->GetShowSpecies())->Toggle();
    return;
  }
  TFarm& farm = *farms->GetCurrent();
  if (ABlocks)
    farm.SetShowBlockGroups(!farm.GetShowBlockGroups());
  else
    farm.SetShowSpecies(!farm.GetShowSpecies());
}

// Copies the selected block, enterprise or mob into the same list. List() is null for other codes,
// which ends the command before anything is logged or saved.
void TTreeCommands::DuplicateObject() {
  TFarmData* farms = OpenFarms();
  TStoreList* list = Sel().List();
  if (!farms || !list) return;
  TStoreObject& source = *Sel().GetSelObject();
  const char code = Sel().Code();
  AddTreeUndoEntry("Duplicate", source.GetName(), "");
  farms->SaveSnapshot();
  const double began = GetClock().Now();
  TStoreObject* copy = nullptr;
  // Mobs are created by species, so that the copy has the same class as its source before Assign
  // fills it.
  if (code == 'M')
    copy = static_cast<TMobList&>(*list).AddSpeciesItem(static_cast<TMob&>(source).GetSpecies());
  else
    copy = dynamic_cast<TStoreObject*>(list->AddItem());
  if (!copy) return;
  {
    // The list stays suspended while the copy is only partly filled. The small guard object
    // resumes it on leaving the block, even when Assign throws.
    list->SetSuspended(true);
    struct TResume {
      TStoreList& List;
      ~TResume() { List.SetSuspended(false); }
    } resume{*list};
    copy->Assign(source);
    // Has to follow Assign, so that it works on the copied contents and on the children that came
    // with them.
    TLifetimeID::InitialiseAll(copy);
  }
  if (code == 'E') static_cast<TEnterprise&>(*copy).TouchAll();
  if (code == 'M') {
    auto& mob = static_cast<TMob&>(*copy);
    mob.Touch();
    // Assign brought over the source's open state and its link to another mob. Both are reset so
    // that the copy does not claim a partner that belongs to the source.
    mob.SetOpenState(osNone);
    mob.SetOtherMob(nullptr);
    mob.MakeNameUnique();
  }
  const std::string taken = copy->GetName();
  auto* enterprise = code == 'E' ? static_cast<TEnterprise*>(copy) : nullptr;
  const bool loading = enterprise && enterprise->GetLoading();
  if (enterprise) enterprise->SetLoading(true);
  // The copy first gets a unique name so that it does not count as a holder of its old one. If the
  // source still has "Hill", the unique name stays; if nobody else has it, as after
  // MakeNameUnique, the copy takes it back. For an enterprise the loading flag is on during both
  // changes and then gets its earlier value again.
  copy->SetName(list->UniqueName(taken, true));
  if (!list->ContainsThisName(taken)) copy->SetName(taken);
  if (enterprise) enterprise->SetLoading(loading);
  Sel().SetSelObject(copy);
  if (code == 'B') {
    auto& blocks = static_cast<TBlockList&>(*list);
    if (blocks.GetCount() > 0 &&
        !TBlockAreaCheck::Execute(TBlockAreaCheck::kDuplicateBlock, static_cast<TBlock&>(*blocks.GetItem(0)))) {
      farms->Undo(began);
      FTree.Load();
    }
  }
  farms->TouchAll();
  farms->ResolveAllTransfers();
}

void TTreeCommands::DeleteObject() {
  TFarmData* farms = OpenFarms();
  if (!farms || Sel().None()) return;
  const char code = Sel().Code();
  TStoreObject* object = Sel().GetSelObject();
  const int unit = Sel().GetSelUnit();
  // With a unit of 0 or more the node stands for a farmlet, and the unit is its index in the
  // farmlet list. A plan node with unit -1 goes on to List(), which is null for P, so the plan
  // itself is not deleted.
  if (code == 'P' && unit >= 0) {
    TFarmletData& farmlets = Sel().Plan()->GetFarmlets();
    AddTreeUndoEntry("Delete", farmlets.GetUnit(unit)->GetName(), "");
    farms->SaveSnapshot();
    farmlets.GetList().DeleteItem(unit);
    return;
  }
  TStoreList* list = Sel().List();
  if (!list) return;
  const double began = GetClock().Now();
  AddTreeUndoEntry("Delete", object->GetName(), "");
  farms->SaveSnapshot();
  // The mob systems let go of the mobs after the snapshot, so that Undo puts the mobs back into their systems too.
  if (code == 'E' || code == 'M')
    if (TPlan* plan = Sel().Plan()) plan->GetMobSystems().RemoveFor(object);
  if (OnCloseViewsFor) OnCloseViewsFor(object);
  // Nothing may point at the object once it has gone from its list.
  QTreeWidget& tree = *FTree.TreeView1;
  // Deleting the current item makes Qt choose another, which may show the same object, so the loop
  // goes on until the current node belongs to something else or none is left.
  for (QTreeWidgetItem* item = tree.currentItem(); item && TFrameTreeView::NodeData(item) == object;
       item = tree.currentItem())
    delete item;
  // Clear is silent, so no listener runs between here and the deletion. The list position is
  // looked up afterwards, while the object is still in the list.
  Sel().Clear();
  list->DeleteItem(list->IndexOf(object));
  QTreeWidgetItem* selected = tree.currentItem();
  // When no node is current, the first top-level one takes over, so the selection stays empty only
  // if the tree has no nodes.
  if (!selected && tree.topLevelItemCount() > 0) {
    selected = tree.topLevelItem(0);
    tree.setCurrentItem(selected);
  }
  if (selected) {
    // Unit first, object second, so that the notice for the object sees a matching pair.
    Sel().SetSelUnit(TFrameTreeView::NodeUnit(selected));
    Sel().SetSelObject(TFrameTreeView::NodeData(selected));
  }
  if (code == 'B' && list->GetCount() > 0) {
    // Any remaining block will do to start the check, as the deleted one can no longer be passed.
    // Without remaining blocks the check is skipped and the tree is just reloaded.
    if (!TBlockAreaCheck::Execute(TBlockAreaCheck::kDeleteBlock, static_cast<TBlock&>(*list->GetItem(0)))) {
      farms->Undo(began);
      FTree.Load();
    }
  } else {
    FTree.Load();
  }
  if (code == 'E' || code == 'M') farms->ResolveAllTransfers();
}

// Mobs are renamed in a dialog because TreeView1Editing refuses code M. Other objects are edited
// in the tree, where that method still decides whether the edit may start.
void TTreeCommands::RenameObject() {
  if (Sel().Code() == 'M') {
    Log("Rename Mob");
    navigation::TfrmRenameMob dialog(&FTree);
    dialog.SetMob(Sel().Mob());
    dialog.ShowModal();
    return;
  }
  Log("Rename Object");
  FTree.EditCaption(FTree.TreeView1->currentItem());
}

bool TTreeCommands::TreeView1Editing(QTreeWidgetItem* AItem) {
  TFarmData* farms = OpenFarms();
  TStoreObject* object = TFrameTreeView::NodeData(AItem);
  if (!farms || !object) return false;
  if (const TPlan* plan = TPlan::GetOwnerPlan(object); plan && plan->GetLocked()) return false;
  const char code = object->GetCode();
  // A farmlet's node carries the plan as its object, so the plan's own GetCanRename must not
  // decide; the unit tells the two apart.
  const bool farmlet = code == 'P' && TFrameTreeView::NodeUnit(AItem) >= 0;
  if (!farmlet && (!object->GetCanRename() || code == 'M' || code == 'F')) return false;
  // The entry and snapshot are made as the edit opens, while the model still holds the old name;
  // TreeView1Edited only writes the new one.
  AddTreeUndoEntry("Rename", AItem->text(0).toStdString(), "");
  farms->SaveSnapshot();
  return true;
}

void TTreeCommands::TreeView1Edited(QTreeWidgetItem* AItem, std::string& AText) {
  TStoreObject* object = TFrameTreeView::NodeData(AItem);
  if (!object) return;
  const int unit = TFrameTreeView::NodeUnit(AItem);
  if (object->GetCode() == 'P' && unit >= 0) {
    TFarmlet& farmlet = *static_cast<TPlan&>(*object).GetFarmlets().GetUnit(unit);
    farmlet.SetName(AText);
    // AText goes back to the tree as the node's caption, so it is read again from the model, which
    // may have stored something other than what was typed.
    AText = farmlet.GetName();
    return;
  }
  object->SetName(AText);
  AText = object->GetName();
}

void TTreeCommands::ScaleObject() {
  Log("Scale Object");
  const char code = Sel().Code();
  if (code != 'E' && code != 'M') return;
  TfrmScale dialog(&FTree);
  // The dialog gets its object before FormShow, which prepares it for display, and only then runs
  // modally.
  dialog.SetSelObject(Sel().GetSelObject());
  dialog.FormShow();
  dialog.ShowModal();
}

void TTreeCommands::TouchObject() {
  switch (Sel().Code()) {
    case 'B':
      // Other kinds of block give null here and are left alone.
      if (TPastoralBlock* block = Sel().PastoralBlock()) block->Touch();
      break;
    case 'M': Sel().Mob()->Touch(); break;
    case 'E': Sel().Enterprise()->TouchAll(); break;
    case 'F': Sel().Farm()->TouchAll(); break;
    // Touches the whole plan, even when the node stands for one of its farmlets.
    case 'P': Sel().Plan()->TouchAll(); break;
    default: break;
  }
}
