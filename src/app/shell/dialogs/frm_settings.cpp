/*
 * Shows the program's preferences on pages and moves them between the controls and three stores:
 * the settings, the proxy settings and the feature switches. The constructor makes a button and an
 * empty page for each page number, then BuildPages fills the pages. Execute runs LoadControls,
 * shows the form and calls StoreControls only after OK. The colour theme, the custom colour and
 * the Diagnostic switch bypass that path and take effect in their own handlers. The page number is
 * shared between successive forms through a variable of this file, read by the constructor and
 * written by the destructor.
 */
#include "app/shell/dialogs/frm_settings.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/color_theme.h"
#include "controls/palette/tovrel_palette.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/color_dialog.h"

namespace {

int GSettingsPage = TfrmSettings::spGeneral;  // the page shown last in this run

constexpr TColour kSettingsPageDownColour = 0xE0E0E0;
constexpr int kSettingsMargin = 8;           // pixels
constexpr int kSettingsButtonWidth = 100;    // pixels
constexpr int kSettingsButtonHeight = 28;    // pixels
// The page area takes what the buttons leave: it starts at 2 * 8 + 100 = 116 and is 500 - 116 - 8
// = 376 wide.
constexpr int kSettingsPageLeft = 2 * kSettingsMargin + kSettingsButtonWidth;
constexpr int kSettingsPageWidth = TfrmSettings::kClientWidth - kSettingsPageLeft - kSettingsMargin;
constexpr int kSettingsPageHeight = 290;     // pixels
constexpr int kSettingsLine = 24;            // pixels from one line to the next
constexpr int kSettingsBoxHeight = 20;       // pixels
constexpr int kSettingsFieldHeight = 21;     // pixels
constexpr int kSettingsOKWidth = 75;         // pixels
constexpr int kSettingsOKHeight = 25;        // pixels

// Indexed by TSettingsPage, so the order must match that enum. The captions also form the object
// names of the buttons, such as "btnGeneral".
const char* const kSettingsPageCaptions[TfrmSettings::kPageCount] = {
    "General", "Pasture", "Quenlar", "Dairy", "Reports", "Network", "Features", "Test"};
// The settings hold the position in this list, None being 0 and Dark 3, so reordering the entries
// would change what a stored value means.
const std::vector<std::string> kSettingsShadingItems = {"None", "Light", "Medium", "Dark"};

// The width runs to the right margin whatever the indent: at the default left of 8 it is 376 - 8 -
// 8 = 360.
QCheckBox* SettingsBox(QWidget* AParent, const char* ACaption, int ATop, int ALeft = kSettingsMargin) {
  auto* box = new QCheckBox(QString::fromUtf8(ACaption), AParent);
  box->setGeometry(ALeft, ATop, kSettingsPageWidth - ALeft - kSettingsMargin, kSettingsBoxHeight);
  return box;
}

QLabel* SettingsNote(QWidget* AParent, const char* AText, int ATop, int AHeight = kSettingsBoxHeight,
                     int ALeft = kSettingsMargin) {
  auto* label = new QLabel(QString::fromUtf8(AText), AParent);
  label->setGeometry(ALeft, ATop, kSettingsPageWidth - ALeft - kSettingsMargin, AHeight);
  // Only a note given more than one line of height wraps; the 48-pixel note on the Pasture page
  // does, the 20-pixel ones stay on one line.
  label->setWordWrap(AHeight > kSettingsBoxHeight);
  return label;
}

template <class TField>
TField* SettingsField(QWidget* AParent, const char* ACaption, int ATop, int AWidth, int ACaptionWidth) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->setGeometry(kSettingsMargin, ATop, AWidth, kSettingsFieldHeight);
  field->SetCaptionWidth(ACaptionWidth);
  field->SetColor(clWhite);
  return field;
}

