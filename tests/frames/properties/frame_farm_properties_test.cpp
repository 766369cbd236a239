// The farm's property page: which cards and fields show, what they read, which are read-only when, and what the
// fields write when they validate, on the sample farm.
#include "frames/properties/frame_farm_properties.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/base/card_list.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "property_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameFarmPropertiesTest : public ::testing::Test {
protected:
  ~FrameFarmPropertiesTest() override { Diagnostic(false); }
  void Diagnostic(bool AOn) { S.Env.Set().GetFeatures().Diagnostic().SetActive(AOn); }
  // The farm saved, its blocks' initial green and dead shares read once first: a block without them takes its
  // pasture type's defaults on its first reading, whoever reads.
  void MarkSaved() {
    S.Plan().GetPastoralBlocks().GetInitialPctStem();
    S.Farm.SetSaved(true);
  }
  // A fresh page for the farm, as the window makes one for each showing.
  TFrameFarmProperties& Show(bool ALocked = false) {
    FFrame = std::make_unique<TFrameFarmProperties>();
    FFrame->resize(900, 700);
    FFrame->SetLocked(ALocked);
    FFrame->SetSelObject(&S.Farm);
    return *FFrame;
  }
  TMonthRange& Run() { return S.Farm.GetCalendar().GetRun(); }

  TPropertyScene S;
  std::unique_ptr<TFrameFarmProperties> FFrame;
};

// Filling shows what the farm holds and writes nothing: the farm stays saved and the undo log as it was.
TEST_F(FrameFarmPropertiesTest, FillingShowsTheFarmAndChangesNothing) {
  S.Farm.SetUseAusModel(true);
  S.Plan().GetPastoralBlocks().SetInitialControl(0.85f);
  MarkSaved();
  const int entries = S.Env.UndoLog().GetCount();
  TFrameFarmProperties& frame = Show();
  EXPECT_EQ(frame.Title().GetPageName(), "Farm Properties");
  EXPECT_EQ(frame.Title().UID, 267);
  EXPECT_TRUE(frame.GetEditable());
  EXPECT_FALSE(S.Farm.GetUseAusModel());
  EXPECT_TRUE(S.Farm.GetSaved());
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);

  EXPECT_EQ(frame.edtName->GetText(), "Hill Farm");
  EXPECT_FLOAT_EQ(frame.edtTotalArea->GetValue(), 108);
  EXPECT_FLOAT_EQ(frame.edtFarmArea->GetValue(), 100);
  // "ShowEffectiveArea" is off: three area fields, "Grazing Area" in the place of "Effective Area".
  EXPECT_FALSE(frame.edtEffective->isVisibleTo(frame.pnlArea));
  EXPECT_EQ(frame.edtGrazing->y(), frame.edtEffective->y());
  EXPECT_FLOAT_EQ(frame.edtControl->GetValue(), 85);
  EXPECT_EQ(frame.edtCapVal->GetItems().size(), 4u);  // not in the United Kingdom
  EXPECT_TRUE(frame.pnlInitial->isVisibleTo(&frame));
  EXPECT_FALSE(frame.pnlDiagnostic->isVisibleTo(&frame));
  EXPECT_TRUE(frame.edtName->GetReadOnly());
  EXPECT_TRUE(frame.edtScenario->GetReadOnly());
  EXPECT_TRUE(frame.edtFonterraShares->GetReadOnly());
  EXPECT_EQ(frame.edtFonterraShares->GetText(), "");
  EXPECT_EQ(frame.edtStartMonth->GetText(), "July");
  EXPECT_EQ(frame.edtStartMonth->GetItems()[2], "September");
  EXPECT_EQ(frame.edtFarmClass->GetText(), "NI Hill Country");
}

// Zero initial conditions show blank; Pasture Control stores the percentage over 100.
TEST_F(FrameFarmPropertiesTest, InitialConditionsShowZeroBlankAndControlInPercent) {
  TPastoralBlockList& blocks = S.Plan().GetPastoralBlocks();
  blocks.SetInitialControl(0);
  blocks.SetInitialCover(0);
  TFrameFarmProperties& frame = Show();
  EXPECT_EQ(frame.edtControl->GetText(), "");
  EXPECT_EQ(frame.edtCover->GetText(), "");
  frame.edtControl->SetValue(72.5f);
  frame.edtControl->Validate();
  EXPECT_NEAR(blocks.GetInitialControl(), 0.725f, 1e-6);
}

TEST_F(FrameFarmPropertiesTest, ALongTermFarmHasNoInitialConditions) {
  S.Farm.GetGeneral().SetLongTerm(true);
  TFrameFarmProperties& frame = Show();
  EXPECT_FALSE(frame.pnlInitial->isVisibleTo(&frame));
}

