// The birth stage frame and the editors of the birth events: the birth and tailing dates and the tailing columns
// as entered, the birth editor's own birth date, the mid-point, recorded-birth and tailing editors, and grabs.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <stdexcept>
#include <cstdlib>
#include <string>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "platform/canvas/system_colors.h"
#include "controls/base/custom_panel.h"
#include "common/month_code.h"
#include "common/series/missing_integer.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/mating/frame_birth.h"
#include "frames/events/mating/frame_birth3.h"
#include "frames/events/mating/frame_birth4.h"
#include "frames/events/mating/frame_birth_event.h"
#include "frames/events/mating/frame_tail.h"
#include "mating_fixture.h"
#include "model/core/farm_context.h"
#include "model/events/birth.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mating_event.h"
#include "model/events/tail3.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using FrameBirthTest = MatingFixture;

// Brings the system events up to date first, since they follow from the matings and a test may
// just have changed one. It returns the first event of the type and throws if there is none.
TMobEvent& FindEvent(TMob& AMob, int AType) {
  AMob.GetEvents().UpdateSystemEvents();
  TEventList& events = AMob.GetEvents();
  for (int i = 0; i < events.GetCount(); ++i)
    if (events.GetEvent(i)->GetEventType() == AType) return *events.GetEvent(i);
  throw std::logic_error("no event " + std::to_string(AType));
}

// The pixels of ARect within 60 of AColor in each channel (anti-aliased text).
int CountNear(const QImage& AImage, const QRect& ARect, const QColor& AColor) {
  int count = 0;
  // The loops include bottom and right because QRect counts them as the last pixel inside: a field
  // 21 high at y 10 ends at 30.
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor c = PixelAt(AImage, x, y);
      // The limit is strict and applies to each channel. Against fuchsia (255, 0, 255) a pixel of
      // (196, 59, 196) counts, being 59 away in each, while (195, 60, 195) does not.
      if (std::abs(c.red() - AColor.red()) < 60 && std::abs(c.green() - AColor.green()) < 60 &&
          std::abs(c.blue() - AColor.blue()) < 60)
        ++count;
    }
  return count;
}

}  // namespace

// The numbers hang together: 200 ewes at 150 % carry 300 lambs, and a loss of 17.5 % leaves about
// 247, or 124 for each 100 ewes. An entry in one field of a column must bring the other two into
// line.
TEST_F(FrameBirthTest, LoadsTheTailingColumnsAndWritesTheEntries) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  mating.GetMate().SetPregPctActual(150);
  mating.SetCompatibilityMode(false);
  TFrameBirth frame;
  frame.SetMating(&mating);
  frame.Refresh();
  EXPECT_EQ(frame.GetCaption(), "Lambing");
  EXPECT_EQ(frame.edtTailLoss->GetText(), "17.5");
  EXPECT_EQ(frame.edtTailPct->GetText(), "124");
  EXPECT_EQ(frame.edtTailNum->GetText(), "247");
  EXPECT_EQ(frame.edtTailPct->GetCaption(), "Lambing %");
  EXPECT_EQ(frame.edtMateNum->GetText(), "200");
  EXPECT_EQ(frame.edtTailDate->GetCaption(), Farm.GetContext().GetLabelTailing());
  EXPECT_EQ(frame.GetDate(), EncodeDate(2021, 9, 21));
  // The latest tailing date allowed is four months after the birth date of 21 September 2021.
  EXPECT_EQ(frame.edtTailDate->GetMax(), EncodeDate(2022, 1, 21));

  frame.edtUserTailPct->SetValue(120);
  // Setting the field and then calling its validate method stands for a user's entry. 120 % of 200
  // ewes is 240 lambs, and 60 lost out of 300 is 20 %.
  frame.edtUserTailPctValidate();
  EXPECT_EQ(frame.edtUserTailLoss->GetText(), "20.0");
  EXPECT_EQ(frame.edtUserTailNum->GetText(), "240");
  EXPECT_TRUE(frame.edtUserTailPct->GetBold());
  frame.edtActualTailNum->SetValue(230);
  // Here the number is entered and the rest derived: 230 of 200 ewes is 115 %, and 70 lost out of
  // 300 is 23.3 %.
  frame.edtActualTailNumValidate();
  EXPECT_EQ(frame.edtActualTailPct->GetText(), "115");
  EXPECT_EQ(frame.edtActualTailLoss->GetText(), "23.3");
  EXPECT_TRUE(frame.edtActualTailNum->GetBold());
  // Bold marks the entry in force, so it leaves the override once an actual number exists.
  EXPECT_FALSE(frame.edtUserTailPct->GetBold());

  frame.edtUserTailPct->SetIsMissing(true);
  frame.edtUserTailPctValidate();
  // An emptied field is stored as -1, not as zero, which would mean that no lambs were tailed.
  EXPECT_FLOAT_EQ(mating.GetBirth().GetUserAmount(), -1);
  frame.edtActualTailNum->SetIsMissing(true);
  frame.edtActualTailNumValidate();
  EXPECT_EQ(mating.GetBirth().GetStoredTailNumActual(), -1);
  // A typed number rounds halves to even.
  frame.edtUserTailNum->SetDecimals(1);
  frame.edtUserTailNum->SetValue(240.5f);
  frame.edtUserTailNumValidate();
  // 240.5 lies halfway and goes to the even 240; rounding halves up would give 241. The field was
  // first given one decimal so that it could hold the half.
  EXPECT_EQ(mating.GetBirth().GetTailNumUser(), 240);
  frame.edtTailDate->SetDate(EncodeDate(2021, 10, 30));
  frame.edtTailDateValidate();
  EXPECT_EQ(mating.GetBirth().GetTailDate(), EncodeDate(2021, 10, 30));
}

