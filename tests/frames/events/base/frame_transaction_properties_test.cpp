// The transaction editor base on Hill Farm: the adults and offspring views and the view remembered between editors,
// the histograms and their change slots, the means and counts, the comment, the compact mode, and grabs of the
// editor on its own, on the offspring view and inside a mob's event list.
#include "frames/events/base/frame_transaction_properties.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include <memory>
#include <string>

#include "common/day_number.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/plot/hist_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/hist.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/plan_enterprises.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The base as a disposal sets it up: the "before" histogram drawn first.
class TOutgoingEditor : public TFrameTransactionProperties {
public:
  // The flag is cleared in the constructor, so it is in place before SetSelObject hands the
  // event's histograms to the plots. The plain base, used as it is elsewhere, draws the "after"
  // histogram first.
  TOutgoingEditor() { FIncoming = false; }
};

// Members are initialised in declaration order, and the initialiser of Farm calls into Env, so Env
// has to stay declared above Farm. Ewes starts null and is filled by the constructor body once the
// farm has been built.
class FrameTransactionPropertiesTest : public ::testing::Test {
protected:
  // The palette is installed and the farm built before the first editor is created, and the mob
  // can only be looked up after Build has made it.
  FrameTransactionPropertiesTest() {
    SetGlobalPalette(&Palette);
    hill_farm::Build(Farm);
    Ewes = &Mob("MA Ewes");
    // Every case starts from the adults view, whatever an earlier editor left behind.
    TFrameTransactionProperties reset;
    // An editor that falls back to the adults for lack of offspring does not change the remembered
    // view, as the first test shows. The offspring view is therefore allowed first, so that the 0
    // set next is a choice between two possible views.
    reset.SetCanShowLambs(true);
    reset.SetViewOption(0);
  }
  // Palette is a member and dies after this body runs, so the global pointer is cleared here.
  // Otherwise it would dangle until the next fixture sets it.
  ~FrameTransactionPropertiesTest() override { SetGlobalPalette(nullptr); }

  // Returns a reference to the plan's own mob. A name that is not on the farm throws, so the case
  // fails with the name in the message instead of going on with a null pointer.
  TMob& Mob(const std::string& AName) const {
    if (TMob* mob = Farm.GetPlan()->GetEnterprises().FindMobByName(AName)) return *mob;
    throw std::logic_error("no mob " + AName);
  }

  static TMobEvent& AddWeighing(TMob& AMob, int AYear, int AMonth, int ADay) {
    return hill_farm::AddEvent(AMob, etWeight, AYear, AMonth, ADay);
  }

  // Hill Farm's ewes have no lambs at foot: the run is made current and the event given 20 lambs of 18 kg and 5 of
  // 22 kg after it, which the editor's own run (only when the run is not current) leaves alone.
  void GiveOffspring(TMobEvent& AEvent) const {
    Ewes->GetStockPeriods().GetAllUnits()->ForceRun(false);
    THist& after = AEvent.GetLamb().GetHistPost();
    // Bins are 2 kg wide, so bin 9 stands for 9 x 2 = 18 kg and bin 11 for 22 kg. The mean set
    // below agrees with them: (20 x 18 + 5 x 22) / 25 = 18.8. Only the "after" side is filled, so
    // the offspring have no animals before the event.
    after.SetUnitsPerBin(2);
    after.SetData(9, 20);
    after.SetData(11, 5);
    AEvent.GetLamb().SetMeanPost(18.8f);
  }

  // Half a day added to the day number makes it noon. The weighings in the cases below are all
  // dated after this day.
  TFakeClock Clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  // The farm belongs to the set inside Env, and this is only a reference to it, valid as long as
  // Env lives.
  TFarm& Farm = Env.Set().AddFarm();
  TMob* Ewes = nullptr;
};

}  // namespace