// Diagnostic mode shows its card and opens the names; a lock closes them again.
TEST_F(FrameFarmPropertiesTest, DiagnosticModeShowsItsCardAndOpensTheNames) {
  Diagnostic(true);
  TFrameFarmProperties& frame = Show();
  EXPECT_TRUE(frame.pnlDiagnostic->isVisibleTo(&frame));
  EXPECT_FALSE(frame.edtName->GetReadOnly());
  EXPECT_FALSE(frame.edtScenario->GetReadOnly());
  frame.edtScenario->SetText("Trial");
  frame.edtScenario->Validate();
  EXPECT_EQ(S.Farm.GetScenarioName(), "Trial");
  EXPECT_TRUE(Show(true).edtName->GetReadOnly());
}

// Several price sets among the enterprises: "(multiple)" is appended, selected, and choosing it sets nothing.
TEST_F(FrameFarmPropertiesTest, ScheduleOfEnterprisesOnDifferentSets) {
  while (S.Farm.GetSchedules().GetCount() < 2) S.Farm.GetSchedules().AddItem();
  TEnterpriseList& enterprises = S.Plan().GetEnterprises();
  enterprises.GetEnterprise(0)->SetSchedule(S.Farm.GetSchedules().GetPrice(0));
  enterprises.GetEnterprise(1)->SetSchedule(S.Farm.GetSchedules().GetPrice(1));
  TFrameFarmProperties& frame = Show();
  EXPECT_EQ(frame.edtPrices->GetText(), "(multiple)");
  frame.edtPrices->Validate();
  EXPECT_EQ(enterprises.GetEnterprise(0)->GetSchedule(), S.Farm.GetSchedules().GetPrice(0));
  EXPECT_EQ(enterprises.GetEnterprise(1)->GetSchedule(), S.Farm.GetSchedules().GetPrice(1));
  frame.edtPrices->SetItemIndex(1);
  frame.edtPrices->Validate();
  EXPECT_EQ(enterprises.GetEnterprise(0)->GetSchedule(), S.Farm.GetSchedules().GetPrice(1));
}

TEST_F(FrameFarmPropertiesTest, FarmClassStoresItsCodeAndUpdatesPricesOnce) {
  S.Cloud.HasModel = true;
  S.Farm.SetFarmClass(1);
  TFrameFarmProperties& frame = Show();
  EXPECT_EQ(frame.edtFarmClass->GetItemIndex(), 4);
  EXPECT_EQ(frame.edtFarmClass->GetText(), "SI Finishing Breeding");
  frame.edtFarmClass->SetItemIndex(1);
  frame.edtFarmClass->Validate();
  EXPECT_EQ(S.Farm.GetFarmClass(), 2);
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
  frame.edtFarmClass->Validate();
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
}

// The plans hold stock: Start Month is read-only outside diagnostic mode (Start Year is not), and fuchsia in it.
TEST_F(FrameFarmPropertiesTest, StartMonthFollowsStockAndDiagnosticMode) {
  TFrameFarmProperties& plain = Show();
  EXPECT_TRUE(plain.edtStartMonth->GetReadOnly());
  EXPECT_FALSE(plain.edtStartYear->GetReadOnly());
  EXPECT_EQ(plain.edtStartMonth->GetFieldFont().Color, clBlack);
  plain.edtStartMonth->SetItemIndex(2);
  plain.edtStartMonth->Validate();
  EXPECT_EQ(Run().GetStart1Code(), 202507);

  Diagnostic(true);
  S.Cloud.HasModel = true;
  TFrameFarmProperties& frame = Show();
  EXPECT_FALSE(frame.edtStartMonth->GetReadOnly());
  EXPECT_EQ(frame.edtStartMonth->GetFieldFont().Color, clFuchsia);
  const int entries = S.Env.UndoLog().GetCount();
  frame.edtStartMonth->SetItemIndex(2);
  frame.edtStartMonth->Validate();
  EXPECT_EQ(Run().GetStart1Code(), 202509);
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
}

TEST_F(FrameFarmPropertiesTest, StartYearMovesTheRun) {
  TFrameFarmProperties& frame = Show();
  frame.edtStartYear->SetAsInteger(2027);
  frame.edtStartYear->Validate();
  EXPECT_EQ(Run().GetStart1Code(), 202707);
  EXPECT_EQ(S.Farm.GetCalendar().GetDisplay().GetStart1Code(), 202707);
}

// No current month: "<none>" in a disabled field; diagnostic mode's steps start it at the run's first month.
TEST_F(FrameFarmPropertiesTest, CurrentMonthAndItsDiagnosticSteps) {
  TFrameFarmProperties& plain = Show();
  EXPECT_EQ(plain.edtCurrentMonth->GetText(), "<none>");
  EXPECT_FALSE(plain.edtCurrentMonth->GetEnabled());
  EXPECT_FALSE(plain.edtCurrentMonth->ButtonNext().GetVisible());
  S.Farm.GetCalendar().SetMonitoring(true);
  plain.CurrentMonthStep(true);
  EXPECT_EQ(S.Farm.GetCalendar().GetCurrent1Code(), 0);

  Diagnostic(true);
  TFrameFarmProperties& frame = Show();
  EXPECT_TRUE(frame.edtCurrentMonth->ButtonNext().GetVisible());
  frame.CurrentMonthStep(true);
  EXPECT_EQ(S.Farm.GetCalendar().GetCurrent1Code(), 202507);
}

