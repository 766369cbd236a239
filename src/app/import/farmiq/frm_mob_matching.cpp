/*
 * Lets the user drag imported groups between the unmatched list and the mobs of a farm's plan. The
 * left panel holds the targets (FItems), the middle one the groups of the chosen target (FGroups),
 * and the right one the fields of the chosen group. Choosing on the left reloads the middle, which
 * in turn refreshes the right. A drop changes the model at once, so OK merely closes, while
 * cancelling goes back through Farm->Undo with the time taken in FormShow. Farm, Mobs and Age have
 * to be set before ShowModal.
 */
#include "app/import/farmiq/frm_mob_matching.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "app/import/farmiq/frm_import_cancel.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/navigation/navigator_images.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clock/clock.h"
#include "platform/prompt/message_prompt.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

// The constructor loads and the destructor saves the window under this key, so both have to use
// the same one.
constexpr const char* kMobMatchKey = "MobMatch";
constexpr int kMatchButtonWidth = 90;   // pixels
constexpr int kMatchButtonHeight = 25;  // pixels
constexpr int kMatchBarHeight = 37;     // pixels
constexpr int kMatchStripHeight = 24;   // pixels

// A group: a tag in the program's teal. The unmatched list: an open tray. Both 16 x 16 on white.
TBitmap MatchPicture(bool ATray, QColor AColour) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(AColour.darker(140));
  painter.setBrush(AColour);
  if (ATray) {
    painter.drawRect(2, 7, 11, 6);
    painter.drawLine(2, 7, 5, 3);
    painter.drawLine(13, 7, 10, 3);
  } else {
    painter.drawRoundedRect(2, 4, 11, 8, 2, 2);
    painter.setBrush(Qt::white);
    painter.drawEllipse(4, 7, 2, 2);
  }
  painter.end();
  // The bottom left pixel is what DropTargetPicture reads as the transparent colour, so it is
  // forced to the white of the ground whatever was drawn.
  image.setPixelColor(0, 15, Qt::white);
  return ToBitmap(image);
}

// A picture of the farm tree over an orange ground: the drop target.
TBitmap DropTargetPicture(const TBitmap& ABitmap) {
  // The pixels that equal the bottom left one count as ground and turn orange. That corner is then
  // set to white, because a corner left orange would make orange the transparent colour under the
  // same convention and the highlight would vanish.
  QImage image = ToQImage(ABitmap).convertToFormat(QImage::Format_RGB32);
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == transparent) image.setPixel(x, y, qRgb(255, 200, 120));
  image.setPixel(0, image.height() - 1, qRgb(255, 255, 255));
  return ToBitmap(image);
}

// The order is fixed by the icon numbers used elsewhere: 0 is the group tag, 1 the tray, 2 to 4
// the tree pictures 4 to 6, and 5 to 8 the orange forms of 1 to 4. A drop target's picture thus
// lies four places after its plain one, for example 3 and 7. Insert nothing in the middle without
// adjusting the icon functions.
TBitmapImageList MakeMobMatchImages() {
  const TBitmapImageList tree = MakeTreeImages();
  TBitmapImageList images;
  images.Add(MatchPicture(false, QColor(0, 128, 128)));
  images.Add(MatchPicture(true, QColor(128, 128, 128)));
  for (int index : {4, 5, 6}) images.Add(tree.GetBitmap(index));
  images.Add(DropTargetPicture(MatchPicture(true, QColor(128, 128, 128))));
  for (int index : {4, 5, 6}) images.Add(DropTargetPicture(tree.GetBitmap(index)));
  return images;
}

TCustomPanel* MatchPanel(QWidget* AParent, TAlign AAlign) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->SetBevelOuter(bvNone);
  return panel;
}

QPushButton* MatchButton(QWidget* AParent, const char* AName, const char* ACaption) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setObjectName(AName);
  button->resize(kMatchButtonWidth, kMatchButtonHeight);
  return button;
}

// Carriage returns become line feeds, which a label shows as line breaks: "a\rb" gives two lines.
// A "\r\n" pair would give two breaks, hence an empty line between.
QString MatchQText(const std::string& AText) {
  std::string text = AText;
  for (char& c : text)
    if (c == '\r') c = '\n';
  return QString::fromStdString(text);
}

}  // namespace

