/*
 * Shows a downloaded catalogue as a chain of lists in which each choice fills the next pane. Load
 * refreshes FData and then ShowCatalogue, and the select handlers go from schema to provider to
 * details. List items carry plain pointers into FData, so the lists have to be refilled after each
 * download before an item is used again.
 */
#include "app/import/frm_data_linker.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "import/datalinker/dl_data.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kLinkerMemoWidth = 260;   // pixels
constexpr int kLinkerListWidth = 180;   // pixels
constexpr int kLinkerBottom = 40;       // pixels

QPlainTextEdit* LinkerMemo(QWidget& AParent) {
  auto* memo = new QPlainTextEdit(&AParent);
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

TMenuPanel* LinkerList(QWidget& AParent) {
  auto* list = new TMenuPanel(&AParent);
  list->SetAlign(alLeft);
  list->resize(kLinkerListWidth, list->height());
  list->SetMultiSelect(false);
  list->SetColor(clWhite);
  return list;
}

}  // namespace

// FData is made before the body runs, and nothing is downloaded here: the lists stay empty until
// Load or ShowCatalogue.
TfrmDataLinker::TfrmDataLinker(TCloudConnect& AConnect, QWidget* AParent)
    : TModalForm("TfrmDataLinker", AParent), FData(std::make_unique<TDLData>(AConnect)) {
  setWindowTitle(QStringLiteral("Import from Vuru Vevivi"));
  setFixedSize(kClientWidth, kClientHeight);
  new TAlignLayout(this);

  Panel2 = AddAlignedPanel(*this, alBottom, kClientWidth, kLinkerBottom);
  btnLoad = new QPushButton(QStringLiteral("Load"), Panel2);
  btnLoad->setGeometry(8, 8, 75, 25);
  connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });

  // The panel takes the height left above the bottom strip, 520 - 40 = 480 pixels.
  Panel1 = AddAlignedPanel(*this, alLeft, kLinkerMemoWidth, kClientHeight - kLinkerBottom);
  Memo1 = LinkerMemo(*Panel1);
  Memo1->setPlainText(QStringLiteral("Memo1"));
  TAlignLayout::SetAlign(*Memo1, alClient);
  Panel1->AlignLayout().addWidget(Memo1);

  // The lists are created in their order from left to right, with the memo that fills the
  // remaining space last.
  mplSchemas = LinkerList(*this);
  mplSchemas->OnSelect = [this](TMenuPanelItem* AItem) { mplSchemasSelect(AItem); };
  mplProviders = LinkerList(*this);
  mplProviders->OnSelect = [this](TMenuPanelItem* AItem) { mplProvidersSelect(AItem); };

  Memo2 = LinkerMemo(*this);
  TAlignLayout::SetAlign(*Memo2, alClient);
  static_cast<TAlignLayout*>(layout())->addWidget(Memo2);
}

TfrmDataLinker::~TfrmDataLinker() = default;

void TfrmDataLinker::btnLoadClick() {
  FData->DownloadData();
  ShowCatalogue();
}

// Needs no download of its own, so it can also show data already held in FData. The dependent
// panes are emptied along with the schemas, as they would otherwise still describe a provider of
// the previous catalogue.
void TfrmDataLinker::ShowCatalogue() {
  Memo1->setPlainText(QString::fromStdString(FData->RawJSON));
  mplProviders->Clear();
  Memo2->clear();
  mplSchemas->Clear();
  mplSchemas->AddHeader("Schemas", kHeaderColour, clWhite);
  // The item stores the address of the schema inside FData, not of a copy, and mplSchemasSelect
  // casts it back to the same type.
  for (int i = 0; i < FData->Count(); ++i) mplSchemas->Add(FData->GetSchema(i).Name)->SetData(&FData->GetSchema(i));
}

// Clearing comes before the check, so selecting nothing, or an item without data, leaves both
// following panes empty.
void TfrmDataLinker::mplSchemasSelect(TMenuPanelItem* AItem) {
  mplProviders->Clear();
  Memo2->clear();
  const auto* schema = AItem ? static_cast<const TDLSchema*>(AItem->GetData()) : nullptr;
  if (!schema) return;
  mplProviders->AddHeader(schema->Name, kHeaderColour, clWhite);
  for (int i = 0; i < schema->Count(); ++i)
    mplProviders->Add(schema->GetProvider(i).Name)->SetData(&schema->GetProvider(i));
}

// Half of the details belong to the schema, which is reached through the provider's Parent; a
// provider without one shows nothing.
void TfrmDataLinker::mplProvidersSelect(TMenuPanelItem* AItem) {
  Memo2->clear();
  const auto* provider = AItem ? static_cast<const TDLProvider*>(AItem->GetData()) : nullptr;
  if (!provider || !provider->Parent) return;
  const TDLSchema& schema = *provider->Parent;
  // The pairs refer to the strings of the provider and schema without copying them, which is
  // enough because the table is used only within this call.
  const std::pair<const char*, const std::string&> lines[] = {
      {"Phone: ", provider->Phone},
      {"Address: ", provider->Address},
      {"WellKnownURL: ", provider->OAuth.WellKnownURL},
      {"Authorization EP: ", provider->OAuth.AuthorizationEP},
      {"Token EP: ", provider->OAuth.TokenEP},
      {"UserInfo EP: ", provider->OAuth.UserInfoEP},
      {"EndSession EP: ", provider->OAuth.EndSessionEP},
      {"Revocation EP: ", provider->OAuth.RevocationEP},
      {"Schema ID: ", schema.ID},
      {"Schema Descr.: ", schema.Description},
      {"Schema Version: ", schema.Version},
      {"EP ServiceURI: ", schema.EndPoint.ServiceURI},
      {"EP Descr.: ", schema.EndPoint.Description},
      {"EP Name: ", schema.EndPoint.Name},
      {"EP Method: ", schema.EndPoint.Method},
  };
  // Empty values are printed too, leaving a bare label, so the lines keep their places from one
  // provider to the next.
  for (const auto& [label, value] : lines) Memo2->appendPlainText(QString::fromStdString(label + value));
}
