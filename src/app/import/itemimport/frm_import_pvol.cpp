/*
 * Runs an item import from the choice of file to the copying of items. Execute finds a path and
 * hands it to ExecuteFile, which loads the source into FImport, fills the list, shows the form
 * and, once it has closed, passes the result to FormCloseQuery. List rows and import entries share
 * one index, so the list must stay unsorted and in step with GetEntries. FFilling marks the
 * changes the code makes to the list itself, so that they are not taken for edits by the user.
 */
#include "app/import/itemimport/frm_import_pvol.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "app/import/itemimport/frm_import_choose_scenario.h"
#include "app/import/itemimport/item_import_images.h"
#include "import/itemimport/item_import.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/dialog/file_dialogs.h"

namespace {

// The words a cloud cache file stores before its farm.
constexpr int32_t kImportPvolCloudPadding = 1;

// The mask makes each pure magenta pixel (255, 0, 255) transparent; a pixel even one step away
// from that colour stays visible.
QPixmap ItemImportPixmap(const TBitmap& ABitmap) {
  QPixmap picture = QPixmap::fromImage(ToQImage(ABitmap));
  picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
  return picture;
}

// The icons are made on the first call and shared by later forms. They cannot be plain globals,
// because a QPixmap needs the application object to exist first.
const QList<QIcon>& ItemImportIcons() {
  static const QList<QIcon> icons = [] {
    QList<QIcon> list;
    const TBitmapImageList images = MakeItemImportImages();
    for (int i = 0; i < images.Count(); ++i) list.append(QIcon(ItemImportPixmap(images.GetBitmap(i))));
    return list;
  }();
  return icons;
}

}  // namespace

TfrmImportPvol::TfrmImportPvol(TFarmData& AFarms, QWidget* AParent)
    : TModalForm("TfrmImportPvol", AParent), FFarms(AFarms) {
  setWindowTitle("Select Items to Import:");
  resize(420, 320);
  setMinimumSize(300, 200);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);

  ListView1 = new QListWidget(this);
  ListView1->setObjectName("ListView1");
  // Items in columns, top to bottom, as a list view in list style shows them.
  ListView1->setViewMode(QListView::ListMode);
  ListView1->setFlow(QListView::TopToBottom);
  ListView1->setWrapping(true);
  ListView1->setResizeMode(QListView::Adjust);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editing starts from the platform's edit key or a click on an item already selected. It also
  // needs the ItemIsEditable flag, which FillList gives to its items.
  ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  ListView1->setIconSize(QSize(16, 16));
  imgNote = new QLabel(this);
  imgNote->setPixmap(ItemImportPixmap(MakeItemImportNotePicture()));
  imgNote->setFixedSize(16, 16);
  lblNote = new QLabel(kNote, this);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  // OK starts disabled and follows the selection from then on through ListView1Click.
  btnOK->setEnabled(false);
  btnOK->setFixedSize(75, 25);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setFixedSize(75, 25);

  // The note under the list, the buttons at the foot on the right.
  auto* note = new QHBoxLayout;
  note->addWidget(imgNote);
  note->addWidget(lblNote, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(ListView1, 1);
  layout->addLayout(note);
  layout->addLayout(buttons);

  connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] { ListView1Click(); });
  // itemChanged also fires for changes made in code, so FFilling has to be false before a change
  // counts as a rename.
  connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
    if (!FFilling) ListView1Edited(ListView1->row(AItem), AItem->text().toStdString());
  });
  connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TfrmImportPvol::~TfrmImportPvol() = default;

// A cancelled choice returns before ExecuteFile, so FImport and FFileName keep what they held
// before.
void TfrmImportPvol::Execute() {
  if (!FLocalFile && GetFarmCloudLink()) {
    // The cloud dialog chooses the model (synchronised and downloaded as needed); its current file is in the cache.
    TCloudSelection selection;
    if (!FarmCloudSelectModel(selection)) return;
    ExecuteFile(selection.FilePath, kImportPvolCloudPadding);
    return;
  }
  TFileDialogOptions options;
  options.Title = "Import From:";
  options.Filter = "Tovrel Files|*.pvl;*.tvx";
  options.InitialDir = TItemImport::GetLastFolder();
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return;
  ExecuteFile(files.front(), 0);
}

// Each call replaces FImport, which works on the farm that is current now. With no current farm
// nothing is loaded or shown. An exception from Load leaves before the form opens and before the
// last folder is stored.
void TfrmImportPvol::ExecuteFile(const std::string& AFileName, int32_t APadding) {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  FFileName = AFileName;
  FImport = std::make_unique<TItemImport>(*current);
  {
    // The inner block ends the busy cursor before the form is shown, also when Load throws.
    const TBusyCursorGuard busy;
    FImport->Load(AFileName, APadding);
  }
  FillList();
  const TModalResult result = ShowModal();
  // The form is already closed here, but its list still holds the selection that FormCloseQuery
  // reads.
  FormCloseQuery(result);
  TItemImport::SetLastFolder(std::filesystem::path(AFileName).parent_path().string());
}

void TfrmImportPvol::FillList() {
  // Adding an icon or flags to an item that is in the list raises itemChanged; without FFilling
  // each of those would call Rename.
  FFilling = true;
  setWindowTitle(QString::fromStdString(FImport->GetCaption()));
  ListView1->clear();
  const QList<QIcon>& icons = ItemImportIcons();
  for (const TItemImportEntry& entry : FImport->GetEntries()) {
    auto* item = new QListWidgetItem(QString::fromStdString(entry.Caption), ListView1);
    // An icon index outside the list, such as -1, leaves the item without a picture.
    if (entry.Icon >= 0 && entry.Icon < icons.size()) item->setIcon(icons[entry.Icon]);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  FFilling = false;
  // Called directly so that OK matches the new list even if no selection signal was raised.
  ListView1Click();
}

// Walking the rows gives ascending indices, whatever order the user clicked in.
std::vector<int> TfrmImportPvol::SelectedEntries() const {
  std::vector<int> rows;
  for (int row = 0; row < ListView1->count(); ++row)
    if (ListView1->item(row)->isSelected()) rows.push_back(row);
  return rows;
}

void TfrmImportPvol::ListView1Click() { btnOK->setEnabled(!ListView1->selectedItems().isEmpty()); }

void TfrmImportPvol::ListView1Edited(int ARow, const std::string& AText) {
  if (!FImport || ARow < 0 || ARow >= static_cast<int>(FImport->GetEntries().size())) return;
  FImport->Rename(ARow, AText);
  // The caption shows the name the item took (an empty edit leaves the old one).
  FFilling = true;
  // setText raises itemChanged again, and FFilling stops that from calling this method a second
  // time.
  ListView1->item(ARow)->setText(QString::fromStdString(FImport->GetEntries()[static_cast<size_t>(ARow)].Caption));
  FFilling = false;
}

void TfrmImportPvol::FormCloseQuery(TModalResult AResult) {
  if (AResult == TModalResult::mrCancel || !FImport) return;
  const std::vector<int> chosen = SelectedEntries();
  if (chosen.empty()) return;
  // The scenario form is wrapped in a callback, so it opens only if Import calls it, with this
  // form as its parent.
  FImport->Import(chosen, [this] {
    TfrmImportChooseScenario chooser(this);
    chooser.Execute();
    return chooser.GetIsPlan();
  });
}