// The text colour of a widget and its children: fuchsia marks what belongs to the Diagnostic switch.
void SetSettingsTextColour(QWidget& AWidget, bool AFuchsia) {
  QPalette palette = AWidget.palette();
  const QColor colour = AFuchsia ? QColor(255, 0, 255) : QColor(Qt::black);
  // Widgets draw their text with different palette roles, so all three are set to colour labels,
  // boxes and group titles alike.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  AWidget.setPalette(palette);
}

void SetSettingsCaptionColour(TEditPanel& AField, TColour AColour) {
  // Works on a copy of the font, so the new colour counts only once SetFont hands it back.
  TFont font = AField.GetFont();
  font.Color = AColour;
  AField.SetFont(font);
}

}  // namespace

TfrmSettings::TfrmSettings(TFarmData& AFarms, QWidget* AParent)
    : TModalForm("TfrmSettings", AParent), FFarms(AFarms) {
  setWindowTitle("Tovrel Settings");
  SetToolDialogLook(kClientWidth, kClientHeight);

  pnlButtons = new TCustomPanel(this);
  pnlButtons->SetBevelOuter(bvNone);
  pnlButtons->SetColor(clWhite);
  pnlButtons->setGeometry(kSettingsMargin, kSettingsMargin, kSettingsButtonWidth, kSettingsPageHeight);
  // One button and one page for each number, Dairy included, so both arrays can be indexed by
  // TSettingsPage even for a page that is not offered.
  for (int i = 0; i < kPageCount; ++i) {
    auto* button = new TPanelButton(pnlButtons);
    button->setObjectName(QString("btn") + kSettingsPageCaptions[i]);
    button->SetCaption(kSettingsPageCaptions[i]);
    button->SetRadioButton(true);
    button->SetDownColor(kSettingsPageDownColour);
    button->resize(kSettingsButtonWidth, kSettingsButtonHeight);
    // The page number is captured by value, so each button keeps its own.
    button->SetOnClick([this, i](QWidget&) { ShowPage(i); });
    btnPages[static_cast<size_t>(i)] = button;

    auto* page = new QWidget(this);
    // The pages lie on top of each other in one rectangle and start hidden; ShowPage makes one of
    // them visible.
    page->setGeometry(kSettingsPageLeft, kSettingsMargin, kSettingsPageWidth, kSettingsPageHeight);
    page->hide();
    pnlPages[static_cast<size_t>(i)] = page;
  }
  // Needs the page widgets from the loop above as parents, and must run before edtColourTheme is
  // used below.
  BuildPages();

  // The top is 340 - 8 - 25 = 307, just under the pages, which end at 8 + 290 = 298.
  const int buttonTop = kClientHeight - kSettingsMargin - kSettingsOKHeight;
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(kClientWidth - 2 * (kSettingsOKWidth + kSettingsMargin), buttonTop, kSettingsOKWidth,
                     kSettingsOKHeight);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(kClientWidth - kSettingsOKWidth - kSettingsMargin, buttonTop, kSettingsOKWidth,
                         kSettingsOKHeight);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrOK)); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrCancel)); });

  // The Dairy page is never offered; the Test page only with the Diagnostic switch.
  btnPages[spDairy]->hide();
  btnPages[spQuenlar]->show();
  const bool diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  btnPages[spTest]->setVisible(diagnostic);
  edtColourTheme->setVisible(diagnostic || GetPersist().GetAsBool("ShowColors"));
  // Buttons are stacked after their visibility is settled, because hidden ones take no space.
  PlacePageButtons();
  // A form closed on the Test page leaves that number behind; if Diagnostic is off by now, the
  // form opens on General instead.
  ShowPage(GSettingsPage == spTest && !diagnostic ? spGeneral : GSettingsPage);
}

// Runs however the form was closed, so the page is remembered after Cancel as well as after OK.
TfrmSettings::~TfrmSettings() { GSettingsPage = FPage; }

int TfrmSettings::RememberedPage() { return GSettingsPage; }

// Holds until a form is destroyed, which overwrites it with the page that form was showing.
void TfrmSettings::SetRememberedPage(int APage) { GSettingsPage = APage; }