// Shows that the chosen view outlives the editor it was chosen on, and that an event without
// offspring overrides it only while that event is shown.
TEST_F(FrameTransactionPropertiesTest, OffspringViewFollowsTheEventAndTheViewChosenLast) {
  TMobEvent& withLambs = AddWeighing(*Ewes, 2025, 11, 15);
  TMobEvent& without = AddWeighing(*Ewes, 2025, 12, 15);
  GiveOffspring(withLambs);
  {
    // The inner scope destroys this editor before the next one is made, so the view found later
    // cannot come from the object itself.
    TFrameTransactionProperties editor;
    editor.resize(594, 343);
    editor.SetSelObject(&withLambs);
    EXPECT_TRUE(editor.GetCanShowLambs());
    EXPECT_FALSE(editor.pnlShow->isHidden());
    EXPECT_EQ(editor.GetViewOption(), 0);
    EXPECT_EQ(editor.GetViewOptionCount(), 2);
    // The click handler is called directly, so no mouse event or visible window is needed.
    editor.pnlShowLambsClick();
    EXPECT_EQ(editor.GetViewAge(), 1);
    EXPECT_TRUE(editor.pnlPlotEwes->isHidden());
    EXPECT_FALSE(editor.pnlPlotLambs->isHidden());
    EXPECT_TRUE(editor.pnlShowLambs->GetFont().Bold);
    EXPECT_EQ(editor.pnlShowLambs->GetColor(), RGBColor(224, 224, 224));
    EXPECT_EQ(editor.pnlShowEwes->GetBevelOuter(), bvRaised);

    const QImage image = GrabWidget(editor, 594, 343, "transaction_editor_offspring");
    // The grab covers the whole editor, so the point is mapped from the tab to editor coordinates.
    // It lies one pixel below the tab's top edge, to keep clear of the caption.
    const QPoint tab = editor.pnlShowLambs->mapTo(&editor, QPoint(editor.pnlShowLambs->width() / 2, 1));
    EXPECT_EQ(PixelAt(image, tab.x(), tab.y()), QColor(224, 224, 224));
    const QPoint plot = editor.pnlPlotLambs->mapTo(&editor, QPoint(0, 0));
    // Sky blue is the colour of the "after" histogram, the only one GiveOffspring fills. A low
    // minimum is asked for instead of an exact count, so small changes in the layout of the plot
    // do not break the case.
    EXPECT_GT(CountPixels(image, QRect(plot, editor.pnlPlotLambs->size()), ToQColor(clSkyBlue)), 30);
  }
  // The editor was left on the offspring view: an event without offspring shows the adults and no tab row.
  TFrameTransactionProperties editor;
  editor.resize(594, 343);
  editor.SetSelObject(&without);
  EXPECT_FALSE(editor.GetCanShowLambs());
  EXPECT_TRUE(editor.pnlShow->isHidden());
  // The 0 is a fallback for this event and does not replace the remembered 1. Neither does the
  // refused click below, which is why the last selection in this case reads 1 again.
  EXPECT_EQ(editor.GetViewOption(), 0);
  EXPECT_FALSE(editor.pnlPlotEwes->isHidden());
  EXPECT_TRUE(editor.pnlPlotLambs->isHidden());
  editor.pnlShowLambsClick();  // an impossible view is refused
  EXPECT_EQ(editor.GetViewOption(), 0);
  // The next event with offspring opens on the offspring view again.
  editor.SetSelObject(&withLambs);
  EXPECT_EQ(editor.GetViewOption(), 1);
  EXPECT_FALSE(editor.pnlPlotLambs->isHidden());
}