TEST_F(FrameBirthTest, DiagnosticReportsShowTheTailingPercentagesInFuchsia) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  mating.GetMate().SetPregPctActual(150);
  mating.SetCompatibilityMode(false);
  // Switched on before the frame is built and refreshed, so the first load already picks up the
  // colour and the extra decimal: 123.7 here against 124 in the test above.
  Env.Set().GetFeatures().DgnReports().SetActive(true);
  TFrameBirth frame;
  frame.SetMating(&mating);
  frame.Refresh();
  EXPECT_EQ(frame.edtTailPct->GetText(), "123.7");
  EXPECT_EQ(frame.edtTailPct->GetReadOnlyFont().Color, clFuchsia);
  EXPECT_EQ(frame.edtUserTailPct->GetFieldFont().Color, clFuchsia);
  // The loss field next to the percentages must keep its normal colour.
  EXPECT_NE(frame.edtTailLoss->GetReadOnlyFont().Color, clFuchsia);
  // The grab confirms the colour on screen. Text edges are blended with the background, hence the
  // count of near matches in place of an exact one.
  const QImage image = GrabWidget(frame, 390, 79, "birth_stage_diagnostic");
  EXPECT_GT(CountNear(image, QRect(frame.edtTailPct->x(), frame.edtTailPct->y(), frame.edtTailPct->width(), 21),
                      QColor(255, 0, 255)),
            5);
}

TEST_F(FrameBirthTest, TailingAfterTheRunLeavesOnlyTheDates) {
  // The mating is a year later than in the other tests, which puts its tailing beyond the end of
  // the run.
  TMating& mating = AddMating(spSheep, EncodeDate(2022, 4, 16), 200, 0, 30);
  TFrameBirth frame;
  frame.SetMating(&mating);
  frame.Refresh();
  // isHidden reports the widget's own flag, so it works on a frame that was never shown; isVisible
  // would be false for every child here.
  for (QWidget* hidden : std::initializer_list<QWidget*>{frame.edtMateNum, frame.edtTailLoss, frame.edtTailPct,
                                                         frame.edtTailNum, frame.edtActualTailNum, frame.lblLosses})
    EXPECT_TRUE(hidden->isHidden());
  EXPECT_FALSE(frame.edtTailDate->isHidden());
  EXPECT_FALSE(frame.edtDate->isHidden());
}

TEST_F(FrameBirthTest, ARecordedTailNumberCannotBeTypedOver) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  // Both the flag and the recorded number are set before the frame loads, and the actual field
  // then shows 212 and takes no entry.
  mating.GetBirth().SetFarmIQIntact(true);
  mating.GetBirth().GetTailNumFarmIQ().SetValue(212);
  TFrameBirth frame;
  frame.SetMating(&mating);
  frame.Refresh();
  EXPECT_TRUE(frame.edtActualTailNum->GetReadOnly());
  EXPECT_EQ(frame.edtActualTailNum->GetText(), "212");
}

