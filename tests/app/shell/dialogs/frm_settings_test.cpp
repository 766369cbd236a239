// The settings dialog: the defaults of a settings file without its keys, what OK stores and in which order, what
// Cancel leaves, the colour theme and the custom colour chosen at once, the Diagnostic box, the proxy fields and the
// page remembered from one showing to the next; each page rendered.
#include "app/shell/dialogs/frm_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/app/app_log.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/field_edit.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "model/core/farm_cloud_link.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_color_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

// Gives the whole settings file as one string, or an empty one when the file cannot be opened.
std::string SettingsFileText() {
  std::ifstream in(fs::path(GetProductInfo().AppDir()) / "settings.ini");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of the settings file in the order they stand there.
std::vector<std::string> SettingsKeys() {
  std::vector<std::string> keys;
  std::ifstream in(fs::path(GetProductInfo().AppDir()) / "settings.ini");
  // A key is the text before the first "=", so "rowshading=2" gives "rowshading". Finding an "="
  // also proves the line is not empty, which makes reading line[0] valid; section headers are
  // passed over.
  for (std::string line; std::getline(in, line);)
    if (const size_t equals = line.find('='); equals != std::string::npos && line[0] != '[')
      keys.push_back(line.substr(0, equals));
  return keys;
}

// Whether any file under AFolder holds AText.
bool SettingsAnyFileHolds(const fs::path& AFolder, const std::string& AText) {
  for (const auto& entry : fs::recursive_directory_iterator(AFolder)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps the bytes as they stand on disk, so the search compares exact bytes.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (content.find(AText) != std::string::npos) return true;
  }
  return false;
}

// Runs the dialog without a user: FRunner holds the code to run while the dialog is up and the
// answer that ends it, and FColours stands in for the colour dialog. The palette pointer, the
// remembered page and the proxy password live outside a dialog, so the constructor and destructor
// reset them to keep the tests independent of their order.
class SettingsDialogTest : public ::testing::Test {
protected:
  SettingsDialogTest() {
    SetGlobalPalette(&FPalette);
    TfrmSettings::SetRememberedPage(TfrmSettings::spGeneral);
  }
  ~SettingsDialogTest() override {
    // The proxy password outlives a dialog for the run: the next test starts without one.
    FarmCloudSaveProxy(TProxySettings{});
    // Both steps belong in the destructor body, while the members still exist. FPalette is
    // destroyed soon after, and a global pointer left on it would dangle.
    Set().CloseAll();
    SetGlobalPalette(nullptr);
  }
  TFarmData& Set() { return FEnv.Set(); }
  // Sets the text, then validates the field. The theme test relies on the pair: right after it,
  // the choice must already be stored and in force.
  static void Choose(TListPanel& AField, const std::string& AText) {
    AField.SetText(AText);
    AField.Validate();
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakeDialogRunner FRunner;
  TFakeColorDialog FColours;
};

}  // namespace

TEST_F(SettingsDialogTest, ASettingsFileWithoutTheKeysShowsTheDefaultsAndOKStoresThemInOrder) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TPeriodList& stock = *farm.GetPlan()->GetStockPeriods()->GetAllUnits();
  stock.SetIntact(true);
  TfrmSettings form(Set());
  // The checks sit in a callback because Execute returns when the dialog has already been
  // answered. Callback and answer must both be set before Execute is called.
  FRunner.OnShow("TfrmSettings", [&] {
    EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Settings");
    EXPECT_TRUE(form.cbxAutoBackup->isChecked());
    EXPECT_TRUE(form.cbxMultiHighlight->isChecked());
    EXPECT_TRUE(form.cbxShowGestation->isChecked());
    for (QCheckBox* box : {form.cbxUnitColors, form.cbxAdvPasture, form.cbxAlwaysRunPasture, form.cbxAlwaysShowPGR,
                           form.cbxShowEffectiveArea, form.cbxShowMatingModes, form.cbxFarmResidual,
                           form.cbxShowExclusions, form.cbxReportContainers, form.cbxUseProxy, form.cbxProxyAuth})
      EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_EQ(form.edtRowShading->GetText(), "Medium");
    EXPECT_EQ(form.edtPrintRowShading->GetText(), "Medium");
    EXPECT_EQ(form.edtPrintScale->GetAsInteger(), 100);
    EXPECT_EQ(form.edtProxyPort->GetAsInteger(), 0);
    EXPECT_EQ(form.edtProxyServer->GetText(), "");
    // The order of the items matters, since a theme is stored by its position: "Tovrel Classic" as
    // 2 and "Custom" as 3.
    EXPECT_EQ(form.edtColourTheme->GetItems(),
              (std::vector<std::string>{"Tovrel 8", "Tovrel Green", "Tovrel Classic", "Custom"}));
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrCancel);
  EXPECT_FALSE(form.Execute());
  EXPECT_EQ(SettingsKeys(), std::vector<std::string>{}) << "Cancel stores nothing";
  // Cancel must not mark the farm either; the flag set at the top is still there.
  EXPECT_TRUE(stock.GetIntact());

  // Nothing is edited this time, so the keys written next come from OK alone, with the defaults as
  // shown.
  FRunner.OnShow("TfrmSettings", [] {});
  FRunner.Answer("TfrmSettings", TModalResult::mrOK);
  EXPECT_TRUE(form.Execute());
  // The comparison is exact, so a key added, dropped or moved fails here. The file holds the names
  // in lower case though the code asks for "AutoBackup". No colour key appears, because the theme
  // is stored when it is chosen and nobody chose one.
  EXPECT_EQ(SettingsKeys(),
            (std::vector<std::string>{"advpasture", "alwaysrunpasture", "autobackup", "rowshading", "printrowshading",
                                      "printscale", "alwaysshowpgr", "showeffectivearea", "showmatingmodes",
                                      "showgestation", "farmresidual", "multihighlight", "showexclusions",
                                      "unitcolors", "reportcontainers", "useproxy", "proxyserver", "proxyport",
                                      "proxyauth", "proxyusername", "featureset"}));
  EXPECT_FALSE(stock.GetIntact()) << "every open farm is marked for recalculation";
}

TEST_F(SettingsDialogTest, OKStoresEveryPageAndCancelLeavesTheStoredValues) {
  TfrmSettings form(Set());
  FRunner.OnShow("TfrmSettings", [&] {
    form.cbxAutoBackup->setChecked(false);
    form.cbxUnitColors->setChecked(true);
    form.cbxShowMatingModes->setChecked(true);
    form.cbxFarmResidual->setChecked(true);
    Choose(*form.edtRowShading, "Dark");
    Choose(*form.edtPrintRowShading, "None");
    // A negative scale goes in to show that OK passes on what the field holds.
    form.edtPrintScale->SetAsInteger(-5);
    form.cbxScience->setChecked(true);
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrOK);
  // The stored values checked below mean nothing unless the dialog was accepted, so the test stops
  // here otherwise.
  ASSERT_TRUE(form.Execute());
  TTovrelPersist& store = GetPersist();
  EXPECT_FALSE(store.GetAsBool("AutoBackup"));
  EXPECT_TRUE(store.GetAsBool("UnitColors"));
  EXPECT_TRUE(store.GetAsBool("ShowMatingModes"));
  EXPECT_TRUE(store.GetAsBool("FarmResidual"));
  // Shading is stored by its place in the list: "Dark" as 3 and "None" as 0.
  EXPECT_EQ(store.GetAsInt("RowShading"), 3);
  EXPECT_EQ(store.GetAsInt("PrintRowShading"), 0);
  EXPECT_EQ(store.GetAsInt("PrintScale"), -5) << "no range check";
  EXPECT_TRUE(Set().GetFeatures().Science().GetActive());
  // The feature set is one text with a digit for each feature in a fixed order. Science is the
  // third, and the Diagnostic test further down finds its own digit in first place.
  EXPECT_EQ(store.GetAsString("FeatureSet"), "0,0,1,0,0,0");

  // Edits cancelled leave every stored value as it was.
  FRunner.OnShow("TfrmSettings", [&] {
    form.cbxAutoBackup->setChecked(true);
    Choose(*form.edtRowShading, "Light");
    form.cbxScience->setChecked(false);
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrCancel);
  EXPECT_FALSE(form.Execute());
  EXPECT_FALSE(store.GetAsBool("AutoBackup"));
  EXPECT_EQ(store.GetAsInt("RowShading"), 3);
  // The Science box waits for OK, unlike the Diagnostic box, so unticking it under Cancel leaves
  // the feature on.
  EXPECT_TRUE(Set().GetFeatures().Science().GetActive());
}

TEST_F(SettingsDialogTest, TheMinimumCoverBoxIsEnabledOnlyWithAFarm) {
  // The order of the two passes matters: the farm added in the second stays open until the fixture
  // ends, so "no farm" has to come first.
  for (const bool withFarm : {false, true}) {
    SCOPED_TRACE(withFarm ? "a farm open" : "no farm");
    if (withFarm) navigator_farm::AddFarm(Set(), "Hill");
    TfrmSettings form(Set());
    // The value is handed in before the showing and read back after it. With no farm the box is
    // disabled, yet true must still come out as true.
    form.SetHideMinCover(true);
    FRunner.OnShow("TfrmSettings", [&] {
      EXPECT_EQ(form.cbxHideMinCover->isEnabled(), withFarm);
      EXPECT_EQ(form.lblHideMinCover->isEnabled(), withFarm);
      EXPECT_EQ(form.lblHideMinCover->text().toStdString(), "(this setting is stored in the Farm file)");
    });
    FRunner.Answer("TfrmSettings", TModalResult::mrOK);
    form.Execute();
    EXPECT_TRUE(form.GetHideMinCover());
  }
}

TEST_F(SettingsDialogTest, AThemeAndACustomColourAreStoredAtOnceAndStayAfterCancel) {
  // Diagnostic makes the theme field visible and also brings up the header colour label checked
  // below.
  Set().GetFeatures().Diagnostic().SetActive(true);
  TfrmSettings form(Set());
  // One colour is queued for two presses of the colour button; the second press finds no answer
  // left and counts as cancelled.
  FColours.Answer(0x3366CC);
  FRunner.OnShow("TfrmSettings", [&] {
    EXPECT_TRUE(form.btnColour->isHidden()) << "only for Custom";
    Choose(*form.edtColourTheme, "Tovrel Classic");
    EXPECT_EQ(GetPersist().GetAsInt("ColourTheme"), 2);
    EXPECT_EQ(GlobalPalette().Theme(), ctGray);

    Choose(*form.edtColourTheme, "Custom");
    EXPECT_EQ(GetPersist().GetAsInt("ColourTheme"), 3);
    EXPECT_FALSE(form.btnColour->isHidden());
    EXPECT_EQ(form.btnColour->GetColor(), 0x808080u) << "the stored custom colour's default";
    EXPECT_FALSE(form.lblColour->isHidden()) << "the header colour shown under Diagnostic";
    // The label is compared with the live palette, not a fixed text, because the header colour
    // follows from the chosen theme.
    EXPECT_EQ(form.lblColour->text().toStdString(), GlobalPalette().Header().FaceAsString());
    form.ShowPage(TfrmSettings::spGeneral);
    const QImage image = GrabWidget(form, TfrmSettings::kClientWidth, TfrmSettings::kClientHeight,
                                    "settings_custom_colour");
    // The button's geometry is relative to its page, so the page's own position is added to get
    // coordinates in the picture of the whole form.
    const QRect button = form.btnColour->geometry().translated(form.pnlPages[0]->pos());
    EXPECT_EQ(PixelAt(image, button.right() - 4, button.center().y()), ToQColor(0x808080));

    form.btnColourClick();
    // The colour dialog opens on the custom colour in force, still the default grey at this point.
    EXPECT_EQ(FColours.Starts(), std::vector<uint32_t>{0x808080});
    EXPECT_EQ(GetPersist().GetAsInt("CustomColour"), 0x3366CC);
    // Three places must agree after one press: the stored value, the global palette and the
    // button's own face.
    EXPECT_EQ(GlobalPalette().BaseColor(), 0x3366CCu);
    EXPECT_EQ(form.btnColour->GetColor(), 0x3366CCu);
    // A cancelled colour dialog changes nothing.
    form.btnColourClick();
    EXPECT_EQ(GetPersist().GetAsInt("CustomColour"), 0x3366CC);
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrCancel);
  form.Execute();
  EXPECT_EQ(GetPersist().GetAsInt("ColourTheme"), 3);
  EXPECT_EQ(GetPersist().GetAsInt("CustomColour"), 0x3366CC);
}

TEST_F(SettingsDialogTest, TheThemeFieldShowsWithDiagnosticOrShowColors) {
  const struct {
    const char* name;
    bool diagnostic;
    bool showColors;
    bool visible;
  } kCases[] = {{"neither", false, false, false},
                {"Diagnostic", true, false, true},
                {"ShowColors", false, true, true}};
  // The theme field needs either flag, whereas the Test page's button follows Diagnostic alone.
  // The Dairy button stays hidden in all three cases.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().GetFeatures().Diagnostic().SetActive(c.diagnostic);
    GetPersist().SetAsBool("ShowColors", c.showColors);
    TfrmSettings form(Set());
    // The controls are loaded without showing the form. That is why the checks use isVisibleTo:
    // isVisible would be false for every child of a form that was never shown.
    form.LoadControls();
    EXPECT_EQ(form.edtColourTheme->isVisibleTo(form.pnlPages[0]), c.visible);
    EXPECT_EQ(form.btnPages[TfrmSettings::spTest]->isVisibleTo(&form), c.diagnostic);
    EXPECT_TRUE(form.btnPages[TfrmSettings::spDairy]->isHidden());
  }
}

TEST_F(SettingsDialogTest, TheDiagnosticBoxActsAtOnceAndIsStoredOnlyWithOK) {
  TfrmSettings form(Set());
  FRunner.OnShow("TfrmSettings", [&] {
    EXPECT_TRUE(form.btnPages[TfrmSettings::spTest]->isHidden());
    form.cbxUnitColors->setChecked(true);  // not stored yet: the reload drops it
    form.ShowPage(TfrmSettings::spFeatures);
    // click() acts like a user's press and emits clicked, which setChecked does not.
    form.cbxDiagnostic->click();
    EXPECT_TRUE(Set().GetFeatures().Diagnostic().GetActive());
    EXPECT_FALSE(form.btnPages[TfrmSettings::spTest]->isHidden());
    // The box ticked a few lines up is clear again: switching Diagnostic reloads the controls from
    // the stored settings.
    EXPECT_FALSE(form.cbxUnitColors->isChecked());
    EXPECT_TRUE(form.cbxDiagnostic->isChecked());
    form.ShowPage(TfrmSettings::spTest);
    const QImage image =
        GrabWidget(form, TfrmSettings::kClientWidth, TfrmSettings::kClientHeight, "settings_test_page");
    // Pixels are counted by range, not by one exact colour, so the softened edges of letters count
    // too. Full fuchsia (255, 0, 255) passes, while white fails on its green value. The top 140
    // rows of the page are searched.
    int fuchsia = 0;
    const QRect page = form.pnlPages[TfrmSettings::spTest]->geometry();
    for (int y = page.top(); y < page.top() + 140; ++y)
      for (int x = page.left(); x < page.right(); ++x)
        if (const QColor pixel = PixelAt(image, x, y); pixel.red() > 180 && pixel.blue() > 180 && pixel.green() < 120)
          ++fuchsia;
    EXPECT_GT(fuchsia, 50) << "the Test page's texts in fuchsia";
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrCancel);
  form.Execute();
  EXPECT_TRUE(Set().GetFeatures().Diagnostic().GetActive()) << "in force for the run";
  EXPECT_EQ(GetPersist().GetAsString("FeatureSet"), "") << "stored only with OK";

  // This showing edits nothing, yet OK writes the feature already in force from the cancelled one.
  FRunner.OnShow("TfrmSettings", [] {});
  FRunner.Answer("TfrmSettings", TModalResult::mrOK);
  form.Execute();
  EXPECT_EQ(GetPersist().GetAsString("FeatureSet"), "1,0,0,0,0,0");
}

TEST_F(SettingsDialogTest, TheProxyFieldsFollowTheirBoxesAndThePasswordIsNeverWritten) {
  // The word is unusual enough not to turn up in a file by chance, which the search further down
  // depends on.
  const std::string password = "S3cret-proxy-word";
  TfrmSettings form(Set());
  FRunner.OnShow("TfrmSettings", [&] {
    // Both boxes start unticked, so one click each switches them on. Counting the later clicks,
    // the dialog ends with the proxy off and authentication on.
    form.cbxUseProxy->click();
    form.cbxProxyAuth->click();
    for (TEditPanel* field : std::initializer_list<TEditPanel*>{form.edtProxyServer, form.edtProxyPort,
                                                                 form.edtProxyUsername, form.edtProxyPassword})
      EXPECT_TRUE(field->GetEnabled());
    form.edtProxyServer->SetText("proxy.example.net");
    form.edtProxyPort->SetAsInteger(8080);
    form.edtProxyUsername->SetText("farmer");
    form.edtProxyPassword->SetText(password);
    EXPECT_EQ(form.edtProxyPassword->Edit().echoMode(), QLineEdit::Password);

    // Authentication off: only the user name and password go.
    form.cbxProxyAuth->click();
    EXPECT_TRUE(form.edtProxyServer->GetEnabled());
    EXPECT_FALSE(form.edtProxyUsername->GetEnabled());
    EXPECT_FALSE(form.edtProxyPassword->GetEnabled());
    // Authentication goes back on first, so that the two login fields found disabled next can owe
    // it to the proxy box alone.
    form.cbxProxyAuth->click();
    // No proxy: all five go, their texts stay.
    form.cbxUseProxy->click();
    EXPECT_FALSE(form.edtProxyServer->GetEnabled());
    EXPECT_FALSE(form.edtProxyPort->GetEnabled());
    EXPECT_FALSE(form.cbxProxyAuth->isEnabled());
    EXPECT_FALSE(form.edtProxyUsername->GetEnabled());
    EXPECT_FALSE(form.edtProxyPassword->GetEnabled());
    EXPECT_EQ(form.edtProxyServer->GetText(), "proxy.example.net");
    form.ShowPage(TfrmSettings::spNetwork);
    GrabWidget(form, TfrmSettings::kClientWidth, TfrmSettings::kClientHeight, "settings_network_off");
  });
  FRunner.Answer("TfrmSettings", TModalResult::mrOK);
  form.Execute();
  // The values are read back through the cloud link, not the dialog. Server, port and login
  // survive with the proxy switched off, and Authenticate stays true although its box was
  // disabled.
  const TProxySettings proxy = FarmCloudLoadProxy();
  EXPECT_FALSE(proxy.UseProxy);
  EXPECT_EQ(proxy.Server, "proxy.example.net");
  EXPECT_EQ(proxy.Port, 8080);
  EXPECT_TRUE(proxy.Authenticate);
  EXPECT_EQ(proxy.Username, "farmer");
  EXPECT_EQ(proxy.Password, password) << "kept for the run";
  // A log line is written first, so the search has a log to go through as well as the settings
  // file.
  Set().GetAppLog().LogToFile("Settings");
  EXPECT_FALSE(SettingsAnyFileHolds(FEnv.Root(), password)) << "neither settings.ini nor the log holds the password";
  // The counter-check: the server name did reach the settings file, so the missing password does
  // not just mean that nothing was written.
  EXPECT_NE(SettingsFileText().find("proxy.example.net"), std::string::npos);

  // The next showing reads them back, the password included.
  TfrmSettings again(Set());
  again.LoadControls();
  EXPECT_EQ(again.edtProxyPassword->GetText(), password);
  EXPECT_EQ(again.edtProxyServer->GetText(), "proxy.example.net");
  // The proxy was stored as off, so loading must disable the field again while still filling in
  // its text.
  EXPECT_FALSE(again.edtProxyServer->GetEnabled());
}

TEST_F(SettingsDialogTest, ThePageShownLastOpensTheNextShowingAndEachPageRenders) {
  // Without Diagnostic the Test page's button is hidden, and the loop below goes through that page
  // too.
  Set().GetFeatures().Diagnostic().SetActive(true);
  {
    TfrmSettings form(Set());
    EXPECT_EQ(form.Page(), TfrmSettings::spGeneral) << "General at first";
    form.LoadControls();
    // The names are indexed by page number and must keep the order of the pages. "dairy" holds its
    // place although the loop skips it; removing it would shift the names after it.
    const char* const kNames[] = {"general", "pasture", "quenlar", "dairy", "reports", "network", "features", "test"};
    for (int page = 0; page < TfrmSettings::kPageCount; ++page) {
      if (page == TfrmSettings::spDairy) continue;
      SCOPED_TRACE(kNames[page]);
      form.btnPages[static_cast<size_t>(page)]->Click();
      EXPECT_EQ(form.Page(), page);
      const QImage image = GrabWidget(form, TfrmSettings::kClientWidth, TfrmSettings::kClientHeight,
                                      std::string("settings_") + kNames[page]);
      // Exactly one button may be down: the one for the page on show.
      for (int other = 0; other < TfrmSettings::kPageCount; ++other)
        EXPECT_EQ(form.btnPages[static_cast<size_t>(other)]->GetDown(), other == page);
      // The shift by 8 each way takes the button's place within its parent to the form's
      // coordinates. The pixel is then read 4 in from the corner.
      const QRect button = form.btnPages[static_cast<size_t>(page)]->geometry().translated(8, 8);
      EXPECT_EQ(PixelAt(image, button.left() + 4, button.top() + 4), ToQColor(0xE0E0E0)) << "the button down";
    }
    // The loop ends on the Test page; a different last page shows that the latest click is the one
    // remembered.
    form.btnPages[TfrmSettings::spReports]->Click();
  }
  TfrmSettings next(Set());
  // The new dialog takes the page over in its constructor, before any controls are loaded.
  EXPECT_EQ(next.Page(), TfrmSettings::spReports);
  EXPECT_FALSE(next.pnlPages[TfrmSettings::spReports]->isHidden());
}