// Fills the page widgets and connects the handlers, but reads no stored values; that is left to
// LoadControls. The Dairy page gets no controls.
void TfrmSettings::BuildPages() {
  QWidget* general = pnlPages[spGeneral];
  cbxAutoBackup = SettingsBox(general, "Automatically backup for crash recovery", kSettingsMargin);
  cbxMultiHighlight = SettingsBox(general, "Highlight selected object in all farmlets", kSettingsMargin + kSettingsLine);
  cbxUnitColors =
      SettingsBox(general, "Use farmlet colour for farmlet screen background.", kSettingsMargin + 2 * kSettingsLine);
  const int themeTop = kSettingsMargin + 3 * kSettingsLine + 12;
  edtColourTheme = SettingsField<TListPanel>(general, "Colour Theme", themeTop, 220, 90);
  edtColourTheme->SetStyle(TListPanel::csDropDownList);
  edtColourTheme->SetItems({"Tovrel 8", "Default", "Tovrel Classic", "Custom"});
  // The palette's second theme is shown under its own name here.
  std::vector<std::string> themes = edtColourTheme->GetItems();
  // Only the text changes. The position is what edtColourThemeValidate casts to a TColorTheme, so
  // the entries must keep their order.
  themes[1] = "Tovrel Green";
  edtColourTheme->SetItems(themes);
  // The theme is applied and stored as soon as it is validated, without waiting for OK.
  edtColourTheme->SetOnValidate([this](QWidget&) { edtColourThemeValidate(); });
  btnColour = new TPanelButton(general);
  btnColour->setObjectName("btnColour");
  btnColour->SetCaption("Click to Edit...");
  btnColour->SetBevelled(true);
  btnColour->setGeometry(kSettingsMargin + 230, themeTop, 110, kSettingsFieldHeight);
  btnColour->SetOnClick([this](QWidget&) { btnColourClick(); });
  lblColour = SettingsNote(general, "", themeTop + kSettingsLine, kSettingsBoxHeight, kSettingsMargin + 90);

  QWidget* pasture = pnlPages[spPasture];
  cbxAdvPasture = SettingsBox(pasture, "Show Advanced properties for Pasture Types", kSettingsMargin);
  cbxAlwaysRunPasture =
      SettingsBox(pasture, "Recalculate feasibility on every change (slower).", kSettingsMargin + kSettingsLine);
  // The note is indented to 26 to sit under the text of its box. It spans 56 to 104, and the 56
  // added to the following lines makes room for it: the next box is at 8 + 2 * 24 + 56 = 112.
  SettingsNote(pasture,
               "If not selected, feasibilty is still calculated when needed (e.g. when displaying cover). It can also "
               "be calculated manually be clicking on the status panel, top right. ",
               kSettingsMargin + 2 * kSettingsLine, 48, 26);
  cbxAlwaysShowPGR = SettingsBox(pasture, "Show Pasture Growth at top of Pasture Covers screen.",
                                 kSettingsMargin + 2 * kSettingsLine + 56);
  cbxShowEffectiveArea = SettingsBox(pasture, "Include Effective Area", kSettingsMargin + 3 * kSettingsLine + 56);

  QWidget* quenlar = pnlPages[spQuenlar];
  // Stands for a flag of a farm rather than a setting, so neither LoadControls nor StoreControls
  // touches it.
  cbxHideMinCover = SettingsBox(quenlar, "Hide Minimum Cover in Corvith", kSettingsMargin);
  lblHideMinCover = SettingsNote(quenlar, "(this setting is stored in the Farm file)", kSettingsMargin + 20,
                                 kSettingsBoxHeight, 26);
  cbxShowMatingModes = SettingsBox(quenlar, "Show Mating Modes", kSettingsMargin + 2 * kSettingsLine + 4);
  cbxShowGestation = SettingsBox(quenlar, "Show Edit Gestation Length", kSettingsMargin + 3 * kSettingsLine + 4);

  QWidget* reports = pnlPages[spReports];
  SettingsNote(reports, "Alternate Row Shading (for readability)", kSettingsMargin);
  edtRowShading = SettingsField<TListPanel>(reports, "on screen", kSettingsMargin + kSettingsLine, 230, 110);
  edtPrintRowShading =
      SettingsField<TListPanel>(reports, "on printed reports", kSettingsMargin + 2 * kSettingsLine, 230, 110);
  for (TListPanel* list : {edtRowShading, edtPrintRowShading}) {
    list->SetStyle(TListPanel::csDropDownList);
    list->SetItems(kSettingsShadingItems);
  }
  // The extra 16 pixels set the scale apart from the shading lists: 8 + 3 * 24 + 16 = 96.
  const int scaleTop = kSettingsMargin + 3 * kSettingsLine + 16;
  edtPrintScale = SettingsField<TNumPanel>(reports, "Print Scaling", scaleTop, 190, 110);
  edtPrintScale->SetSuffix("%");
  // The scale is a whole percentage, loaded and stored as an integer.
  edtPrintScale->SetDecimals(0);
  SettingsNote(reports, "Normally 100%.", scaleTop + kSettingsLine + 4);
  SettingsNote(reports, "Use a higher value if your printed images have too much margin.", scaleTop + 2 * kSettingsLine);
  SettingsNote(reports, "Use a lower value if your printed images are truncated.", scaleTop + 3 * kSettingsLine - 4);

  QWidget* network = pnlPages[spNetwork];
  cbxUseProxy = SettingsBox(network, "Use HTTP Proxy", kSettingsMargin);
  edtProxyServer = SettingsField<TStringPanel>(network, "Proxy Server", kSettingsMargin + kSettingsLine + 4, 340, 110);
  edtProxyPort = SettingsField<TNumPanel>(network, "Proxy Port", kSettingsMargin + 2 * kSettingsLine + 4, 190, 110);
  edtProxyPort->SetDecimals(0);
  cbxProxyAuth = SettingsBox(network, "Use Basic Authentication", kSettingsMargin + 3 * kSettingsLine + 12);
  edtProxyUsername =
      SettingsField<TStringPanel>(network, "Proxy Username", kSettingsMargin + 4 * kSettingsLine + 16, 340, 110);
  edtProxyPassword =
      SettingsField<TStringPanel>(network, "Proxy Password", kSettingsMargin + 5 * kSettingsLine + 16, 340, 110);
  edtProxyPassword->SetIsPassword(true);
  // Both boxes lead to the same method, which works out the state of all proxy controls afresh, so
  // the order of clicks does not matter.
  for (QCheckBox* box : {cbxUseProxy, cbxProxyAuth})
    connect(box, &QCheckBox::clicked, this, [this] { EnableProxyFields(); });

  QWidget* features = pnlPages[spFeatures];
  cbxDiagnostic = SettingsBox(features, "Diagnostic", kSettingsMargin);
  cbxDgnReports = SettingsBox(features, "Diagnostic Reports", kSettingsMargin + kSettingsLine);
  cbxScience = SettingsBox(features, "Science", kSettingsMargin + 2 * kSettingsLine);
  cbxUK = SettingsBox(features, "UK", kSettingsMargin + 3 * kSettingsLine);
  cbxCorporate = SettingsBox(features, "Corporate", kSettingsMargin + 4 * kSettingsLine);
  // The only one of the five switches that acts on a click; the other four wait for StoreControls.
  connect(cbxDiagnostic, &QCheckBox::clicked, this, [this] { cbxDiagnosticClick(); });

  QWidget* test = pnlPages[spTest];
  grpFarmlets = new QGroupBox("Farmlets", test);
  grpFarmlets->setGeometry(kSettingsMargin, kSettingsMargin, kSettingsPageWidth - 2 * kSettingsMargin, 52);
  // The group box is the parent, so the top of 22 counts from the group's own edge and leaves room
  // for its title.
  cbxFarmResidual =
      SettingsBox(grpFarmlets, "Crop Residual is Farm-level mean cover (untick for Block-level)", 22, kSettingsMargin);
  grpOther = new QGroupBox("Other", test);
  grpOther->setGeometry(kSettingsMargin, kSettingsMargin + 64, kSettingsPageWidth - 2 * kSettingsMargin, 76);
  cbxShowExclusions = SettingsBox(grpOther, "Show Exclusions", 22, kSettingsMargin);
  cbxReportContainers = SettingsBox(grpOther, "Grouped Reports", 22 + kSettingsLine, kSettingsMargin);
}