TEST_F(FrameBirthTest, RendersFullAndTwoColumnForms) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  mating.GetMate().SetPregPctActual(150);
  // An override of 120 % gives the two forms something to differ on: the full form has a column
  // for it, the two-column form shows it in the model field.
  mating.GetBirth().SetTailPctUser(120);
  TFrameBirth full;
  full.SetMating(&mating);
  full.SetHighlight(true);
  full.Refresh();
  const QImage fullImage = GrabWidget(full, 390, 79, "birth_stage_full");
  {
    // The birth date keeps its year in view beside its two buttons.
    QImage scratch(8, 8, QImage::Format_RGB32);
    // The small image exists just to give a canvas for measuring text. The painter is declared
    // after the image, so it is destroyed first, as Qt requires of a painter and its device.
    QPainter painter(&scratch);
    TQtCanvas canvas(painter);
    canvas.SetFont(full.edtDate->GetFont());
    const std::string text = full.edtDate->GetText();
    // Nine characters is a full date with a two-digit year, such as "21 Sep 21".
    EXPECT_EQ(text.size(), 9u) << text;
    const TRect box = full.edtDate->BoxRect();
    // The width is measured in the field's own font, with two pixels to spare. A box narrower than
    // that would cut off the year.
    EXPECT_LE(canvas.TextWidth(text) + 2, box.Right - box.Left) << text;
  }
  // This point is bare background near the bottom edge, so its colour tells whether the highlight
  // was painted. The two-column form without the flag is checked at the same point.
  EXPECT_EQ(PixelAt(fullImage, 150, 76), kHighlight);
  EXPECT_FALSE(full.edtUserTailPct->isHidden());
  TFrameBirth simple;
  simple.SetMating(&mating);
  simple.SetSimpleMode(true);
  simple.Refresh();
  EXPECT_TRUE(simple.edtUserTailPct->isHidden());
  EXPECT_EQ(simple.edtTailPct->GetText(), "120");
  const QImage simpleImage = GrabWidget(simple, 334, 79, "birth_stage_simple");
  EXPECT_EQ(PixelAt(simpleImage, 150, 76), kFace);
  EXPECT_GT(CountDarkPixels(simpleImage, QRect(simple.edtTailPct->x(), simple.edtTailPct->y(), 100, 21), 80), 5);
}

TEST_F(FrameBirthTest, TheBirthEditorMovesTheBirthDate) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  TMob& mob = *mating.GetAncestor<TMob>();
  // A birth event of the event views, which the system events do not make.
  auto& birth = *static_cast<TBirth*>(mob.GetEvents().AddEvent(&TBirth::ClassInfo()));
  // The date and the mating are set by hand because this event was added directly and no update
  // fills them in.
  birth.SetEventDate(mating.GetBirthDate());
  birth.Mating = &mating;
  TFrameBirthEvent editor;
  editor.SetSelObject(&birth);
  EXPECT_EQ(editor.Stage().GetMating(), &mating);
  EXPECT_EQ(editor.PanelBack->height(), 135);
  EXPECT_FALSE(editor.Stage().edtDate->GetReadOnly());
  editor.Stage().edtDate->SetDate(EncodeDate(2021, 9, 25));
  // The stage inside the editor writes to the mating itself, so the new birth date is read back
  // from there and not from the event.
  editor.Stage().edtDateValidate();
  EXPECT_EQ(mating.GetBirthDate(), EncodeDate(2021, 9, 25));
  editor.SetLocked(true);
  // The lock is checked after a Refresh, which carries it down to the stage's date field.
  editor.Refresh();
  EXPECT_TRUE(editor.Stage().edtDate->GetReadOnly());
  GrabWidget(editor, 369, 200, "birth_event_editor");
  ExpectFieldsInsideTheStage(editor.Stage());
}

TEST_F(FrameBirthTest, TheMidPointEditorNamesTheTailingEvent) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  // This date has to come back in the help text, where it is written as "10 Oct 21".
  mating.GetBirth().SetTailDate(EncodeDate(2021, 10, 10));
  TMob& mob = *mating.GetAncestor<TMob>();
  auto& birth = dynamic_cast<TBirth3&>(FindEvent(mob, etBirth3));
  TFrameBirth3 editor;
  editor.SetSelObject(&birth);
  const std::string text = editor.lblHelp1->text().toStdString();
  const std::string end = "edit the " + Farm.GetContext().GetLabelTailing() + " event of 10 Oct 21.";
  // Checked first because the subtraction below is unsigned: a text shorter than the ending would
  // wrap round and make substr throw.
  ASSERT_GE(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  EXPECT_TRUE(editor.edtSold->isHidden());
  // The expectation follows the event's Temporary flag, so it holds whether or not the event is
  // temporary.
  EXPECT_EQ(editor.edtComment->isReadOnly(), birth.Temporary);
  EXPECT_EQ(editor.edtDate->GetReadOnly(), birth.Temporary);
}