TfrmMobMatching::TfrmMobMatching(QWidget* AParent)
    : TModalForm("TfrmMobMatching", AParent), FImages(MakeMobMatchImages()) {
  setWindowTitle("Match Mobs");
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  resize(900, 600);
  auto* layout = new TAlignLayout(this);
  auto* bar = MatchPanel(this, alBottom);
  bar->resize(bar->width(), kMatchBarHeight);
  layout->addWidget(bar);
  btnOK = MatchButton(bar, "btnOK", "OK");
  btnOK->setDefault(true);
  btnCancel = MatchButton(bar, "btnCancel", "Cancel");
  btnUnmatchAll = MatchButton(bar, "btnUnmatchAll", "Unmatch All");
  btnUnmatchAll->setVisible(DiagnosticFeatureActive());
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  QObject::connect(btnUnmatchAll, &QPushButton::clicked, this, [this] { btnUnmatchAllClick(); });

  mplMobs = new TMenuPanel(this);
  mplMobs->SetAlign(alLeft);
  mplMobs->SetMultiSelect(false);
  // Both panels are given the address of the member, which the initialiser list has filled before
  // this body runs. The list must not be replaced by a temporary.
  mplMobs->SetImages(&FImages);
  layout->addWidget(mplMobs);
  pnlContent = MatchPanel(this, alRight);
  layout->addWidget(pnlContent);
  pnlFarmIQMobHeader = MatchPanel(pnlContent, alTop);
  pnlFarmIQMobHeader->resize(pnlFarmIQMobHeader->width(), kMatchStripHeight);
  pnlFarmIQMobHeader->SetFont(TFont{.Bold = true});
  QuorReport1 = new TQuorReport(pnlContent);
  QuorReport1->SetAlign(alClient);
  QuorReport1->SetBorder(false);
  QuorReport1->SetPaging(rpNone);
  QuorReport1->SetReadOnly(false);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.ColHeader().SetColCount(2);
  group.ColHeader().SetRowCount(1);
  group.Data().SetColCount(2);
  group.Data().SetRowCount(9);  // the group's nine fields
  // The report stores no values of its own here: it asks for a cell when it needs one, and the
  // answer depends on FSelGroup at that moment. A change of group therefore needs an Invalidate,
  // as in SelectGroupItem.
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPropertyCell(ACell); };

  pnlFarmIQ = MatchPanel(this, alClient);
  layout->addWidget(pnlFarmIQ);
  pnlImportHint = MatchPanel(pnlFarmIQ, alTop);
  pnlImportHint->resize(pnlImportHint->width(), kMatchStripHeight);
  lblImportHint = new QLabel(pnlImportHint);
  lblImportHint->setObjectName("lblImportHint");
  TAlignLayout::SetAlign(*lblImportHint, alClient);
  pnlImportHint->AlignLayout().addWidget(lblImportHint);
  pnlImportHelp = MatchPanel(pnlFarmIQ, alBottom);
  pnlImportHelp->resize(pnlImportHelp->width(), 72);
  imgHelp = new QLabel(pnlImportHelp);
  imgHelp->setText(QStringLiteral("?"));
  imgHelp->setStyleSheet("color: #0060C0; font-weight: bold; font-size: 16px;");
  TAlignLayout::SetAlign(*imgHelp, alLeft);
  imgHelp->resize(20, imgHelp->height());
  pnlImportHelp->AlignLayout().addWidget(imgHelp);
  lblImportHelp = new QLabel(pnlImportHelp);
  lblImportHelp->setObjectName("lblImportHelp");
  lblImportHelp->setWordWrap(true);
  lblImportHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TAlignLayout::SetAlign(*lblImportHelp, alClient);
  pnlImportHelp->AlignLayout().addWidget(lblImportHelp);
  mplFarmIQMobs = new TMenuPanel(pnlFarmIQ);
  mplFarmIQMobs->SetAlign(alClient);
  mplFarmIQMobs->SetMultiSelect(true);
  mplFarmIQMobs->SetImages(&FImages);

  // FFilling keeps selections made by the code from running the handlers. Without it, filling a
  // list would start a reload of the lists halfway through.
  mplMobs->OnSelect = [this](TMenuPanelItem* AItem) {
    if (!FFilling) SelectMobItem(AItem);
  };
  mplFarmIQMobs->OnSelect = [this](TMenuPanelItem* AItem) {
    if (!FFilling) SelectGroupItem(AItem);
  };
  mplFarmIQMobs->OnDragStart = [this](TMenuPanel*) { DragStart(); };
  mplFarmIQMobs->OnDragMove = [this](TMenuPanel*) {
    DragMoveTo(MenuPanelDrag().MousePosX, MenuPanelDrag().MousePosY);
  };
  mplFarmIQMobs->OnDragEnd = [this](TMenuPanel*) { DragEnd(); };

  // The stored placement is applied after the default size of 900 x 600, which stands when there
  // is no persistence object.
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kMobMatchKey);
  }
  // Qt holds back the resize event of a hidden widget until it is shown, so the columns and
  // buttons are laid out directly here.
  FormResize();
}