TEST_F(FrameTransactionPropertiesTest, TabCaptionsFollowTheSpecies) {
  // The deer mob is made here, while the ewes and the steers come with Hill Farm.
  TEnterprise& red = *Farm.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Red", spDeer);
  plan_enterprises::AddNamedMob(red, "MA Hinds");
  const struct {
    const char* Mob;
    const char* Adults;
    const char* Offspring;
  } kCases[] = {{"MA Ewes", "Ewes", "Lambs"}, {"R2 Steers", "Cows", "Calves"}, {"MA Hinds", "Hinds", "Fawns"}};
  TFrameTransactionProperties editor;
  // One editor serves all three mobs, so the captions have to be worked out at each selection and
  // not just once at construction. The steers read "Cows" because the caption goes by species and
  // not by the sex of the mob.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Mob);
    editor.SetSelObject(&AddWeighing(Mob(c.Mob), 2025, 9, 3));
    EXPECT_EQ(editor.pnlShowEwes->GetCaption(), c.Adults);
    EXPECT_EQ(editor.pnlShowLambs->GetCaption(), c.Offspring);
  }
}

TEST_F(FrameTransactionPropertiesTest, HistogramsAreDrawnInTheEventsOrderAndNotWatchedAfterwards) {
  TMobEvent& weighing = AddWeighing(*Ewes, 2025, 9, 3);
  GiveOffspring(weighing);
  TFrameTransactionProperties incoming;
  incoming.SetSelObject(&weighing);
  // The slot depends on the direction of the editor but the colour stays with the histogram:
  // "after" is sky blue and "before" is money green, whichever of them is drawn first.
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().GetHist1(), &weighing.GetMain().GetHistPost());
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().GetColor1(), clSkyBlue);
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().GetHist2(), &weighing.GetMain().GetHistPre());
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().GetColor2(), clMoneyGreen);
  EXPECT_EQ(incoming.pnlPlotLambs->Plot().GetHist1(), &weighing.GetLamb().GetHistPost());
  // Both editors show the same event at the same time, so each plot has to keep its own order
  // without changing anything on the event.
  TOutgoingEditor outgoing;
  outgoing.SetSelObject(&weighing);
  EXPECT_EQ(outgoing.pnlPlotEwes->Plot().GetHist1(), &weighing.GetMain().GetHistPre());
  EXPECT_EQ(outgoing.pnlPlotEwes->Plot().GetColor1(), clMoneyGreen);
  EXPECT_EQ(outgoing.pnlPlotEwes->Plot().GetColor2(), clSkyBlue);
  // The histograms belong to the event and can outlive an editor. A handler left in one of these
  // slots could later call into an editor that is gone, so all four must be empty while both
  // editors still show the event.
  for (THist* hist : {&weighing.GetMain().GetHistPre(), &weighing.GetMain().GetHistPost(),
                      &weighing.GetLamb().GetHistPre(), &weighing.GetLamb().GetHistPost()})
    EXPECT_FALSE(hist->GetOnChange());
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().AxisBottom().GetCaption1(), "Live Weight (kg)");
  EXPECT_EQ(incoming.pnlPlotEwes->Plot().AxisLeft().GetCaption1(), "No. of Animals");
}

// The plots let go of an event's histograms when another event is shown: deleting the first event afterwards and
// freeing the editor reach no freed histogram (the sanitizer build).
TEST_F(FrameTransactionPropertiesTest, AnEventDeletedAfterTheEditorMovedOnIsNotTouched) {
  TMobEvent& first = AddWeighing(*Ewes, 2025, 9, 3);
  TMobEvent& second = AddWeighing(*Ewes, 2025, 10, 3);
  GiveOffspring(first);
  // Held by pointer so that the editor can be destroyed at a chosen moment, after the event has
  // been deleted and before the fixture is torn down.
  auto editor = std::make_unique<TFrameTransactionProperties>();
  editor->SetSelObject(&first);
  editor->SetSelObject(&second);
  TEventList& events = Ewes->GetEvents();
  // From here on the reference named first is dead and must not be used again in this case.
  events.DeleteItem(events.IndexOf(&first));
  events.RefreshSets();
  // Painting makes the plots read the histograms they hold, so a pointer kept from the first event
  // would be followed here. Destroying the editor below is the second moment at which that could
  // happen. The case has no expectations of its own.
  GrabWidget(*editor, 594, 343, "transaction_editor_after_delete");
  editor.reset();
}