TEST_F(FrameBirthTest, TheRecordedBirthEditorShowsItsNumberAndNote) {
  // No mating is added here: the recorded birth stands on its own, with its number and note held
  // in the event.
  TMob& mob = AddBreedingMob(spSheep, "Lambs", 1);
  auto& record = *static_cast<TBirth4*>(mob.GetEvents().AddEvent(&TBirth4::ClassInfo()));
  record.SetEventDate(EncodeDate(2021, 9, 20));
  record.SetNumber(37);
  record.SetComment("batch 4");
  TFrameBirth4 editor;
  editor.SetSelObject(&record);
  EXPECT_EQ(editor.edtNumber->GetText(), "37");
  EXPECT_TRUE(editor.edtNumber->GetReadOnly());
  const std::string text = editor.lblHelp->text().toStdString();
  // The opening sentence is exactly 64 characters long; change the count together with the text.
  EXPECT_EQ(text.substr(0, 64), "NB. This event corresponds to a recorded birth event from FarmIQ");
  EXPECT_NE(text.find("batch 4"), std::string::npos);
  GrabWidget(editor, 369, 320, "recorded_birth_editor");
}

TEST_F(FrameBirthTest, TheTailingEditorWritesTheMatingsNumberAndDate) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  mating.GetMate().SetPregPctActual(150);
  TMob& mob = *mating.GetAncestor<TMob>();
  auto& tail = dynamic_cast<TTail3&>(FindEvent(mob, etTail3));
  TFrameTail editor;
  editor.SetSelObject(&tail);
  EXPECT_EQ(editor.edtNumModel->GetCaption(), "Tailed");
  // Compared with the mating's own prediction, so a change in the model's figures does not break
  // this check.
  EXPECT_EQ(editor.edtNumModel->GetText(), std::to_string(mating.GetBirth().GetTailNumPredicted()));
  EXPECT_EQ(editor.edtNumActual->GetText(), "");
  EXPECT_TRUE(editor.lblfeedback->isHidden());
  EXPECT_EQ(editor.lblActual->text(), "Actual");
  EXPECT_TRUE(editor.lblRecorded->isHidden());

  editor.edtNumActual->SetValue(231);
  editor.edtNumActualValidate();
  // The editor edits a tail event, but the number is stored in the mating's birth data, with -1
  // again for an emptied field.
  EXPECT_EQ(mating.GetBirth().GetStoredTailNumActual(), 231);
  editor.edtNumActual->SetIsMissing(true);
  editor.edtNumActualValidate();
  EXPECT_EQ(mating.GetBirth().GetStoredTailNumActual(), -1);

  // The same date writes nothing; another moves the mating's tailing date.
  const double date = tail.GetEventDate();
  const double before = mating.GetBirth().GetStoredTailDate();
  // Moves the stored date by a quarter of a day, so that a write of the unchanged date would be
  // noticed: it would replace the quarter with the editor's date.
  mating.GetBirth().SetStoredTailDate(before + 0.25);
  editor.edtDate->SetDate(date);
  editor.edtDateValidate();
  EXPECT_EQ(mating.GetBirth().GetStoredTailDate(), before + 0.25);
  // Three days on is a real change and must reach the mating.
  editor.edtDate->SetDate(date + 3);
  editor.edtDateValidate();
  EXPECT_EQ(mating.GetBirth().GetTailDate(), date + 3);

  // The flag is the run's: set on a run mob, the refresh keeps it.
  Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  editor.Refresh();
  mob.SetWeanFeedback(true);
  // The feedback note needs the wean feedback flag, set just above. The star on "Actual*" goes
  // with the note, while the caption "Counted" in place of "Tailed" shows the changed region.
  editor.Refresh();
  EXPECT_FALSE(editor.lblfeedback->isHidden());
  EXPECT_EQ(editor.lblActual->text(), "Actual*");
  EXPECT_EQ(editor.edtNumModel->GetCaption(), "Counted");
  const QImage image = GrabWidget(editor, 594, 343, "tailing_editor");
  // The label's geometry is relative to Panel3, so it is shifted by the panel's position in the
  // editor before being used on the editor's image.
  EXPECT_GT(CountDarkPixels(image, editor.lblfeedback->geometry().translated(editor.Panel3->mapTo(&editor, QPoint())),
                            100),
            20);

  mating.GetBirth().SetFarmIQIntact(true);
  mating.GetBirth().GetTailNumFarmIQ().SetValue(205);
  editor.Refresh();
  EXPECT_TRUE(editor.edtNumActual->GetReadOnly());
}