TfrmMobMatching::~TfrmMobMatching() {
  if (TTovrelPersist* persist = FindPersist()) {
    const TQtFormWindow window(*this);
    persist->SaveForm(window, kMobMatchKey);
  }
}

void TfrmMobMatching::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  FormResize();
}

// The two outer columns get a third each, rounded to the nearest pixel, and the middle one takes
// the rest: at a width of 1000 that is 333, 334 and 333. The buttons are not in a layout and are
// moved by hand; at 900 Cancel starts at 900 - 90 - 8 = 802 and OK at 900 - 196 = 704.
void TfrmMobMatching::FormResize() {
  const int third = (width() + 1) / 3;
  mplMobs->resize(third, mplMobs->height());
  pnlContent->resize(third, pnlContent->height());
  const int top = (kMatchBarHeight - kMatchButtonHeight) / 2;
  btnUnmatchAll->move(8, top);
  btnCancel->move(width() - kMatchButtonWidth - 8, top);
  btnOK->move(width() - 2 * (kMatchButtonWidth + 8), top);
}

void TfrmMobMatching::FormShow() {
  // Both undoing routes of btnCancelClick pass this time to Farm->Undo, so it is taken before the
  // user can change anything.
  FShowTime = GetClock().Now();
  if (Farm) Farm->SaveSnapshot();
  FormResize();
  LoadMobs();
  lblImportHint->setText(QString::fromStdString(MobMatchHint(Age)));
  pnlImportHint->setVisible(MobMatchHintShown(Age));
  pnlImportHint->SetColor(MobMatchHintShown(Age) ? kMatchOffspringHint : clBtnFace);
  UpdateButtons();
}

TModalResult TfrmMobMatching::ShowModal() {
  FormShow();
  return TModalForm::ShowModal();
}

// A row carries its index in FItems plus one, so that empty data can mean "no item": the first row
// holds 1 and maps to FItems[0]. Anything out of range gives null. The returned pointer goes stale
// when LoadMobs refills FItems, so don't keep it across that call.
const TMobMatchItem* TfrmMobMatching::ItemOf(const TMenuPanelItem* AItem) const {
  if (!AItem || !AItem->GetData()) return nullptr;
  const auto index = static_cast<size_t>(reinterpret_cast<intptr_t>(AItem->GetData())) - 1;
  return index < FItems.size() ? &FItems[index] : nullptr;
}

// Headers and the "create mob" entries have no list yet and give null, and the unmatched entry
// gives null when Mobs is not set, so callers have to test the result.
TImportMobList* TfrmMobMatching::ListOf(const TMobMatchItem& AItem) const {
  switch (AItem.Kind) {
    case TMobMatchItem::mkMob: return AItem.Mob->GetImportMobs().GetByAge(Age);
    case TMobMatchItem::mkUnmatched: return Mobs;
    default: return nullptr;
  }
}

void TfrmMobMatching::SetItemIcon(TMenuPanelItem& AItem, bool ADropTarget) {
  const TMobMatchItem* item = ItemOf(&AItem);
  if (!item) return;
  switch (item->Kind) {
    case TMobMatchItem::mkUnmatched: AItem.SetImageIndex(MatchUnmatchedIcon(ADropTarget)); break;
    case TMobMatchItem::mkMob: AItem.SetImageIndex(MatchSpeciesIcon(item->Mob->GetSpecies(), ADropTarget)); break;
    case TMobMatchItem::mkCreateMob:
      AItem.SetImageIndex(MatchSpeciesIcon(item->Enterprise->GetSpecies(), ADropTarget));
      break;
    default: break;
  }
}

