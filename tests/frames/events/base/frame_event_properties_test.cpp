// The event editor base on Hill Farm: the header band coloured by the event's source, the logos and the read-only
// date of imported events, the card's centring, the date range, and what a new date does to the event.
#include "frames/events/base/frame_event_properties.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <string>

#include "common/day_number.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/header_image.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/view_form.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The base with what a mating-cycle editor sets and what an edit leaves behind in view.
class TTestEventEditor : public TFrameEventProperties {
public:
  using TFrameEventProperties::TFrameEventProperties;
  // Stores the flag and nothing more; the date range follows it only after Refresh().
  void SetMatingEvent(bool AValue) { FMatingEvent = AValue; }
  QWidget* LastUsedControl() const { return FLastUsedControl; }
};

class FrameEventPropertiesTest : public ::testing::Test {
protected:
  // The members, Editor among them, already exist when this body runs. Ewes is the first mob of
  // the first enterprise and can be looked up only once the hill farm is built.
  FrameEventPropertiesTest() {
    SetGlobalPalette(&Palette);
    hill_farm::Build(Farm);
    Ewes = Farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
    Editor.resize(594, 343);
  }
  // This body runs before the members are destroyed, so the global pointer is cleared while
  // Palette still exists.
  ~FrameEventPropertiesTest() override { SetGlobalPalette(nullptr); }

  TMobEvent& AddWeighing(int AYear, int AMonth, int ADay) {
    return hill_farm::AddEvent(*Ewes, etWeight, AYear, AMonth, ADay);
  }

  TFakeClock Clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm = Env.Set().AddFarm();
  TMob* Ewes = nullptr;
  // Declared last and so destroyed first, before the farm that owns the event it is showing.
  TTestEventEditor Editor;
};

}  // namespace

TEST_F(FrameEventPropertiesTest, BandTakesTheSourceColourWithItsBevelThirtyPercentDarkerAndLighter) {
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  EXPECT_EQ(Editor.pnlEventHeader->GetColor(), RGBColor(224, 224, 224));
  // The shadow is 224 x 0.7 = 156.8, rounded to 157. The highlight moves 30% of the way to white:
  // 224 + 0.3 x 31 = 233.3, rounded to 233.
  EXPECT_EQ(Editor.pnlEventHeader->GetBevelShadowColor(), RGBColor(157, 157, 157));
  EXPECT_EQ(Editor.pnlEventHeader->GetBevelHighlightColor(), RGBColor(233, 233, 233));
  EXPECT_FALSE(Editor.edtDate->GetReadOnly());
  EXPECT_FALSE(Editor.cbxActual->isHidden());
  EXPECT_EQ(Editor.PanelBack->x(), 112);

  const QImage image = GrabWidget(Editor, 594, 343, "event_editor_band");
  // The image covers the whole editor, so the band's position is translated into the editor's
  // coordinates before pixels are read.
  const QPoint band = Editor.pnlEventHeader->mapTo(&Editor, QPoint(0, 0));
  // Sampling at mid-width keeps the two bevel checks clear of the band's left and right edges: the
  // top line must be the highlight and the bottom line the shadow.
  const int mid = band.x() + Editor.pnlEventHeader->width() / 2;
  EXPECT_EQ(PixelAt(image, mid, band.y()), QColor(233, 233, 233));
  EXPECT_EQ(PixelAt(image, mid, band.y() + Editor.pnlEventHeader->height() - 1), QColor(157, 157, 157));
  // Starts one pixel down to skip the highlight line. Only a minimum count is asked for, since the
  // band's controls cover part of its colour.
  EXPECT_GT(CountPixels(image, QRect(band.x(), band.y() + 1, Editor.pnlEventHeader->width(), 28),
                        QColor(224, 224, 224)), 100);
}

