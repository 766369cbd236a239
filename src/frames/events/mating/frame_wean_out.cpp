/*
 * Shows a mating's weaning and writes edits back to it. Refresh finds the mob holding the weaning
 * transfers, obtains the values and permissions as one TWeanStageView, and copies them into the
 * fields. A typed date or number goes through Write, which changes the mating and refreshes; a
 * chosen destination goes through DestinationValidate, which may create a mob first. FDestinations
 * ties list positions to mobs, so it has to be filled before a destination is shown or chosen.
 */
#include "frames/events/mating/frame_wean_out.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/persist/suspend_guard.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/dialogs/frm_wean_num.h"
#include "frames/events/dialogs/frm_wean_wt.h"
#include "frames/events/mating/stage_layout.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kWeanFrameHeight = 168;     // pixels
constexpr int kWeanBevelTop = 106;        // pixels
constexpr int kWeanBevelWidth = 380;      // pixels
constexpr int kWeanDestTop = 112;         // pixels, the female list; the male list a row below
constexpr int kWeanDestRow = 26;          // pixels
constexpr int kWeanDestCaptionWidth = 110;  // pixels
constexpr int kWeanDestFieldWidth = 170;  // pixels
constexpr int kWeanDestSimpleLeft = 20;   // pixels
constexpr int kWeanWtCaptionLead = 16;    // pixels: "Lamb Weight" and "Fawn Weight" are wider than the captions' column

// Keeps the order of the entries, so position i in a list field stands for entry i of the matching
// FDestinations vector. Sorting or skipping texts here would select the wrong mob.
std::vector<std::string> DestinationTexts(const std::vector<TWeanDestination>& AList) {
  std::vector<std::string> texts;
  texts.reserve(AList.size());
  for (const TWeanDestination& item : AList) texts.push_back(item.Text);
  return texts;
}

}  // namespace