void TfrmMobMatching::LoadMobs() {
  FFilling = true;
  mplMobs->Clear();
  FItems.clear();
  // Both pointers refer to rows of the panel just cleared and must not outlive them.
  FDropTarget = nullptr;
  FSelItem = nullptr;
  TPlan* plan = Farm ? Farm->GetPlan() : nullptr;
  if (plan) FItems = MobMatchItems(*plan, Age, Mobs, FSelSpecies);
  TMenuPanelItem* selected = nullptr;
  for (size_t i = 0; i < FItems.size(); ++i) {
    const TMobMatchItem& item = FItems[i];
    TMenuPanelItem* row = item.Kind == TMobMatchItem::mkHeader
                              ? mplMobs->AddHeader(item.Caption, kMatchHeaderColor, 0xFFFFFF)
                              : mplMobs->AddNormal(item.Caption, clWindow, item.Icon);
    if (item.Kind == TMobMatchItem::mkHeader) row->SetBevel(false);
    row->SetData(reinterpret_cast<void*>(static_cast<intptr_t>(i + 1)));
    row->SetEnabled(item.Enabled);
    // The row of the previously chosen mob is selected again; with no mob chosen, it is the
    // unmatched row. Disabled rows don't qualify, and the fallback is the first selectable row.
    if (!selected && item.Enabled &&
        ((item.Kind == TMobMatchItem::mkMob && item.Mob == FSelMob) ||
         (item.Kind == TMobMatchItem::mkUnmatched && !FSelMob)))
      selected = row;
  }
  if (!selected) selected = mplMobs->FirstSelectable();
  if (selected) selected->SetSelected(true);
  FFilling = false;
  // The handler was silenced during the fill, so the selection is passed on by hand. This is what
  // loads the groups, also when nothing could be selected.
  SelectMobItem(selected);
}

void TfrmMobMatching::SelectMobItem(TMenuPanelItem* AItem) {
  const TMobMatchItem* item = ItemOf(AItem);
  if (AItem && item && item->Kind == TMobMatchItem::mkHeader) return;
  FSelItem = AItem;
  // Choosing the unmatched or a "create mob" entry clears FSelMob, which makes LoadGroups show the
  // unmatched list. A null row leaves FSelMob as it was.
  if (item) FSelMob = item->Kind == TMobMatchItem::mkMob ? item->Mob : nullptr;
  pnlFarmIQMobHeader->hide();
  QuorReport1->hide();
  LoadGroups();
  UpdateButtons();
}

void TfrmMobMatching::LoadGroups() {
  FFilling = true;
  mplFarmIQMobs->Clear();
  FGroups.clear();
  mplFarmIQMobs->AddHeader(MobMatchGroupsHeader(FSelMob, Mobs != nullptr), kMatchGroupsColor, 0xFFFFFF)->SetBevel(false);
  TImportMobList* list = nullptr;
  if (Farm) list = FSelMob ? FSelMob->GetImportMobs().GetByAge(Age) : Mobs;
  TMenuPanelItem* selected = nullptr;
  if (list) {
    // This sorts the model's own list rather than a copy, and it has to come before the loop
    // because the rows are built by position.
    list->SortByName();
    for (int i = 0; i < list->GetCount(); ++i) {
      TImportMob* group = list->GetMob(i);
      TMenuPanelItem* row = mplFarmIQMobs->AddNormal(group->GetName(), clWindow, 0);
      row->SetCanDrag(true);
      FGroups.push_back(group);
      // The group is pushed first, so the size of FGroups is already its index plus one: the first
      // group gets 1. The header row is given no number.
      row->SetData(reinterpret_cast<void*>(static_cast<intptr_t>(FGroups.size())));
      if (group == FSelGroup && !selected) selected = row;
    }
  }
  if (!selected) selected = mplFarmIQMobs->FirstSelectable();
  if (selected) selected->SetSelected(true);
  FFilling = false;
  if (selected)
    SelectGroupItem(selected);
  else {
    FSelGroup = nullptr;
    pnlFarmIQMobHeader->hide();
    QuorReport1->hide();
  }
}

void TfrmMobMatching::SelectGroupItem(TMenuPanelItem* AItem) {
  pnlFarmIQMobHeader->hide();
  QuorReport1->hide();
  // A missing row counts as 0, which is outside the valid range of 1 to FGroups.size() and so
  // clears FSelGroup.
  const auto index = AItem ? static_cast<size_t>(reinterpret_cast<intptr_t>(AItem->GetData())) : 0;
  FSelGroup = index >= 1 && index <= FGroups.size() ? FGroups[index - 1] : nullptr;
  if (FSelGroup) {
    pnlFarmIQMobHeader->SetCaption(FSelGroup->GetName());
    pnlFarmIQMobHeader->show();
    QuorReport1->show();
  }
  QuorReport1->Invalidate();
  QuorReport1->update();
}

