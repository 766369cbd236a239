#pragma once

#include <array>

#include "controls/small/modal_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TCustomPanel;
class TFarmData;
class TListPanel;
class TNumPanel;
class TPanelButton;
class TStringPanel;

// The program's preferences, "Tovrel Settings": page buttons down the left (General, Pasture, Quenlar, Dairy, Reports,
// Network, Features, Test; the Dairy page is never offered and the Test page only while the Diagnostic switch is on),
// the chosen page beside them, "OK" and "Cancel" below. Shown through the dialog runner as "TfrmSettings".
//
// Execute loads every control from its store (the settings store, the proxy settings, the feature switches), and only
// OK stores them: the fifteen settings, then the proxy settings, then the switches, and last it marks every open farm
// for recalculation. Three choices act at once and stay after Cancel: the colour theme and the custom colour (written
// to the settings as chosen) and the Diagnostic switch (in force at once, stored with OK only). The minimum-cover box
// stands for a farm's own flag: the caller reads and writes it through HideMinCover. The page shown last is shown
// again at the next opening in the same run.
class TfrmSettings : public TModalForm {
public:
  enum TSettingsPage { spGeneral, spPasture, spQuenlar, spDairy, spReports, spNetwork, spFeatures, spTest };
  static constexpr int kPageCount = 8;
  static constexpr int kClientWidth = 500;   // pixels
  static constexpr int kClientHeight = 340;  // pixels

  // Edits the switches of AFarms's feature set and marks its farms, which outlive the form.
  explicit TfrmSettings(TFarmData& AFarms, QWidget* AParent = nullptr);
  // Remembers the page shown.
  ~TfrmSettings() override;

  // Loads the controls, shows the form and, on OK, stores them; true for OK.
  bool Execute();

  bool GetHideMinCover() const;
  void SetHideMinCover(bool AValue);

  int Page() const { return FPage; }
  // Shows the page of that number, its button alone down.
  void ShowPage(int APage);
  // The page the next form opens on (General until a form is closed).
  static int RememberedPage();
  static void SetRememberedPage(int APage);

  // Every control from its store, with the switch-dependent look (the Test page, the diagnostic colouring).
  void LoadControls();
  // Every control into its store, in the storing order.
  void StoreControls();
  // The proxy fields enabled by the two proxy boxes.
  void EnableProxyFields();
  void edtColourThemeValidate();
  void btnColourClick();
  void cbxDiagnosticClick();

  std::array<TPanelButton*, kPageCount> btnPages;  // owned by the form
  std::array<QWidget*, kPageCount> pnlPages;
  // General
  QCheckBox* cbxAutoBackup;
  QCheckBox* cbxMultiHighlight;
  QCheckBox* cbxUnitColors;
  TListPanel* edtColourTheme;
  TPanelButton* btnColour;
  QLabel* lblColour;
  // Pasture
  QCheckBox* cbxAdvPasture;
  QCheckBox* cbxAlwaysRunPasture;
  QCheckBox* cbxAlwaysShowPGR;
  QCheckBox* cbxShowEffectiveArea;
  // Quenlar
  QCheckBox* cbxHideMinCover;
  QLabel* lblHideMinCover;
  QCheckBox* cbxShowMatingModes;
  QCheckBox* cbxShowGestation;
  // Reports
  TListPanel* edtRowShading;
  TListPanel* edtPrintRowShading;
  TNumPanel* edtPrintScale;
  // Network
  QCheckBox* cbxUseProxy;
  TStringPanel* edtProxyServer;
  TNumPanel* edtProxyPort;
  QCheckBox* cbxProxyAuth;
  TStringPanel* edtProxyUsername;
  TStringPanel* edtProxyPassword;
  // Features
  QCheckBox* cbxDiagnostic;
  QCheckBox* cbxDgnReports;
  QCheckBox* cbxScience;
  QCheckBox* cbxUK;
  QCheckBox* cbxCorporate;
  // Test
  QGroupBox* grpFarmlets;
  QGroupBox* grpOther;
  QCheckBox* cbxFarmResidual;
  QCheckBox* cbxShowExclusions;
  QCheckBox* cbxReportContainers;

  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void BuildPages();
  // The visible page buttons stacked from the top.
  void PlacePageButtons();
  // The colour button and label for the palette's theme.
  void ShowColourControls();

  TFarmData& FFarms;
  TCustomPanel* pnlButtons;
  int FPage = spGeneral;
};