TFrameWeanOut::TFrameWeanOut(QWidget* AOwner) : TFrameMatingEvent(AOwner) {
  SetCaption("Weaning");
  edtWeanDays = AddNumField(Panel1, kStageLeft, kStageRow[1], kStageCaptionWidth, kStageFieldWidth, "Age", 0, "days");
  edtWeanDays->setProperty("tag", 255);
  edtWeanDays->SetOnValidate([this](QWidget&) { edtWeanDaysValidate(); });
  // The base frame's number mated is moved to the third row, which leaves the second to the age,
  // and is for reading only here.
  edtMateNum->move(edtMateNum->x(), kStageRow[2]);
  edtMateNum->SetReadOnly(true);

  // The caption is empty because lblLosses and lblWeaning below form a two-line one, placed 2
  // pixels above and 10 below the row's top.
  AddStageValueRow(Panel1, kStageRow[0], "", 1, "%", edtWeanLoss, edtUserWeanLoss, edtActualWeanLoss);
  AddStageValueRow(Panel1, kStageRow[1], "Weaning %", 0, "%", edtWeanPct, edtUserWeanPct, edtActualWeanPct);
  AddStageValueRow(Panel1, kStageRow[2], "Fawns", 0, "", edtWeanNum, edtUserWeanNum, edtActualWeanNum);
  AddStageValueRow(Panel1, kStageRow[3], "Fawn Weight", 1, "kg", edtWeanWt, edtUserWeanWt, edtActualWeanWt,
                   kWeanWtCaptionLead);
  edtWeanLoss->setProperty("tag", 247);
  edtUserWeanLoss->setProperty("tag", 248);
  lblLosses = AddStageLabel(Panel1, "Losses to", kStageValueLeft, kStageRow[0] - 2, kStageValueCaptionWidth, 13);
  lblWeaning = AddStageLabel(Panel1, "Weaning", kStageValueLeft, kStageRow[0] + 10, kStageValueCaptionWidth, 13);
  edtUserWeanLoss->SetOnValidate([this](QWidget&) { edtUserWeanLossValidate(); });
  edtUserWeanPct->SetOnValidate([this](QWidget&) { edtUserWeanPctValidate(); });
  edtUserWeanNum->SetOnValidate([this](QWidget&) { edtUserWeanNumValidate(); });
  edtUserWeanWt->SetOnValidate([this](QWidget&) { edtUserWeanWtValidate(); });
  edtUserWeanWt->SetEllipsis(true);
  edtUserWeanWt->SetOnEllipsisClick([this](QWidget&) { edtWeanWtEllipsisClick(false); });
  // Of the actual column, only the number and the weight can be entered here; the actual loss and
  // percentage get no handler.
  for (TNumPanel* actual : {edtActualWeanNum, edtActualWeanWt}) {
    actual->SetReadOnly(false);
    actual->SetEllipsis(true);
  }
  edtActualWeanNum->SetOnValidate([this](QWidget&) { edtActualWeanNumValidate(); });
  edtActualWeanNum->SetOnEllipsisClick([this](QWidget&) { edtWeanNumEllipsisClick(); });
  edtActualWeanWt->SetOnValidate([this](QWidget&) { edtActualWeanWtValidate(); });
  edtActualWeanWt->SetOnEllipsisClick([this](QWidget&) { edtWeanWtEllipsisClick(true); });
  // This bar runs from the loss row to 4 pixels short of the weight row, so it spans three rows;
  // the weight has its own bar because Refresh can hide that one separately.
  Label1 = AddStageBar(Panel1, kStageRow[0], kStageRow[3] - kStageRow[0] - 4);
  Label2 = AddStageBar(Panel1, kStageRow[3], kEditorFieldHeight);

  Bevel2 = new QFrame(Panel1);
  Bevel2->setFrameShape(QFrame::HLine);
  Bevel2->setFrameShadow(QFrame::Sunken);
  Bevel2->setGeometry(kStageLeft, kWeanBevelTop, kWeanBevelWidth, 2);
  edtFemaleMob = AddListField(Panel1, kStageLeft, kWeanDestTop, kWeanDestCaptionWidth, kWeanDestFieldWidth,
                              "Heifer Calves into");
  edtMaleMob = AddListField(Panel1, kStageLeft, kWeanDestTop + kWeanDestRow, kWeanDestCaptionWidth,
                            kWeanDestFieldWidth, "Bull Calves into");
  // A drop-down list allows only a choice among the entries, so DestinationValidate can work from
  // the position alone.
  for (TListPanel* list : {edtFemaleMob, edtMaleMob}) {
    list->SetStyle(TListPanel::csDropDownList);
    list->setProperty("tag", 261);
  }
  edtFemaleMob->SetOnValidate([this](QWidget&) { edtFemaleMobValidate(); });
  edtMaleMob->SetOnValidate([this](QWidget&) { edtMaleMobValidate(); });
  lblWintered = AddStageLabel(Panel1, "", kStageLeft, kStageRow[3] + 2, 40, 16);
  lblWintered->hide();
  resize(kStageActualLeft + kStageActualWidth + 6, kWeanFrameHeight);
}

// The fields go while the frame is whole: one losing the focus may still validate.
TFrameWeanOut::~TFrameWeanOut() { DeleteFields(*Panel1); }