void TfrmMobMatching::GetPropertyCell(TReportCell& ACell) {
  ACell.SetAlignment(caCenterLeft);
  if (ACell.BandType() == btColHeader) {
    ACell.SetBold(true);
    ACell.SetColor(0xE0E0E0);
    ACell.SetText(ACell.Col() == 0 ? "Field" : "Value");
    return;
  }
  if (ACell.BandType() != btData) return;
  // The widths are given as 1 to 2, so the value column is twice as wide as the field names. The
  // row number alone picks the field, and both TImportMob calls have to agree on that numbering.
  ACell.SetColWidth(ACell.Col() == 0 ? 1.0 : 2.0);
  if (ACell.Col() == 0)
    ACell.SetText(TImportMob::GetNameByRow(ACell.Row()));
  else if (FSelGroup)
    ACell.SetText(FSelGroup->GetValueByRow(ACell.Row()));
}

// Has to run after each change of the chosen mob or of the unmatched list, since OK depends on
// Mobs and the help text on both.
void TfrmMobMatching::UpdateButtons() {
  const bool ok = MobMatchOKEnabled(Mobs);
  btnOK->setEnabled(ok);
  const std::string help = MobMatchHelp(FSelMob != nullptr, ok);
  imgHelp->setVisible(!help.empty());
  lblImportHelp->setText(MatchQText(help));
}

// Returns the groups in the order of the rows. The pointers are the model's own objects, collected
// before a move because LoadGroups empties FGroups.
std::vector<TImportMob*> TfrmMobMatching::SelectedGroups() const {
  std::vector<TImportMob*> groups;
  for (int i = 0; i < mplFarmIQMobs->Count(); ++i) {
    const TMenuPanelItem* row = mplFarmIQMobs->Items(i);
    const auto index = static_cast<size_t>(reinterpret_cast<intptr_t>(row->GetData()));
    if (row->GetSelected() && index >= 1 && index <= FGroups.size()) groups.push_back(FGroups[index - 1]);
  }
  return groups;
}

void TfrmMobMatching::EnableMobItems() {
  TMenuPanelItem* chosen = nullptr;
  // Selecting rows below would otherwise run SelectMobItem and reload the group panel, whose rows
  // are being dragged when DragStart calls this.
  FFilling = true;
  for (int i = 0; i < mplMobs->Count(); ++i) {
    TMenuPanelItem* row = mplMobs->Items(i);
    const TMobMatchItem* item = ItemOf(row);
    if (!item) continue;
    if (item->Kind == TMobMatchItem::mkCreateMob) {
      row->SetEnabled(FSelSpecies.Valid2(item->Enterprise->GetSpecies()));
      row->SetSelected(false);
    } else if (item->Kind == TMobMatchItem::mkMob) {
      row->SetEnabled(MobMatchEnabled(*item->Mob, Age, FSelSpecies));
      if (item->Mob == FSelMob && row->GetEnabled()) chosen = row;
    }
  }
  // The chosen mob's row is selected again only after the loop, when the rows have their new
  // enabled state. If that leaves nothing selected, the first selectable row is taken, but FSelMob
  // and the groups on show don't change.
  if (chosen) chosen->SetSelected(true);
  if (!mplMobs->AnySelected())
    if (TMenuPanelItem* first = mplMobs->FirstSelectable()) first->SetSelected(true);
  FFilling = false;
}

// Gathers the species of the dragged groups, by which EnableMobItems then limits the rows that
// accept the drop. DragEnd clears the set again.
void TfrmMobMatching::DragStart() {
  FSelSpecies.Clear();
  for (TImportMob* group : SelectedGroups()) FSelSpecies.Add(*group);
  EnableMobItems();
}

void TfrmMobMatching::DragMoveTo(int AX, int AY) {
  // The drag's position is the group panel's; the rows of the mobs' panel lie in its own drawing area.
  const QPoint at = mplMobs->Inner().mapFrom(this, mplFarmIQMobs->Inner().mapTo(this, QPoint(AX, AY)));
  TMenuPanelItem* row = mplMobs->ItemAt(at.x(), at.y());
  if (row && (!row->GetEnabled() || row == FDropTarget)) return;
  // Off the rows with no target marked, there is nothing to do. With one marked, the code goes on
  // and takes the mark away, so that letting go there moves nothing.
  if (!row && !FDropTarget) return;
  // The old target gets its plain picture back before the new one is marked, so no two rows are
  // orange at once.
  if (FDropTarget) SetItemIcon(*FDropTarget, false);
  FDropTarget = nullptr;
  const TMobMatchItem* item = ItemOf(row);
  if (row && item && item->Kind != TMobMatchItem::mkHeader) {
    FDropTarget = row;
    SetItemIcon(*row, true);
  }
}