TEST_F(FrameTransactionPropertiesTest, MeansAndCountsOfTheShownView) {
  TMobEvent& weighing = AddWeighing(*Ewes, 2025, 9, 3);
  GiveOffspring(weighing);
  TFrameTransactionProperties editor;
  editor.SetSelObject(&weighing);
  // A weighing moves no animals, so the 800 ewes are counted on both sides of it.
  EXPECT_EQ(editor.edtPreCount->GetValue(), 800);
  EXPECT_EQ(editor.edtPostCount->GetValue(), 800);
  EXPECT_EQ(editor.edtPreMean->GetSuffix(), "kg");
  EXPECT_EQ(editor.edtPreMean->GetDecimals(), Ewes->GetDisplayLwtDecimals());
  // The tolerance of 0.05 allows for a field that holds the mean rounded to one decimal.
  EXPECT_NEAR(editor.edtPreMean->GetValue(), weighing.GetMain().GetMeanPre(), 0.05);
  EXPECT_EQ(editor.edtPreMean->GetReadOnlyColor(), clMoneyGreen);
  EXPECT_EQ(editor.edtPostMean->GetReadOnlyColor(), clSkyBlue);

  // Offspring: one decimal, no suffix; nothing before the event shows a 0 mean.
  editor.SetViewOption(1);
  EXPECT_EQ(editor.edtPreCount->GetValue(), 0);
  // The count is the sum of the offspring histogram, 20 + 5 = 25, and the mean checked below is
  // the 18.8 that GiveOffspring stored.
  EXPECT_EQ(editor.edtPostCount->GetValue(), 25);
  EXPECT_EQ(editor.edtPostMean->GetDecimals(), 1);
  EXPECT_EQ(editor.edtPostMean->GetSuffix(), "");
  EXPECT_FLOAT_EQ(editor.edtPostMean->GetValue(), 18.8f);
  EXPECT_EQ(editor.edtPreMean->GetValue(), 0);

  // An empty adults histogram: its mean shows 0 without "kg".
  editor.SetViewOption(0);
  // The histogram is emptied behind the editor's back. As the editor does not watch it,
  // RefreshValues has to be called before the fields can follow.
  weighing.GetMain().GetHistPost().Clear();
  editor.RefreshValues();
  EXPECT_EQ(editor.edtPostMean->GetValue(), 0);
  EXPECT_EQ(editor.edtPostMean->GetSuffix(), "");
  EXPECT_EQ(editor.edtPreMean->GetSuffix(), "kg");

  // Hidden means: only the before mean and count, no column labels.
  editor.SetHideMeans(true);
  // The values are refreshed after the flag is set, and the visibility of the fields is read only
  // then.
  editor.RefreshValues();
  EXPECT_FALSE(editor.edtPreMean->isHidden());
  EXPECT_FALSE(editor.edtPreCount->isHidden());
  EXPECT_TRUE(editor.edtPostMean->isHidden());
  EXPECT_TRUE(editor.edtPostCount->isHidden());
  EXPECT_TRUE(editor.lblBefore1->isHidden());
  EXPECT_TRUE(editor.lblAfter1->isHidden());
}