void TfrmSettings::PlacePageButtons() {
  int top = 0;
  for (TPanelButton* button : btnPages) {
    // isHidden tells whether the button itself was hidden. isVisible would be false for every
    // button until the form is on screen, and the constructor calls this before that.
    if (button->isHidden()) continue;
    button->move(0, top);
    // Each visible button moves the next one down by 28 + 2 = 30. With Dairy and Test hidden,
    // Reports follows Quenlar at 90 and Features ends up at 150.
    top += kSettingsButtonHeight + 2;
  }
}

void TfrmSettings::ShowPage(int APage) {
  // A number outside 0 to 7 changes nothing, which also keeps the array accesses below in range.
  if (APage < 0 || APage >= kPageCount) return;
  FPage = APage;
  for (int i = 0; i < kPageCount; ++i) pnlPages[static_cast<size_t>(i)]->setVisible(i == APage);
  btnPages[static_cast<size_t>(APage)]->SetDown(true);
}

bool TfrmSettings::GetHideMinCover() const { return cbxHideMinCover->isChecked(); }

void TfrmSettings::SetHideMinCover(bool AValue) { cbxHideMinCover->setChecked(AValue); }

// The caller sets HideMinCover before this call and reads it after a true result; loading leaves
// the box alone, so the value given survives. With no current farm there is no flag to edit, and
// the box and its note are disabled.
bool TfrmSettings::Execute() {
  LoadControls();
  const bool farm = FFarms.GetCurrent() != nullptr;
  cbxHideMinCover->setEnabled(farm);
  lblHideMinCover->setEnabled(farm);
  const bool ok = ShowModal() == TModalResult::mrOK;
  if (ok) StoreControls();
  return ok;
}