TEST_F(FrameEventPropertiesTest, ImportedEventsShowTheirLogoAndAReadOnlyDate) {
  TMobEvent& farmIQ = AddWeighing(2025, 9, 3);
  // The source is set before the event is selected, because the selection is what brings the logo,
  // the band colour and the read-only date into view.
  farmIQ.GetEventSource().SetSource(esFarmIQ);
  Editor.SetSelObject(&farmIQ);
  EXPECT_FALSE(Editor.pnlFarmIQ->isHidden());
  EXPECT_TRUE(Editor.pnlCRS->isHidden());
  EXPECT_TRUE(Editor.cbxActual->isHidden());
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  EXPECT_EQ(Editor.pnlEventHeader->GetColor(), static_cast<TColour>(0xA18401));
  const QImage farmIQImage = GrabWidget(Editor, 594, 343, "event_editor_farmiq");
  // The logo is a picture: a white tile with the name in green and orange.
  const QRect farmIQLogo(Editor.Image1->mapTo(&Editor, QPoint(0, 0)), Editor.Image1->size());
  EXPECT_GT(CountPixels(farmIQImage, farmIQLogo, QColor(255, 255, 255)), 100);
  EXPECT_GT(CountPixels(farmIQImage, farmIQLogo, QColor(0, 100, 60)), 10);
  EXPECT_GT(CountPixels(farmIQImage, farmIQLogo, QColor(240, 140, 0)), 5);

  TMobEvent& crs = AddWeighing(2025, 9, 10);
  // Only the CRS ID is given and no source is set, yet the event then reports esCRS as its source.
  crs.GetCRS().GetID().SetValue("CRS-7");
  // The same editor goes straight from one imported event to another, so the band colour has to be
  // replaced and not merely set once.
  Editor.SetSelObject(&crs);
  EXPECT_EQ(crs.GetEventSource().GetSource(), esCRS);
  EXPECT_FALSE(Editor.pnlCRS->isHidden());
  EXPECT_TRUE(Editor.cbxActual->isHidden());
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  EXPECT_EQ(Editor.pnlEventHeader->GetColor(), static_cast<TColour>(0x92C9C9));
  const QImage crsImage = GrabWidget(Editor, 594, 343, "event_editor_crs");
  const QRect crsLogo(Editor.imgCRS->mapTo(&Editor, QPoint(0, 0)), Editor.imgCRS->size());
  EXPECT_GT(CountPixels(crsImage, crsLogo, QColor(255, 255, 255)), 100);
  EXPECT_GT(CountPixels(crsImage, crsLogo, QColor(150, 30, 30)), 20);
}

TEST_F(FrameEventPropertiesTest, CardIsCentredAndTheDefaultSizeHoldsIt) {
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  Editor.resize(595, 343);
  // Qt holds back the resize event of a hidden widget until it is shown, so the layout is run by
  // hand.
  Editor.FrameResize();
  // One pixel more than the fixture's width of 594 moves the card from 112 to 113.
  EXPECT_EQ(Editor.PanelBack->x(), 113);
  EXPECT_EQ(Editor.PanelBack->y(), 9);
  EXPECT_EQ(Editor.GetDefaultWidth(), 381);
  // The height includes the screen's caption button height, so the expected value is worked out
  // from the screen in use and not written as a fixed number.
  EXPECT_EQ(Editor.GetDefaultHeight(), GetScreen().CaptionButtonHeight() + 300 + 12);
}

TEST_F(FrameEventPropertiesTest, DateRangeIsTheRunOrThreeYearsMoreForMatingEditors) {
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  // The run goes from 1 July 2025 to 30 June 2026. For a mating editor only the start moves, three
  // years back to 1 July 2022, and the end stays.
  EXPECT_EQ(Editor.edtDate->GetMin(), EncodeDate(2025, 7, 1));
  EXPECT_EQ(Editor.edtDate->GetMax(), EncodeDate(2026, 6, 30));
  Editor.SetMatingEvent(true);
  // The flag alone changes nothing in the date field; Refresh() works out the range again.
  Editor.Refresh();
  EXPECT_EQ(Editor.edtDate->GetMin(), EncodeDate(2022, 7, 1));
  EXPECT_EQ(Editor.edtDate->GetMax(), EncodeDate(2026, 6, 30));
}