void TfrmMobMatching::DragEnd() {
  const TMobMatchItem* target = ItemOf(FDropTarget);
  if (target && target->Kind != TMobMatchItem::mkHeader) {
    const std::vector<TImportMob*> groups = SelectedGroups();
    TImportMobList* dest = nullptr;
    TMob* destMob = nullptr;
    const bool create = target->Kind == TMobMatchItem::mkCreateMob;
    if (create) {
      // The new mob is made from the dragged groups themselves and takes them in its list for the
      // current Age. Without groups no mob is created, dest stays null and the drop ends without
      // effect.
      destMob = groups.empty() ? nullptr : CreateMobForGroups(*target->Enterprise, groups, Age);
      if (destMob) dest = destMob->GetImportMobs().GetByAge(Age);
    } else {
      dest = ListOf(*target);
      if (target->Kind == TMobMatchItem::mkMob) destMob = target->Mob;
    }
    SetItemIcon(*FDropTarget, false);
    bool go = dest != nullptr && !groups.empty();
    // The mismatch question is for adults dropped on an existing mob. The unmatched list has no
    // mob to compare with, and a new mob was just created from these groups. An empty text means
    // nothing to ask, and any answer but Yes leaves the groups where they are.
    if (go && destMob && !create && Age == imAdult) {
      const std::string question = MobMatchMismatch(groups, *destMob);
      if (!question.empty())
        go = GetMessagePrompt().Show(question, TPromptKind::Warning, {TPromptButton::Yes, TPromptButton::No}) ==
             TPromptButton::Yes;
    }
    if (go) {
      FAnyChanges = true;
      MoveImportGroups(groups, *dest);
      // The moved group has normally left the list on show, so the remembered choice is dropped
      // and LoadGroups picks the first row.
      FSelGroup = nullptr;
      // A new mob needs a new row, so the whole left panel is rebuilt and the old row pointer is
      // given up first. For an existing target the rows stay, and it is enough to renew the
      // captions of the source row and the target row from their lists.
      if (create) {
        FDropTarget = nullptr;
        LoadMobs();
      } else {
        LoadGroups();
        if (const TMobMatchItem* chosen = ItemOf(FSelItem)) {
          if (TImportMobList* list = ListOf(*chosen)) FSelItem->SetCaption(list->GetCaption());
        }
        FDropTarget->SetCaption(dest->GetCaption());
      }
    }
    FDropTarget = nullptr;
  }
  FDropTarget = nullptr;
  UpdateButtons();
  // Lifts the limit on species that DragStart set. This also runs after a refused drop or one
  // outside the rows, otherwise mobs would stay disabled.
  FSelSpecies.Clear();
  EnableMobItems();
}

void TfrmMobMatching::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmMobMatching::btnCancelClick() {
  if (!FAnyChanges) {
    if (Farm) Farm->Undo(FShowTime);
    done(static_cast<int>(TModalResult::mrCancel));
    return;
  }
  TfrmImportCancel cancel(this);
  cancel.move(btnCancel->mapToGlobal(QPoint(0, 0)));
  cancel.ShowModal();
  switch (cancel.Action()) {
    // Closes without the undo, so the matches made by dropping stay in the model although the
    // result is mrCancel.
    case icaKeepChanges: done(static_cast<int>(TModalResult::mrCancel)); break;
    case icaLoseChanges:
      if (Farm) Farm->Undo(FShowTime);
      done(static_cast<int>(TModalResult::mrCancel));
      break;
    case icaNoCancel: break;
  }
}

void TfrmMobMatching::btnUnmatchAllClick() {
  TPlan* plan = Farm ? Farm->GetPlan() : nullptr;
  if (!plan) return;
  TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) enterprises.GetMob(m)->GetImportMobs().Clear();
  // With no mob chosen, LoadMobs goes for the unmatched row, and the group panel is refilled from
  // Mobs.
  FSelMob = nullptr;
  LoadMobs();
}