// Runs from Execute and again from cbxDiagnosticClick while the form is open, so each step has to
// bear repeating. The switches are read from the feature set in memory, so a Diagnostic change
// counts here before it has been stored.
void TfrmSettings::LoadControls() {
  const TFeatureSet& features = FFarms.GetFeatures();
  const bool diagnostic = features.Diagnostic().GetActive();
  btnPages[spTest]->setVisible(diagnostic);
  PlacePageButtons();
  // Turning Diagnostic off takes the Test button away, so a form standing on that page moves to
  // General.
  if (FPage == spTest && !diagnostic) ShowPage(spGeneral);
  SetSettingsTextColour(*pnlPages[spTest], true);
  btnPages[spTest]->SetFont(TFont{.Name = "Tahoma", .Size = 8, .Color = clFuchsia});

  TTovrelPersist& store = GetPersist();
  // Spelling out std::pair for the first entry fixes the element type, and the others can then be
  // plain braces. A new box needs an entry here and a matching line with the same key in
  // StoreControls.
  for (auto [box, key] : {std::pair{cbxAutoBackup, "AutoBackup"}, {cbxMultiHighlight, "MultiHighlight"},
                          {cbxUnitColors, "UnitColors"}, {cbxAdvPasture, "AdvPasture"},
                          {cbxAlwaysRunPasture, "AlwaysRunPasture"}, {cbxAlwaysShowPGR, "AlwaysShowPGR"},
                          {cbxShowEffectiveArea, "ShowEffectiveArea"}, {cbxShowMatingModes, "ShowMatingModes"},
                          {cbxShowGestation, "ShowGestation"}, {cbxFarmResidual, "FarmResidual"},
                          {cbxShowExclusions, "ShowExclusions"}, {cbxReportContainers, "ReportContainers"}})
    box->setChecked(store.GetAsBool(key));
  edtRowShading->SetItemIndex(store.GetAsInt("RowShading"));
  edtPrintRowShading->SetItemIndex(store.GetAsInt("PrintRowShading"));
  edtPrintScale->SetAsInteger(store.GetAsInt("PrintScale"));

  // Pairs each box with the address of its switch, so no switch is copied.
  for (auto [box, feature] : {std::pair{cbxDiagnostic, &features.Diagnostic()}, {cbxDgnReports, &features.DgnReports()},
                              {cbxScience, &features.Science()}, {cbxUK, &features.UK1()},
                              {cbxCorporate, &features.Corporate()}})
    box->setChecked(feature->GetActive());

  const TProxySettings proxy = FarmCloudLoadProxy();
  cbxUseProxy->setChecked(proxy.UseProxy);
  edtProxyServer->SetText(proxy.Server);
  edtProxyPort->SetAsInteger(proxy.Port);
  cbxProxyAuth->setChecked(proxy.Authenticate);
  edtProxyUsername->SetText(proxy.Username);
  edtProxyPassword->SetText(proxy.Password);
  // setChecked does not emit clicked, so the click handlers have not run and the fields must be
  // enabled here.
  EnableProxyFields();

  edtColourTheme->setVisible(diagnostic || store.GetAsBool("ShowColors"));
  const TColorTheme theme = GlobalPalette().Theme();
  // A theme past ctCustom has no entry in the list and shows as the first one.
  edtColourTheme->SetItemIndex(theme <= ctCustom ? static_cast<int>(theme) : 0);
  SetSettingsCaptionColour(*edtColourTheme, diagnostic ? clFuchsia : clBlack);
  SetSettingsTextColour(*lblColour, true);
  // Comes after the visibility of edtColourTheme is set, since the colour button depends on it.
  ShowColourControls();
  // Filling the fields must not leave them marked as edited by the user.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtColourTheme, edtRowShading, edtPrintRowShading,
                                                               edtPrintScale, edtProxyServer, edtProxyPort,
                                                               edtProxyUsername, edtProxyPassword})
    field->SetChanged(false);
}