void TFrameWeanOut::Refresh() {
  TFrameMatingEvent::Refresh();
  TMating* mating = GetMating();
  // Reset before the early return, so that GetMob never gives the mob of a mating shown earlier.
  FMob = nullptr;
  if (!mating) return;
  const TLoadingScope loading(*this);

  // The weaning transfers are in the events of the mob the dams are in at weaning: on a long-term farm a mating of
  // earlier years weans from the mob the dams have aged into since.
  FMob = dynamic_cast<TMob*>(mating->GetMob());
  const TFarm* farm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  // Each year back is one step along the ages-into chain, up to two: with YearsBack 1 the
  // transfers are sought in the next older mob, with 2 or more in the one after it. If the chain
  // ends too soon, or the weaning date is outside the calendar's run, FMob stays the dams' own
  // mob.
  if (FMob && farm && farm->GetLongTerm() && mating->YearsBack > 0) {
    const TCalendar* cal = FMob->GetMobCalendar();
    if (cal && cal->GetRun().GetDateInRange(mating->GetWeanDate())) {
      TMob* older = FMob->GetAgesIntoMob();
      if (older && mating->YearsBack >= 2) older = older->GetAgesIntoMob();
      if (older) FMob = older;
    }
  }
  // Runs before the view is worked out below. It goes by the mating's own mob, not by FMob, which
  // may by now be an older one.
  if (TMob* dams = dynamic_cast<TMob*>(mating->GetMob()))
    if (TEnterprise* enterprise = dams->GetEnterprise()) enterprise->UpdateMatingTallies();

  const TWeanStageView view = WeanStageView(*mating, FFlags, DgnReports());
  edtDate->SetMin(view.WeanDateMin);
  edtDate->SetMax(view.WeanDateMax);
  SetDate(view.WeanDate);
  edtDate->SetReadOnly(view.WeanDateReadOnly);
  edtDate->SetFieldColor(clWindow);

  // Has to precede the ShowDestination calls below, which look the mobs up in FDestinations.
  FillDestinations();
  for (QLabel* label : {lblLosses, lblWeaning}) {
    SetLabelColor(*label);
    label->setVisible(view.LossLabelsVisible);
  }
  Label1->setVisible(view.BarsVisible);
  // The weight's bar depends on the destinations being shown as well, unlike the bar of the three
  // rows above it.
  Label2->setVisible(view.BarsVisible && view.DestinationsVisible);
  Bevel2->setVisible(view.DestinationsVisible);
  ShowField(*edtMateNum, view.MateNum);
  ShowField(*edtWeanDays, view.WeanDays);

  // Rows are loss, percentage, number and weight; columns are model, override and actual. The rows
  // must match the values array below and the columns the order within TStageColumns, since both
  // are paired by index alone.
  TNumPanel* const columns[4][3] = {{edtWeanLoss, edtUserWeanLoss, edtActualWeanLoss},
                                    {edtWeanPct, edtUserWeanPct, edtActualWeanPct},
                                    {edtWeanNum, edtUserWeanNum, edtActualWeanNum},
                                    {edtWeanWt, edtUserWeanWt, edtActualWeanWt}};
  const TStageColumns* values[4] = {&view.WeanLoss, &view.WeanPct, &view.WeanNum, &view.WeanWt};
  for (int q = 0; q < 4; ++q) {
    for (int c = 0; c < 3; ++c) ShowField(*columns[q][c], (*values[q])[static_cast<size_t>(c)]);
    PlaceStageValueRow(*columns[q][scModel], *columns[q][scActual], FFlags.SimpleMode);
  }

  const int destLeft = FFlags.SimpleMode ? kWeanDestSimpleLeft : kStageLeft;
  for (TListPanel* list : {edtFemaleMob, edtMaleMob}) {
    list->move(destLeft, list->y());
    // The list's font is copied, recoloured and set back, so only the caption colour changes.
    TFont caption = list->GetFont();
    caption.Color = FTextCol;
    list->SetFont(caption);
    list->setVisible(view.DestinationsVisible);
    list->SetReadOnly(view.DestinationsReadOnly);
  }
  edtFemaleMob->SetCaption(view.FemaleCaption);
  edtMaleMob->SetCaption(view.MaleCaption);
  ShowDestination(true);
  ShowDestination(false);
  lblWintered->setText(QString::fromStdString(view.WinteredText));
}

void TFrameWeanOut::FillDestinations() {
  // Emptied first, so that without a mating, or with dams outside a mob list, both fields end up
  // with no entries instead of those of the last mating.
  FDestinations = {};
  TMating* mating = GetMating();
  auto* dams = mating ? dynamic_cast<TMob*>(mating->GetMob()) : nullptr;
  const auto* mobs = dams ? dynamic_cast<const TMobList*>(dams->GetMobList()) : nullptr;
  if (mobs) {
    TMateWean& wean = mating->GetWean();
    FDestinations = WeanDestinationLists(*mobs, *dams, WeanLabels(*mating), mating->GetWeanDate(), wean.GetMonthCode(),
                                         FFlags.LongTerm);
  }
  edtFemaleMob->SetItems(DestinationTexts(FDestinations.Female));
  edtMaleMob->SetItems(DestinationTexts(FDestinations.Male));
}

