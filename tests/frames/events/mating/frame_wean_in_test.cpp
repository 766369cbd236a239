// The editor of weaned young arriving in their mob: what it shows and lets be typed, and where a live weight or its
// spread typed there goes (the weaning transfer and the weaning that sent the young).
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include <string>

#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/frame_wean_in.h"
#include "frames/events/rules/wean_stage_rules.h"
#include "mating_fixture.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_out.h"
#include "model/events/wean_in.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameWeanInTest : public MatingFixture {
protected:
  // A sheep mating whose female young are weaned into a new mob of ewe lambs: the weaning transfers are made and
  // resolved, so the new mob holds the wean-in.
  FrameWeanInTest() {
    TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
    Mating = &mating;
    Dams = mating.GetAncestor<TMob>();
    Lambs = WeanCreateMob(mating, *Dams, wmkFemale, true, false);
    Dams->GetEvents().UpdateSystemEvents();
    Out = Dams->GetEvents().FindWeanFemale(mating.GetWeanDate());
    if (Out) WeanIn = dynamic_cast<TWeanIn*>(Out->FindOrCreateDestEvent());
  }

  TMating* Mating = nullptr;
  TMob* Dams = nullptr;
  TMob* Lambs = nullptr;
  TTransferOut* Out = nullptr;
  TWeanIn* WeanIn = nullptr;
};

}  // namespace

TEST_F(FrameWeanInTest, FromABirthMobOnlyTheWeightIsTypedAndItGoesBackToTheWeaning) {
  ASSERT_NE(Lambs, nullptr);
  ASSERT_NE(Out, nullptr);
  ASSERT_NE(WeanIn, nullptr);
  ASSERT_EQ(WeanIn->GetAncestor<TMob>(), Lambs);
  TFrameWeanIn editor;
  editor.SetSelObject(WeanIn);
  EXPECT_TRUE(editor.GetEditable());
  EXPECT_TRUE(editor.edtDate->GetReadOnly());
  EXPECT_TRUE(editor.edtNumber->GetReadOnly());
  EXPECT_FALSE(editor.edtLiveWt->GetReadOnly());
  EXPECT_TRUE(editor.edtWoolWt->isHidden());
  EXPECT_FALSE(editor.lblHelp->isHidden());
  EXPECT_EQ(editor.lblHelp->text().toStdString(),
            "This weaning event is not linked to a birth mob, and will therefore not contribute to female "
            "productivity.");
  EXPECT_EQ(editor.edtBirthMob->GetText(), WeanIn->GetSourceEvent().GetName());
  EXPECT_NE(editor.edtBirthMob->GetText().find("Ewes"), std::string::npos);
  EXPECT_EQ(editor.edtLiveWt->GetDecimals(), Lambs->GetDisplayLwtDecimals());

  editor.edtLiveWt->SetValue(31.5f);
  editor.edtLiveWtValidate();
  EXPECT_FLOAT_EQ(WeanIn->GetAdult().GetLiveWt(), 31.5f);
  EXPECT_FLOAT_EQ(Out->GetOffspring().GetActualLiveWt(), 31.5f);
  EXPECT_FLOAT_EQ(Mating->GetWean().GetWtFemaleActual(), 31.5f);
  EXPECT_LT(Mating->GetWean().GetWtMaleActual(), 0);

  // The spread goes to the weaning, not to the event.
  const float ownCV = WeanIn->GetAdult().GetLiveCV();
  editor.edtLiveCV->SetValue(12);
  editor.edtLiveCVValidate();
  EXPECT_FLOAT_EQ(Mating->GetWean().GetVariationFemale(), 0.12f);
  EXPECT_FLOAT_EQ(WeanIn->GetAdult().GetLiveCV(), ownCV);

  editor.SetLocked(true);
  editor.Refresh();
  EXPECT_TRUE(editor.edtLiveWt->GetReadOnly());
  EXPECT_TRUE(editor.edtComment->isReadOnly());
  const QImage image = GrabWidget(editor, 369, 420, "wean_in_editor");
  const QRect note = editor.lblHelp->geometry().translated(editor.lblHelp->parentWidget()->mapTo(&editor, QPoint()));
  EXPECT_GT(CountDarkPixels(image, note, 200), 20) << "the note is drawn";
}

TEST_F(FrameWeanInTest, FromOffTheFarmTheDateAndNumberAreTypedAndNothingGoesBack) {
  TMob& mob = AddBreedingMob(spSheep, "Bought Lambs", 4);
  auto& in = *static_cast<TWeanIn*>(mob.GetEvents().AddEvent(&TWeanIn::ClassInfo()));
  in.SetEventDate(EncodeDate(2021, 12, 1));
  in.GetAdult().SetNumber(40);
  TFrameWeanIn editor;
  editor.SetSelObject(&in);
  ASSERT_TRUE(in.GetSourceEvent().GetOffFarm());
  EXPECT_FALSE(editor.edtNumber->GetReadOnly());
  EXPECT_FALSE(editor.edtDate->GetReadOnly());
  EXPECT_FALSE(editor.lblHelp->isHidden());
  EXPECT_EQ(editor.edtNumber->GetText(), "40");
  editor.edtNumber->SetAsInteger(44);
  editor.edtNumberValidate();
  EXPECT_EQ(in.GetAdult().GetNumber(), 44);

  // No weaning transfer sent these young: the weight and its spread stay the event's own.
  ASSERT_NE(Out, nullptr);
  const float femaleWt = Mating->GetWean().GetWtFemaleActual();
  const float transferWt = Out->GetOffspring().GetActualLiveWt();
  const float variation = Mating->GetWean().GetVariationFemale();
  editor.edtLiveWt->SetValue(28);
  editor.edtLiveWtValidate();
  editor.edtLiveCV->SetValue(9);
  editor.edtLiveCVValidate();
  EXPECT_FLOAT_EQ(in.GetAdult().GetLiveWt(), 28);
  EXPECT_FLOAT_EQ(Mating->GetWean().GetWtFemaleActual(), femaleWt);
  EXPECT_FLOAT_EQ(Out->GetOffspring().GetActualLiveWt(), transferWt);
  EXPECT_FLOAT_EQ(Mating->GetWean().GetVariationFemale(), variation);
}