void TfrmSettings::ShowColourControls() {
  TTovrelPalette& palette = GlobalPalette();
  const bool custom = palette.Theme() == ctCustom;
  const bool diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  // The button needs the Custom theme and an offered theme list. isVisibleTo asks whether the list
  // would show if the General page did; isVisible would be false while another page is in front or
  // the form is not yet shown.
  btnColour->setVisible(custom && edtColourTheme->isVisibleTo(pnlPages[spGeneral]));
  btnColour->SetColor(palette.BaseColor());
  lblColour->setVisible(diagnostic && custom);
  lblColour->setText(QString::fromStdString(palette.Header().FaceAsString()));
}

void TfrmSettings::EnableProxyFields() {
  const bool use = cbxUseProxy->isChecked();
  edtProxyServer->SetEnabled(use);
  edtProxyPort->SetEnabled(use);
  cbxProxyAuth->setEnabled(use);
  // The user name and password need both boxes. With the proxy off, a ticked authentication box
  // keeps its tick but is disabled along with them, and ticking the proxy again enables all of
  // them at once.
  const bool authenticate = use && cbxProxyAuth->isChecked();
  edtProxyUsername->SetEnabled(authenticate);
  edtProxyPassword->SetEnabled(authenticate);
  edtProxyPassword->SetIsPassword(true);
}

void TfrmSettings::edtColourThemeValidate() {
  const int position = edtColourTheme->GetItemIndex();
  // A position that is no theme leaves the palette and the setting as they were.
  if (position < ctTovrel8 || position > ctCustom) return;
  TTovrelPalette& palette = GlobalPalette();
  palette.SetTheme(static_cast<TColorTheme>(position));
  GetPersist().SetAsInt("ColourTheme", position);
  // The theme is chosen first, then its base colour is brought back from the one last stored for
  // Custom.
  if (position == ctCustom) palette.SetBaseColor(static_cast<TColour>(GetPersist().GetAsInt("CustomColour")));
  ShowColourControls();
}