TEST_F(FrameEventPropertiesTest, ANewDateMovesTheEventAndItsActualFlag) {
  // A monitored plan whose current month is August 2025.
  Farm.GetCalendar().SetMonitoring(true);
  // The code is year x 100 + month, so 202508 is August 2025.
  Farm.GetCalendar().SetCurrent1Code(202508);
  // July lies before the current month, so the weighing can start out as actual.
  TMobEvent& weighing = AddWeighing(2025, 7, 20);
  weighing.SetActual(true);
  int edits = 0;
  // Counts the notifications, which come with each validation, even one that leaves the date as it
  // was.
  Editor.OnEditDate = [&](TFrameEventProperties&) { ++edits; };
  Editor.SetSelObject(&weighing);

  Editor.edtDate->SetDate(EncodeDate(2025, 7, 20));
  // The test calls the validation itself, as nothing here moves the focus out of the field.
  Editor.edtDateValidate();
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(Editor.LastUsedControl(), nullptr);  // the same date is not written

  // December is later than both the clock's 17 August and the current month, so the event stops
  // being actual.
  Editor.edtDate->SetDate(EncodeDate(2025, 12, 5));
  Editor.edtDateValidate();
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(weighing.GetEventDate(), EncodeDate(2025, 12, 5));
  EXPECT_FALSE(weighing.GetActual());
  // A date that was written leaves the date field as the last used control, where the unchanged
  // date above left none.
  EXPECT_EQ(Editor.LastUsedControl(), Editor.edtDate);

  // Back before the current month, the flag returns by itself, so it follows the date in both
  // directions.
  Editor.edtDate->SetDate(EncodeDate(2025, 7, 25));
  Editor.edtDateValidate();
  EXPECT_TRUE(weighing.GetActual());
}

TEST_F(FrameEventPropertiesTest, ALockedFrameOrASystemEventHasAReadOnlyDate) {
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  Editor.SetLocked(true);
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  // Unlocking gives the date back because a plain weighing can be edited; the lock leaves no trace
  // on the field.
  Editor.SetLocked(false);
  EXPECT_FALSE(Editor.edtDate->GetReadOnly());
  // The first event in the mob's display list, used here as the system event.
  TMobEvent* opening = Ewes->GetEvents().GetDisplay().GetEvent(0);
  Editor.SetSelObject(opening);
  // The expected value comes from the event's own CanEdit, so the check ties the field to that
  // flag and not to a fixed answer.
  EXPECT_EQ(Editor.edtDate->GetReadOnly(), !opening->CanEdit);
}

TEST_F(FrameEventPropertiesTest, TheDateFieldFillsItsControlFromTheLeftEdge) {
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  EXPECT_EQ(Editor.edtDate->FieldRect().Left, 0);
  const QImage image = GrabWidget(Editor, 594, 343, "event_editor_date");
  const QPoint date = Editor.edtDate->mapTo(&Editor, QPoint(0, 0));
  // The field's white runs from its frame at the left edge, not from a strip of band colour.
  EXPECT_GT(CountPixels(image, QRect(date.x() + 1, date.y() + 2, 3, 17), QColor(255, 255, 255)), 30);
  // Not a single pixel of the band's grey may appear in the field's first 30 columns, which a
  // field drawn further to the right would leave uncovered.
  EXPECT_EQ(CountPixels(image, QRect(date.x(), date.y(), 30, 21), QColor(224, 224, 224)), 0);
}

TEST_F(FrameEventPropertiesTest, ReleasingTheMouseOnThePopOutPictureOpensTheEditorInAFloatingWindow) {
  TFormRegistry forms;
  SetFormRegistry(&forms);
  // Runs on every way out of the test, including a failed ASSERT. Being declared after forms, it
  // is destroyed first, while the registry still exists.
  struct TRestore {
    TFormRegistry& Forms;
    ~TRestore() {
      Forms.Clear();
      // Objects released with deleteLater are freed only when their deferred delete events are
      // handled. No event loop runs here, so they are sent by hand, before the global registry is
      // taken away.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      SetFormRegistry(nullptr);
    }
  } restore{forms};
  TMobEvent& weighing = AddWeighing(2025, 9, 3);
  Editor.SetSelObject(&weighing);
  EXPECT_FALSE(Editor.imgPopout2->isHidden());
  // A release names the left button as the one that changed, but lists no buttons as held, since
  // it is already up.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(8, 8), QPointF(8, 8), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(Editor.imgPopout2, &release);
  // The registry was empty before the release, so one form means exactly one window was opened.
  ASSERT_EQ(forms.Count(), 1);
  auto* popped = dynamic_cast<TFrameEventProperties*>(forms.GetForm(0)->Frame());
  ASSERT_NE(popped, nullptr);
  // The floating editor shows the same event object and not a copy, so both editors work on the
  // same data.
  EXPECT_EQ(popped->GetEvent(), &weighing);
  // The floating editor hides its own pop-out picture, so it cannot be popped out again from
  // there.
  EXPECT_TRUE(popped->imgPopout2->isHidden());
  EXPECT_EQ(Editor.GetEvent(), &weighing);
}