// Works from the weaning's stored mob to a list position, the reverse of DestinationValidate, and
// can write to the mating when that mob is not found.
void TFrameWeanOut::ShowDestination(bool AFemale) {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  TListPanel& list = AFemale ? *edtFemaleMob : *edtMaleMob;
  const std::vector<TWeanDestination>& items = AFemale ? FDestinations.Female : FDestinations.Male;
  auto* dest = dynamic_cast<TMob*>(AFemale ? wean.GetMobFemale() : wean.GetMobMale());
  int index = -1;
  // Starts at 1 because entry 0 stands for no destination. A mob held by entry 3 gives index 3; a
  // null or unlisted mob leaves -1.
  for (size_t i = 1; dest && i < items.size(); ++i)
    if (items[i].Mob == dest) index = static_cast<int>(i);
  list.SetItemIndex(index);

  // The transfer is looked up by sex and weaning date in FMob's events, which may differ from the
  // dams' mob. It takes the name the destination has in the weaning month, even when the list does
  // not offer that mob.
  if (FMob && dest) {
    TEventList& events = FMob->GetEvents();
    const double weanDate = mating->GetWeanDate();
    if (TTransferOut* out = AFemale ? events.FindWeanFemale(weanDate) : events.FindWeanMale(weanDate))
      out->GetDest().GetMobPart().SetName(dest->GetMostRecentName(wean.GetMonthCode()));
  }
  if (index < 0) {
    // Also reached when no destination is set; the field then shows entry 0 and null is written
    // once more.
    list.SetItemIndex(0);
    // The list no longer offers the mob: the weaning goes nowhere. Held notices go out once, as one change.
    const TSuspendGuard suspended(mating->GetAncestor<TFarm>());
    if (AFemale) {
      wean.SetMobFemale(nullptr);
    } else {
      wean.SetMobMale(nullptr);
    }
  }
}

// The common path of the typed fields: change the mating, remember the field, then refresh, so
// that the values depending on the edit are shown anew. Without a mating AWrite is not called, so
// the field is not even read.
template <typename TWrite>
void TFrameWeanOut::Write(QWidget* AField, TWrite AWrite) {
  TMating* mating = GetMating();
  if (!mating) return;
  AWrite(*mating);
  FLastUsedControl = AField;
  Refresh();
}

void TFrameWeanOut::edtDateValidate() {
  // The new date can change the mob holding the transfers and the destinations on offer; the
  // refresh in Write works both out again.
  Write(edtDate, [this](TMating& AMating) { AMating.SetWeanDate(edtDate->GetDate()); });
}

void TFrameWeanOut::edtWeanDaysValidate() {
  // The age is stored as the mating's lactation days, not as a date.
  Write(edtWeanDays, [this](TMating& AMating) { AMating.SetLactDays(edtWeanDays->GetAsInteger()); });
}

void TFrameWeanOut::edtUserWeanLossValidate() {
  Write(edtUserWeanLoss,
        [this](TMating& AMating) { AMating.GetWean().SetWeanLossUser(StageValueOrNone(*edtUserWeanLoss)); });
}

void TFrameWeanOut::edtUserWeanPctValidate() {
  Write(edtUserWeanPct,
        [this](TMating& AMating) { AMating.GetWean().SetWeanPctUser(StageValueOrNone(*edtUserWeanPct)); });
}

void TFrameWeanOut::edtUserWeanNumValidate() {
  // The override is entered as a whole number but handed over as a float; the actual number below
  // is passed on without that cast.
  Write(edtUserWeanNum, [this](TMating& AMating) {
    AMating.GetWean().SetWeanNumUser(static_cast<float>(StageWholeOrNone(*edtUserWeanNum)));
  });
}