void TfrmSettings::btnColourClick() {
  TTovrelPalette& palette = GlobalPalette();
  const std::optional<uint32_t> chosen = GetColorDialog().Execute(palette.BaseColor());
  // No value means the colour dialog gave no colour; the palette and the setting then stay
  // unchanged.
  if (!chosen) return;
  palette.SetBaseColor(*chosen);
  // The settings hold the colour as a signed integer; edtColourThemeValidate casts it back to
  // TColour when Custom is chosen.
  GetPersist().SetAsInt("CustomColour", static_cast<int32_t>(*chosen));
  ShowColourControls();
}

void TfrmSettings::cbxDiagnosticClick() {
  // The switch is set before the reload because LoadControls takes the Test page, the fuchsia
  // marks and the theme list from it. Nothing is saved here; that happens in StoreControls.
  FFarms.GetFeatures().Diagnostic().SetActive(cbxDiagnostic->isChecked());
  LoadControls();
}

// Writes the same fifteen keys that LoadControls reads, then the proxy settings and the switches.
// The theme and custom colour are absent because their handlers have already stored them.
void TfrmSettings::StoreControls() {
  TTovrelPersist& store = GetPersist();
  store.SetAsBool("AdvPasture", cbxAdvPasture->isChecked());
  store.SetAsBool("AlwaysRunPasture", cbxAlwaysRunPasture->isChecked());
  store.SetAsBool("AutoBackup", cbxAutoBackup->isChecked());
  store.SetAsInt("RowShading", edtRowShading->GetItemIndex());
  store.SetAsInt("PrintRowShading", edtPrintRowShading->GetItemIndex());
  store.SetAsInt("PrintScale", edtPrintScale->GetAsInteger());
  store.SetAsBool("AlwaysShowPGR", cbxAlwaysShowPGR->isChecked());
  store.SetAsBool("ShowEffectiveArea", cbxShowEffectiveArea->isChecked());
  store.SetAsBool("ShowMatingModes", cbxShowMatingModes->isChecked());
  store.SetAsBool("ShowGestation", cbxShowGestation->isChecked());
  store.SetAsBool("FarmResidual", cbxFarmResidual->isChecked());
  store.SetAsBool("MultiHighlight", cbxMultiHighlight->isChecked());
  store.SetAsBool("ShowExclusions", cbxShowExclusions->isChecked());
  store.SetAsBool("UnitColors", cbxUnitColors->isChecked());
  store.SetAsBool("ReportContainers", cbxReportContainers->isChecked());

  // Every field is filled from its control, even a disabled one, so a server or user name is kept
  // while the proxy is switched off.
  TProxySettings proxy;
  proxy.UseProxy = cbxUseProxy->isChecked();
  proxy.Server = edtProxyServer->GetText();
  proxy.Port = edtProxyPort->GetAsInteger();
  proxy.Authenticate = cbxProxyAuth->isChecked();
  proxy.Username = edtProxyUsername->GetText();
  proxy.Password = edtProxyPassword->GetText();
  FarmCloudSaveProxy(proxy);

  TFeatureSet& features = FFarms.GetFeatures();
  features.Diagnostic().SetActive(cbxDiagnostic->isChecked());
  features.DgnReports().SetActive(cbxDgnReports->isChecked());
  features.Science().SetActive(cbxScience->isChecked());
  features.UK1().SetActive(cbxUK->isChecked());
  features.Corporate().SetActive(cbxCorporate->isChecked());
  // Saving follows the five SetActive calls, so it is the new states that reach the store.
  features.Save(store);

  // Comes last, so the farms are marked only when all settings and switches hold their new values.
  // They are marked after each OK, whether or not a value changed.
  FFarms.TouchAll();
}