TEST_F(FrameTransactionPropertiesTest, ACommentTypedIsStoredWhenAnotherEventIsSelected) {
  TMobEvent& first = AddWeighing(*Ewes, 2025, 9, 3);
  TMobEvent& second = AddWeighing(*Ewes, 2025, 10, 3);
  first.SetComment("scales checked");
  TFrameTransactionProperties editor;
  editor.SetSelObject(&first);
  EXPECT_EQ(editor.edtComment->toPlainText().toStdString(), "scales checked");
  EXPECT_EQ(editor.Title().GetPageName(), first.GetDatedCaption());
  // Setting the text changes the field alone. It is the selection of the second event that writes
  // it to the first, so the old event must be stored before the field is loaded for the new one,
  // or the text would end up on the wrong event.
  editor.edtComment->setPlainText(QStringLiteral("weighed in the yards"));
  editor.SetSelObject(&second);
  EXPECT_EQ(first.GetComment(), "weighed in the yards");
  EXPECT_EQ(second.GetComment(), "");
  EXPECT_FALSE(editor.edtComment->isReadOnly());
  EXPECT_EQ(editor.edtComment->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(FrameTransactionPropertiesTest, ALockedEditorsCommentIsReadOnlyInTheReadOnlyColour) {
  TMobEvent& weighing = AddWeighing(*Ewes, 2025, 9, 3);
  weighing.SetComment("drafted");
  TFrameTransactionProperties editor;
  editor.SetSelObject(&weighing);
  // The lock arrives while an event is already shown, so it has to act on the present fields and
  // not wait for the next selection.
  editor.SetLocked(true);
  EXPECT_TRUE(editor.edtComment->isReadOnly());
  const QImage image = GrabWidget(editor, 594, 343, "transaction_editor_locked");
  const QPoint comment = editor.edtComment->mapTo(&editor, QPoint(0, 0));
  // Pixels are counted because the comment's text covers part of the background, so a single
  // sample could land on a letter.
  EXPECT_GT(CountPixels(image, QRect(comment, QSize(editor.edtComment->width() - 20, editor.edtComment->height())),
                        QColor(255, 255, 224)),
            500);
}

TEST_F(FrameTransactionPropertiesTest, HalfHeightShowsOnlyTheColumns) {
  TMobEvent& weighing = AddWeighing(*Ewes, 2025, 9, 3);
  TFrameTransactionProperties editor;
  editor.resize(380, 200);
  // The compact mode is set before the event is selected, so the selection must not bring the
  // hidden panels back.
  editor.SetHalfHeight(true);
  editor.SetSelObject(&weighing);
  EXPECT_TRUE(editor.pnlEventHeader->isHidden());
  EXPECT_TRUE(editor.pnlComment->isHidden());
  EXPECT_TRUE(editor.pnlBottomRight->isHidden());
  EXPECT_FALSE(editor.Panel1->isHidden());
  GrabWidget(editor, 380, 200, "transaction_editor_half_height");
}

TEST_F(FrameTransactionPropertiesTest, AWeighingInTheEventListShowsTheBareEditor) {
  // The registry is shared by the whole process. Registering the base class for weighings makes
  // the list create the bare editor for them.
  GetEventEditors().Register(etWeight, TFrameTransactionProperties::FrameTransactionPropertiesClass());
  // The destructor takes the registration back even when the ASSERT below leaves the test early,
  // so later cases do not inherit it. Being declared before the list, the guard is destroyed after
  // it, when the list and its editor are already gone.
  struct TUnregister {
    ~TUnregister() { GetEventEditors().Unregister(etWeight); }
  } unregister;
  TMobEvent& weighing = AddWeighing(*Ewes, 2025, 9, 3);
  TFrameAllEventsDisplay list;
  list.resize(800, 420);
  list.SetSelObject(Ewes);
  list.SetSelEvent(&weighing);
  list.ShowEventFrame();
  // The cast gives null when the list made no editor or one of another class, and the ASSERT then
  // stops the case before the pointer is used.
  auto* editor = dynamic_cast<TFrameTransactionProperties*>(list.GetEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetEvent(), &weighing);
  const QImage image = GrabWidget(list, 800, 420, "event_list_transaction_editor");
  // Mapping to the list works only because the editor sits inside it: Qt's mapTo needs the target
  // to be an ancestor of the widget.
  const QPoint plot = editor->pnlPlotEwes->mapTo(&list, QPoint(0, 0));
  // A weighing leaves the weights as they were: "before" covers "after".
  EXPECT_GT(CountPixels(image, QRect(plot, editor->pnlPlotEwes->size()), ToQColor(clMoneyGreen)), 300);
  const QPoint band = editor->pnlEventHeader->mapTo(&list, QPoint(0, 0));
  EXPECT_GT(CountPixels(image, QRect(band, editor->pnlEventHeader->size()), QColor(224, 224, 224)), 100);
}