// The capital-value month by method: shown and stepped for a fixed month, read-only for Market Value %, disabled for
// tax values.
TEST_F(FrameFarmPropertiesTest, CapitalValueMonthByMethod) {
  TPlan& plan = S.Plan();
  plan.SetCapValMethod(cmStoreFixed);
  plan.SetCapValMonthCode(202312);
  TFrameFarmProperties& frame = Show();
  EXPECT_EQ(frame.edtCapVal->GetText(), "Use Store Prices (fixed month)");
  EXPECT_EQ(frame.edtCapValMonth->GetText(), "December 2023");
  EXPECT_TRUE(frame.edtCapValMonth->GetReadOnly());
  EXPECT_TRUE(frame.edtCapValMonth->ButtonNext().GetEnabled());
  frame.CapValMonthStep(true);
  EXPECT_EQ(plan.GetCapValMonthCode(), 202401);
  frame.CapValMonthStep(false);
  EXPECT_EQ(plan.GetCapValMonthCode(), 202312);

  S.Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  plan.SetCapValMethod(cmDefra);
  TFrameFarmProperties& defra = Show();
  EXPECT_EQ(defra.edtCapVal->GetItems().size(), 5u);
  EXPECT_TRUE(defra.edtCapValMonth->GetEnabled());
  EXPECT_FALSE(defra.edtCapValMonth->ButtonNext().GetEnabled());
  EXPECT_FALSE(defra.edtCapValMonth->ButtonPrev().GetEnabled());

  plan.SetCapValMethod(cmTax);
  TFrameFarmProperties& tax = Show();
  EXPECT_FALSE(tax.edtCapValMonth->GetEnabled());
  tax.edtCapVal->SetItemIndex(3);
  tax.edtCapVal->Validate();
  EXPECT_EQ(plan.GetCapValMethod(), cmZero);
}

// A locked page: every value field read-only, the check boxes disabled, and scripted edits write nothing.
TEST_F(FrameFarmPropertiesTest, ALockedPageWritesNothing) {
  Diagnostic(true);
  S.Plan().SetCapValMethod(cmStoreFixed);
  S.Plan().SetCapValMonthCode(202312);
  MarkSaved();
  TFrameFarmProperties& frame = Show(true);
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{
           frame.edtName, frame.edtScenario, frame.edtStartMonth, frame.edtStartYear, frame.edtFarmClass,
           frame.edtPrices, frame.edtExpenses, frame.edtCapVal, frame.edtCover, frame.edtControl, frame.edtPctGreen,
           frame.edtPctDead})
    EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
  for (QCheckBox* box : {frame.cbxIsReal, frame.edtReference, frame.edtBlockAvg, frame.cbxIncludeInReports})
    EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
  EXPECT_FALSE(frame.edtCapValMonth->ButtonNext().GetEnabled());

  frame.edtStartYear->SetAsInteger(2030);
  frame.edtStartYear->Validate();
  frame.edtFarmClass->SetItemIndex(1);
  frame.edtFarmClass->Validate();
  frame.edtCapVal->SetItemIndex(0);
  frame.edtCapVal->Validate();
  frame.CapValMonthStep(true);
  frame.cbxIncludeInReports->click();
  EXPECT_EQ(Run().GetStart1Code(), 202507);
  EXPECT_EQ(S.Farm.GetFarmClass(), 4);
  EXPECT_EQ(S.Plan().GetCapValMethod(), cmStoreFixed);
  EXPECT_EQ(S.Plan().GetCapValMonthCode(), 202312);
  EXPECT_TRUE(S.Farm.GetSaved());
}

TEST_F(FrameFarmPropertiesTest, ThePageAsDrawn) {
  Diagnostic(true);
  TFrameFarmProperties& frame = Show();
  const QImage image = GrabWidget(frame, 900, 700, "frame_farm_properties");
  // The help picture sits at the top right of the area card.
  const QPoint help = frame.imgHelpArea->mapTo(&frame, QPoint(8, 8));
  EXPECT_EQ(PixelAt(image, help.x(), help.y() - 6), QColor(0, 90, 200));
  EXPECT_GT(frame.imgHelpArea->x(), frame.pnlArea->width() / 2);
  // The sheet is the cards and the bottom strip.
  EXPECT_EQ(frame.PanelBack->height(), frame.Cards().RequiredHeight() + 32);
}

}  // namespace