void TFrameWeanOut::edtActualWeanNumValidate() {
  Write(edtActualWeanNum,
        [this](TMating& AMating) { AMating.GetWean().SetWeanNumActual(StageWholeOrNone(*edtActualWeanNum)); });
}

void TFrameWeanOut::edtUserWeanWtValidate() {
  Write(edtUserWeanWt, [this](TMating& AMating) { AMating.GetWean().SetWtMeanUser(StageValueOrNone(*edtUserWeanWt)); });
}

void TFrameWeanOut::edtActualWeanWtValidate() {
  Write(edtActualWeanWt,
        [this](TMating& AMating) { AMating.GetWean().SetWtMeanActual(StageValueOrNone(*edtActualWeanWt)); });
}

// Turns the chosen position into either a new mob or an existing one. The position is resolved
// before Refresh, because items refers to FDestinations, which the refresh replaces.
void TFrameWeanOut::DestinationValidate(bool AFemale) {
  TMating* mating = GetMating();
  if (!mating) return;
  TListPanel& list = AFemale ? *edtFemaleMob : *edtMaleMob;
  const std::vector<TWeanDestination>& items = AFemale ? FDestinations.Female : FDestinations.Male;
  const int index = list.GetItemIndex();
  // The entries that create a mob are recognised by position, which is why the list's length is
  // passed along; other positions give wmkNone.
  const TWeanMobKind kind =
      WeanKindFromPosition(mating->GetSpecies(), AFemale, index, static_cast<int>(items.size()));
  TMateWean& wean = mating->GetWean();
  auto* dams = dynamic_cast<TMob*>(mating->GetMob());
  if (kind != wmkNone) {
    if (dams) WeanCreateMob(*mating, *dams, kind, AFemale, FFlags.LongTerm);
  } else {
    // Entry 0 and an index outside the list both mean no destination. With 5 entries, index 3
    // takes the mob of entry 3, while 0, -1 and 5 give null, which clears the destination.
    TMob* mob = index > 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].Mob : nullptr;
    if (AFemale) {
      wean.SetMobFemale(mob);
    } else {
      wean.SetMobMale(mob);
    }
  }
  FLastUsedControl = &list;
  // Transfers are resolved across the farms before the refresh, because ShowDestination then looks
  // for the weaning transfer to name it.
  if (TFarmData* farms = FindFarmData()) farms->ResolveAllTransfers();
  // The refill lists a new mob and selects it.
  Refresh();
}

void TFrameWeanOut::edtFemaleMobValidate() { DestinationValidate(true); }

void TFrameWeanOut::edtMaleMobValidate() { DestinationValidate(false); }

void TFrameWeanOut::edtWeanNumEllipsisClick() {
  TMating* mating = GetMating();
  if (!mating) return;
  // The dialog's corner is the top right of the override number; the width comes from the
  // percentage field in the same column.
  const QPoint corner = edtUserWeanNum->mapToGlobal(QPoint(edtUserWeanPct->width(), 0));
  TfrmWeanNum::ShowFor(*mating, corner.x(), corner.y());
  // Runs whatever the dialog's outcome, since its result is not examined here.
  Refresh();
}

// Both weight buttons lead here and open at the override weight; AActual alone tells the dialog
// which weights are meant.
void TFrameWeanOut::edtWeanWtEllipsisClick(bool AActual) {
  TMating* mating = GetMating();
  if (!mating) return;
  const QPoint corner = edtUserWeanWt->mapToGlobal(QPoint(edtUserWeanPct->width(), 0));
  TfrmWeanWt::ShowFor(*mating, AActual, corner.x(), corner.y());
  Refresh();
}

// Adds the seven number fields that have a validate handler to those of the base. The two
// destination lists are left out, as they are not typed into.
void TFrameWeanOut::CollectFields(std::vector<TEditPanel*>& AFields) {
  TFrameMatingEvent::CollectFields(AFields);
  AFields.insert(AFields.end(), {edtWeanDays, edtUserWeanLoss, edtUserWeanPct, edtUserWeanNum, edtActualWeanNum,
                                 edtUserWeanWt, edtActualWeanWt});
}
