// The model settings window: the stored constants shown (disabled without the Australian model), each change written
// at once and marking only the window's farm, its place restored and its size forced, and the render.
#include "app/shell/dialogs/frm_model_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include <initializer_list>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "support/fake_form_window.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"
#include "support/qt/widget_grab.h"

namespace {

// The destructor body runs before the members go, so the farms are closed while FEnv still stands.
// FEnv is declared first and is therefore torn down last, after the fake screen.
class ModelSettingsTest : public ::testing::Test {
protected:
  ~ModelSettingsTest() override { Set().CloseAll(); }
  TFarmData& Set() { return FEnv.Set(); }
  // The intact flag of this list is what the tests read as the mark: set by hand beforehand, found
  // cleared once the farm was marked.
  static TPeriodList& Stock(TFarm& AFarm) { return *AFarm.GetPlan()->GetStockPeriods()->GetAllUnits(); }

  TFarmSetEnv FEnv;
  TFakeScreen FScreen{1920, 1080};
};

}  // namespace

TEST_F(ModelSettingsTest, WithoutTheAustralianModelTheFieldsShowTheStoredValuesDisabled) {
  GetPersist().SetAsFloat("Km", 0.8f);
  GetPersist().SetAsInt("MilkProd", 2);
  TfrmModelSettings window(Set());
  window.ShowFor(nullptr);
  EXPECT_EQ(window.windowTitle().toStdString(), "Model Settings");
  EXPECT_FALSE(window.cbxAusModel->isChecked());
  EXPECT_FLOAT_EQ(window.edtKm->GetValue(), 0.8f);
  // Km and MilkProd alone were stored above, so the values from here down, and the "Flat"
  // steepness, are the defaults for missing keys.
  EXPECT_FLOAT_EQ(window.edtKl->GetValue(), 0.63f);
  EXPECT_FLOAT_EQ(window.edtMatWt->GetValue(), 70.0f);
  EXPECT_FLOAT_EQ(window.edtKg->GetValue(), 0.49f);
  EXPECT_FLOAT_EQ(window.edtKgLact->GetValue(), 0.6f);
  EXPECT_FLOAT_EQ(window.edtKgMilk->GetValue(), 0.7f);
  EXPECT_EQ(window.edtSteepness->GetText(), "Flat");
  EXPECT_EQ(window.edtMilkProd->GetText(), "High");
  // The element type is spelled out because list fields and number fields stand side by side and
  // must convert to their common base.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{window.edtSteepness, window.edtMilkProd, window.edtKm,
                                                               window.edtKl, window.edtMatWt, window.edtKg,
                                                               window.edtKgLact, window.edtKgMilk})
    EXPECT_FALSE(field->GetEnabled()) << field->GetCaption();
  GrabWidget(window, TfrmModelSettings::kClientWidth, TfrmModelSettings::kClientHeight, "model_settings_off");

  // The box writes at once and enables the other eight.
  window.cbxAusModel->click();
  EXPECT_TRUE(GetPersist().GetAsBool("AusModel"));
  // One list field and one number field stand for the eight here.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{window.edtSteepness, window.edtKgMilk})
    EXPECT_TRUE(field->GetEnabled());
  GrabWidget(window, TfrmModelSettings::kClientWidth, TfrmModelSettings::kClientHeight, "model_settings_on");
  window.close();
}

TEST_F(ModelSettingsTest, AChangeIsWrittenAtOnceAndMarksOnlyTheWindowsFarm) {
  TFarm& shown = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& other = navigator_farm::AddFarm(Set(), "Dale");
  // The other farm is made current, so marking the current farm instead of the one given to
  // ShowFor would fail below.
  Set().SetCurrent(&other);
  GetPersist().SetAsBool("AusModel", true);
  TfrmModelSettings window(Set());
  window.ShowFor(&shown);
  const struct {
    const char* name;
    TEditPanel* field;
    const char* text;
  } kCases[] = {{"kMaint negative", window.edtKm, "-0.5"}, {"Mature Wt zero", window.edtMatWt, "0"},
                {"kGain (milk)", window.edtKgMilk, "1.25"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both flags are set again in each round. The round before cleared the first one, and without
    // this the later cases would pass with nothing marked.
    Stock(shown).SetIntact(true);
    Stock(other).SetIntact(true);
    // The cast is unchecked, so a new row in the table must name a number field, not a list field.
    auto* number = static_cast<TNumPanel*>(c.field);
    number->Edit().setText(c.text);
    number->Validate();
    EXPECT_FALSE(Stock(shown).GetIntact());
    EXPECT_TRUE(Stock(other).GetIntact());
  }
  // Negative and zero entries are stored as typed; no lower limit applies.
  EXPECT_FLOAT_EQ(GetPersist().GetAsFloat("Km"), -0.5f);
  EXPECT_FLOAT_EQ(GetPersist().GetAsFloat("MatWt"), 0.0f);
  EXPECT_FLOAT_EQ(GetPersist().GetAsFloat("KgMilk"), 1.25f);

  window.edtSteepness->SetText("Steep");
  window.edtSteepness->Validate();
  EXPECT_EQ(GetPersist().GetAsInt("Steepness"), 2);

  // A farm closed since the window was shown is left alone.
  Set().SetCurrent(&shown);
  // CloseCurrent acts on the current farm, hence the switch just before. The reference `shown`
  // must not be used after this line.
  Set().CloseCurrent();
  EXPECT_EQ(window.Farm(), nullptr);
  window.edtKl->Edit().setText("0.5");
  window.edtKl->Validate();
  // The constant is still stored although there is no farm left to mark.
  EXPECT_FLOAT_EQ(GetPersist().GetAsFloat("Kl"), 0.5f);
  window.close();
}

TEST_F(ModelSettingsTest, ThePlaceIsRestoredAndTheSizeForced) {
  TFakeFormWindow stored;
  // The stored 600 by 400 differs from the window's 337 by 181 on purpose, so a restored size
  // would show.
  stored.SetBounds({200, 150, 600, 400});
  GetPersist().SaveForm(stored, "ModelSettings");
  TfrmModelSettings window(Set());
  window.ShowFor(nullptr);
  EXPECT_EQ(window.size(), QSize(337, 181));
  EXPECT_EQ(window.pos(), QPoint(200, 150));  // the frame's place
  // Closing stores the place it has now.
  window.move(300, 250);
  window.close();
  EXPECT_TRUE(window.isHidden());
  TFakeFormWindow read;
  GetPersist().LoadForm(read, "ModelSettings");
  // The stored place is compared with where the window really is, since a window system may not
  // put it at exactly 300, 250.
  EXPECT_EQ(read.Bounds().Left, window.pos().x());
  EXPECT_EQ(read.Bounds().Top, window.pos().y());
  EXPECT_EQ(read.Bounds().Width, 337);
}
