#pragma once

#include <memory>
#include <string>

#include "controls/small/modal_form.h"

class QPlainTextEdit;
class QPushButton;
class TCloudConnect;
class TCustomPanel;
class TDLData;
class TMenuPanel;
class TMenuPanelItem;

// "Import from Vuru Vevivi": the catalogue viewer. From left to right the raw reply, the schemas (under the header
// "Schemas"), the providers of the chosen schema (under a header of its name) and the 15 detail lines of the chosen
// provider; Load at the bottom asks the service again. Nothing of the farm changes. Shown through the dialog runner
// as "TfrmDataLinker".
class TfrmDataLinker : public TModalForm {
public:
  static constexpr int kClientWidth = 900;   // pixels
  static constexpr int kClientHeight = 520;  // pixels
  static constexpr int kHeaderColour = 0x808000;  // teal, as blue-green-red

  TfrmDataLinker(TCloudConnect& AConnect, QWidget* AParent = nullptr);
  ~TfrmDataLinker() override;

  TDLData& Data() const { return *FData; }

  void btnLoadClick();
  // Lists the schemas of the catalogue as it stands (btnLoadClick's second half).
  void ShowCatalogue();
  void mplSchemasSelect(TMenuPanelItem* AItem);
  void mplProvidersSelect(TMenuPanelItem* AItem);

  TCustomPanel* Panel1;
  TCustomPanel* Panel2;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  TMenuPanel* mplSchemas;
  TMenuPanel* mplProviders;
  QPushButton* btnLoad;

private:
  std::unique_ptr<TDLData> FData;
};
