/*
 * Works out what the mating, birth and weaning stage frames show, turning a mating's data and a
 * set of display flags into plain view records. The three stage builders follow one course: the
 * common base, values through a three-column helper, visibility, read-only states, and simple mode
 * near the end. Later assignments replace earlier ones, so the order of these steps is part of the
 * rules. The mated-dams functions form a pair, one listing rows and the other writing a count back
 * by row number, and both rely on the same row order. The remaining functions build dialog texts
 * and totals.
 */
#include "frames/events/rules/mating_stage_rules.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/series/missing_integer.h"
#include "common/text/date_time_format.h"
#include "model/events/birth4.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/events/mob_owner_query.h"
#include "platform/canvas/system_colors.h"

namespace {

// Counted back from the start of the run to give the lower limit of the mating date, which a mob's
// own earliest mating date can raise.
constexpr int kMonthsBackForMating = 36;
constexpr double kBirthDateReach = 100;  // days either side of the birth date
constexpr int kTailMonthsAfterBirth = 4;
constexpr double kMixedAgeMonths = 100;  // ages above it are a mixed-age mob's

// A quantity in three columns: the override blank while there is no user amount (or its form cannot be worked out),
// the actual blank without one; the override holding the user's entry bold while there is no actual.
TStageColumns StageColumns(float AModel, float AUser, bool ANoUser, float AActual, int ADecimals, bool AUserBold) {
  // A negative amount stands for no value. With AUser 85, ANoUser false and AActual -1, the
  // override holds 85 and the actual is blank. A blank field still carries Value 0, so a reader
  // must test Missing before using Value. Captions, visibility and the read-only state of the
  // override and actual columns are left to the caller.
  TStageColumns columns;
  columns[scModel].Value = AModel;
  columns[scOverride].Missing = ANoUser || AUser < 0;
  columns[scOverride].Value = columns[scOverride].Missing ? 0 : AUser;
  columns[scOverride].Bold = AUserBold;
  columns[scActual].Missing = AActual < 0;
  columns[scActual].Value = columns[scActual].Missing ? 0 : AActual;
  for (TStageField& field : columns) field.Decimals = ADecimals;
  columns[scModel].ReadOnly = true;
  return columns;
}

// Two columns only: the model field shows an override where there is one.
void ApplySimpleMode(TStageColumns& AColumns) {
  // Has to run after SetVisible, which writes one flag to all three columns and would bring the
  // override column back.
  AColumns[scOverride].Visible = false;
  // A blank override holds 0, so without the Missing test it would replace the model's figure with
  // 0.
  if (!AColumns[scOverride].Missing && AColumns[scOverride].Value >= 0) AColumns[scModel].Value = AColumns[scOverride].Value;
}

void SetVisible(TStageColumns& AColumns, bool AVisible) {
  for (TStageField& field : AColumns) field.Visible = AVisible;
}

// Has to follow StageColumns, whose result replaces the whole array and would wipe these marks. A
// percentage that normally shows no decimals then shows one.
void SetDiagnostic(TStageColumns& AColumns) {
  for (TStageField& field : AColumns) {
    field.Decimals = 1;
    field.Diagnostic = true;
  }
}

std::string Lower(std::string AText) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 can become.
  std::transform(AText.begin(), AText.end(), AText.begin(), [](unsigned char c) { return std::tolower(c); });
  return AText;
}

}  // namespace

// Gives the settings that depend on species and flags alone. The birth and weaning builders
// afterwards replace MateNumVisible with a stricter test that also hides the field on a grayed
// stage.
TMatingStageBase MatingStageBase(TSpecies ASpecies, const TMatingStageFlags& AFlags) {
  TMatingStageBase base;
  base.FrameColor = AFlags.Highlight ? clBtnHighlight : clBtnFace;
  base.TextColor = AFlags.Highlight ? clWindowText : clGrayText;
  // The year is dropped only when both flags are set; a long-term farm without a mixed-age mob
  // still shows it.
  base.DateFormat = AFlags.LongTerm && AFlags.MixedAge ? "dd mmm" : "dd mmm yy";
  // The birth and weaning views carry a date flag of their own that leaves IsEvent out, so inside
  // an event editor this one can differ from theirs.
  base.DateReadOnly = AFlags.ReadOnly || AFlags.Locked || AFlags.IsEvent;
  switch (ASpecies) {
    case spSheep:
      base.MateNumCaption = "Mated Ewes";
      break;
    case spDeer:
      base.MateNumCaption = "Mated Hinds";
      break;
    default:
      base.MateNumCaption = "Mated Cows";
      break;
  }
  base.MateNumReadOnly = AFlags.Highlight || AFlags.ReadOnly || AFlags.Locked;
  base.MateNumVisible = !AFlags.DateOnly;
  return base;
}

// Builds the mating stage in layers: date limits, single fields, the three pregnancy quantities,
// then visibility and read-only exceptions on top of them.
TMateStageView MateStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports) {
  TMateStageView view;
  const TSpecies species = AMating.GetSpecies();
  const bool sheep = species == spSheep;
  view.Base = MatingStageBase(species, AFlags);
  TMateMate& mate = AMating.GetMate();
  TMateScan& scan = AMating.GetScan();
  TMatingNumbers& numbers = AMating.GetNumbers();

  const double age = mate.GetAgeMonthsAtMating();
  // An age of 20 gives "20m". Exactly 100 is still shown; only an age above it leaves the text
  // blank.
  view.AgeText = age > kMixedAgeMonths ? "" : FormatPattern(age, "0") + "m";
  view.OverrideBarTop = sheep ? 39 : 54;

  const double runStart = AMating.RunStart(), runEnd = AMating.RunEnd();
  // Two kinds of date range: normally a window reaching back from the run, but for a single-age
  // mating set one or more years back on a long-term farm, the run's own window moved back whole.
  if (!AFlags.LongTerm || AFlags.MixedAge || AMating.YearsBack < 1) {
    view.DateMin = IncMonth(runStart, -kMonthsBackForMating);
    // Taking the later of the two dates means a mob can only narrow the range. Without a mob the
    // 36-month limit stands alone.
    if (const TMobOwnerQuery* mob = AMating.GetMob()) view.DateMin = std::max(view.DateMin, mob->GetEarliestMateDate());
    view.DateMax = runEnd;
  } else {
    // Both ends move by the same number of months, so the window keeps its length: YearsBack 2
    // shifts each by 24 months.
    view.DateMin = IncMonth(runStart, -12 * AMating.YearsBack);
    view.DateMax = IncMonth(runEnd, -12 * AMating.YearsBack);
  }
  // A scan has to lie between mating and birth, so these limits follow whenever either date
  // changes and the view is built again.
  view.ScanDateMin = AMating.GetMateDate();
  view.ScanDateMax = AMating.GetBirthDate();

  const bool scanned = scan.GetScanned();
  view.ActualPregEllipsis = scanned && !AFlags.LongTerm;
  view.ScannedVisible = !AFlags.DateOnly && !AFlags.LongTerm;
  view.ScannedEnabled = !AFlags.Locked && !AFlags.ReadOnly;
  view.ScanDateVisible = !AFlags.DateOnly && scanned && !AFlags.LongTerm;
  view.ScanDateReadOnly = AFlags.Locked || AFlags.ReadOnly;
  view.ScanningLabelVisible = !AFlags.DateOnly && sheep && !AFlags.LongTerm;
  view.TestingLabelsVisible = !AFlags.DateOnly && !sheep && !AFlags.LongTerm;
  view.SireBreedVisible = !AFlags.DateOnly;
  view.SireBreedReadOnly = AFlags.Locked;
  view.OverrideBarVisible = !AFlags.DateOnly && !AFlags.Grayed && !AFlags.SimpleMode;

  view.Weight.Value = numbers.GetMateWt().GetWeight();
  view.Weight.Decimals = 1;
  view.Weight.Caption = "Body Wt.";
  view.Weight.Visible = sheep && !AFlags.DateOnly;
  // A known weight closes the field even when neither the lock nor the host does; the mated count
  // below follows the same pattern.
  view.Weight.ReadOnly = AFlags.Locked || AFlags.ReadOnly || numbers.GetMateWt().GetWeightKnown();
  view.MateNum.Value = static_cast<float>(numbers.GetMate().GetMatedCount());
  view.MateNum.Caption = view.Base.MateNumCaption;
  view.MateNum.Visible = !AFlags.DateOnly;
  view.MateNum.ReadOnly = AFlags.Locked || AFlags.ReadOnly || numbers.GetMate().GetCountKnown();

  // There is one user amount for the whole stage, shown in three forms, so this single test blanks
  // all three overrides together.
  const bool noUser = mate.GetUserAmount() < 0;
  const float actualPct = mate.GetPregPctActual();
  // The actual percentage alone decides whether the stage has an actual, and with it whether an
  // override may be bold in any of the three quantities.
  const bool noActual = actualPct < 0;
  // Names the form the user typed. If that was the percentage and there is no actual, only the
  // percentage override is bold; the index and head count stay plain.
  const TPregUserField userField = mate.GetUserField();
  view.ScanIndex = StageColumns(mate.GetBreedEfficModel(), mate.GetBreedEfficUser(), noUser,
                                mate.GetBreedEfficActual(), 2, noActual && userField == ufBreedEffic);
  view.PregPct = StageColumns(mate.GetPregPctModel(), mate.GetPregPctUser(), noUser, actualPct, 0,
                              noActual && userField == ufPregPct);
  view.PregNum = StageColumns(static_cast<float>(mate.GetPregNumModel()), static_cast<float>(mate.GetPregNumUser()),
                              noUser, static_cast<float>(mate.GetPregNumActual()), 0, noActual && userField == ufPregNum);
  if (ADgnReports) SetDiagnostic(view.PregPct);
  view.ScanIndex[scModel].Caption = "Scan Index";
  view.PregPct[scModel].Caption = "Preg. %";
  view.PregNum[scModel].Caption = AMating.OffspringLabel();
  view.PregPct[scActual].Bold = !noActual;

  SetVisible(view.ScanIndex, sheep && !AFlags.DateOnly);
  SetVisible(view.PregPct, !AFlags.DateOnly);
  // A grayed stage loses its head counts but keeps its percentages.
  SetVisible(view.PregNum, !AFlags.DateOnly && !AFlags.Grayed);
  // Sets the common rule for the three quantities first; the two assignments after the loop are
  // exceptions and would be lost if they came before it.
  for (TStageColumns* columns : {&view.ScanIndex, &view.PregPct, &view.PregNum}) {
    (*columns)[scOverride].ReadOnly = AFlags.Locked || AFlags.ReadOnly;
    (*columns)[scActual].ReadOnly = true;
  }
  view.PregNum[scOverride].ReadOnly = AFlags.Locked || AFlags.ReadOnly || AFlags.LongTerm;
  // Reopens the actual percentage that the loop closed, unless the stage is locked or the scan
  // reports that it has any.
  view.PregPct[scActual].ReadOnly = AFlags.Locked || scan.GetAny();

  // Comes after the visibility calls so that the override columns stay hidden.
  if (AFlags.SimpleMode)
    for (TStageColumns* columns : {&view.ScanIndex, &view.PregPct, &view.PregNum}) ApplySimpleMode(*columns);
  view.MidWinterText = std::to_string(numbers.GetMidWinter().GetCount());
  return view;
}

// Follows the mating builder's layers, with one more condition: while tailing is still in the
// future, figures are hidden but the tailing date can stay visible.
TBirthStageView BirthStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports) {
  TBirthStageView view;
  const TSpecies species = AMating.GetSpecies();
  view.Base = MatingStageBase(species, AFlags);
  TMateBirth& birth = AMating.GetBirth();

  view.BirthDate = AMating.GetBirthDate();
  // The limits are centred on the current birth date, so they move with it each time the view is
  // built.
  view.BirthDateMin = view.BirthDate - kBirthDateReach;
  view.BirthDateMax = view.BirthDate + kBirthDateReach;
  // Inside an event editor the birth date stays editable: only a lock holds it.
  view.BirthDateReadOnly = AFlags.Locked;
  // On a long-term farm the timing is ignored, so the figures show even when tailing is still to
  // come.
  const bool futureTail = birth.GetTailTiming() == etFuture && !AFlags.LongTerm;
  view.TailDate = birth.GetTailDate();
  view.TailDateMin = view.BirthDate;
  view.TailDateMax = IncMonth(view.BirthDate, kTailMonthsAfterBirth);
  view.Caption = species == spSheep ? "Lambing" : "Calving";

  // Rates are losses and percentages, which survive on a grayed stage; numbers are head counts,
  // which do not.
  const bool numbers = !AFlags.DateOnly && !AFlags.Grayed && !futureTail;
  const bool rates = !AFlags.DateOnly && !futureTail;
  view.Base.MateNumVisible = numbers;
  view.NumBarVisible = numbers && !AFlags.SimpleMode;
  view.TailDateVisible = !AFlags.DateOnly && !AFlags.Grayed;
  view.TailDateCaption = AMating.TailingLabel();
  view.LossLabelsVisible = rates;
  view.LossLabel = AMating.TailingLabel();
  view.LossBarVisible = rates && !AFlags.SimpleMode;
  view.TailDateReadOnly = AFlags.Locked || AFlags.ReadOnly;

  view.MateNum.Value = static_cast<float>(AMating.GetNumbers().GetTail().GetMatedCount());
  view.MateNum.Caption = view.Base.MateNumCaption;
  view.MateNum.Visible = numbers;
  view.MateNum.ReadOnly = true;

  const bool noUser = birth.GetUserAmount() < 0;
  const int32_t actualNum = birth.GetTailNumActual();
  // The tailed head count decides for all three quantities, so an actual of 0 counts as present
  // and takes the bold from the override.
  const bool noActual = actualNum < 0;
  const TBirthUserField userField = birth.GetUserField();
  view.TailLoss = StageColumns(birth.GetTailLossModel(), birth.GetTailLossUser(), noUser, birth.GetTailLossActual(), 1,
                               noActual && userField == ufTailLoss);
  view.TailPct = StageColumns(birth.GetTailPctModel(), birth.GetTailPctUser(), noUser, birth.GetTailPctActual(), 0,
                              noActual && userField == ufTailPct);
  view.TailNum = StageColumns(static_cast<float>(birth.GetTailNumModel()), static_cast<float>(birth.GetTailNumUser()),
                              noUser, static_cast<float>(actualNum), 0, noActual && userField == ufTailNum);
  if (ADgnReports) SetDiagnostic(view.TailPct);
  view.TailPct[scModel].Caption = AMating.BirthLabel() + " %";
  view.TailNum[scModel].Caption = AMating.OffspringLabel();

  SetVisible(view.TailLoss, rates);
  SetVisible(view.TailPct, rates);
  SetVisible(view.TailNum, numbers);
  // Reads the visibility set just above, so it has to stay after SetVisible.
  view.TailNum[scActual].Bold = view.TailNum[scActual].Visible && !noActual;
  for (TStageColumns* columns : {&view.TailLoss, &view.TailPct, &view.TailNum}) {
    (*columns)[scOverride].ReadOnly = AFlags.Locked || AFlags.ReadOnly;
    (*columns)[scActual].ReadOnly = true;
  }
  view.TailNum[scOverride].ReadOnly = AFlags.Locked || AFlags.ReadOnly || AFlags.LongTerm;
  // The loop closed this column with the others. It is opened again here, and the last condition
  // keeps it closed where a recorded count exists.
  view.TailNum[scActual].ReadOnly = AFlags.Locked || AFlags.ReadOnly || birth.GetTailNumFarmIQ().GetExists();

  if (AFlags.SimpleMode)
    for (TStageColumns* columns : {&view.TailLoss, &view.TailPct, &view.TailNum}) ApplySimpleMode(*columns);
  return view;
}

// Adds a weight to the three head-based quantities. The weight has its own test for a missing
// value and its own user entry, separate from the shared user amount.
TWeanStageView WeanStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports) {
  TWeanStageView view;
  const TSpecies species = AMating.GetSpecies();
  view.Base = MatingStageBase(species, AFlags);
  TMateWean& wean = AMating.GetWean();

  const double birthDate = AMating.GetBirthDate();
  view.WeanDate = AMating.GetWeanDate();
  view.WeanDateMin = birthDate;
  // Weaning may be dated from the birth itself up to twelve months after it.
  view.WeanDateMax = IncMonth(birthDate, 12);
  // Inside an event editor the weaning date stays editable: only a lock or the host holds it.
  view.WeanDateReadOnly = AFlags.Locked || AFlags.ReadOnly;

  const bool rates = !AFlags.DateOnly;
  const bool numbers = !AFlags.DateOnly && !AFlags.Grayed;
  const bool fixed = AFlags.Locked || AFlags.ReadOnly;
  view.Base.MateNumVisible = numbers;
  view.LossLabelsVisible = rates;
  view.BarsVisible = rates && !AFlags.SimpleMode;
  view.DestinationsVisible = numbers;
  view.DestinationsReadOnly = fixed;

  view.WeanDays.Value = static_cast<float>(AMating.GetLactDays1());
  view.WeanDays.Caption = "Age";
  view.WeanDays.Visible = rates;
  // Inside an event editor the age is closed while the date stays open, so the two are not both
  // typed there.
  view.WeanDays.ReadOnly = fixed || AFlags.IsEvent;
  view.MateNum.Value = static_cast<float>(AMating.GetNumbers().GetWean().GetMatedCount());
  view.MateNum.Caption = view.Base.MateNumCaption;
  view.MateNum.Visible = numbers;
  view.MateNum.ReadOnly = true;

  const bool noUser = wean.GetUserAmount() < 0;
  const int32_t actualNum = wean.GetWeanNumActual();
  const bool noActual = actualNum < 0;
  const TWeanUserField userField = wean.GetUserField();
  view.WeanLoss = StageColumns(wean.GetWeanLossModel(), wean.GetWeanLossUser(), noUser, wean.GetWeanLossActual(), 1,
                               noActual && userField == ufWeanLoss);
  view.WeanPct = StageColumns(wean.GetWeanPctModel(), wean.GetWeanPctUser(), noUser, wean.GetWeanPctActual(), 0,
                              noActual && userField == ufWeanPct);
  view.WeanNum = StageColumns(static_cast<float>(wean.GetWeanNumModel()), static_cast<float>(wean.GetWeanNumUser()),
                              noUser, static_cast<float>(actualNum), 0, noActual && userField == ufWeanNum);
  if (ADgnReports) SetDiagnostic(view.WeanPct);
  view.WeanPct[scModel].Caption = "Weaning %";
  view.WeanNum[scModel].Caption = AMating.OffspringLabel();
  // An actual of none weaned is shown, but only a number above it stands out.
  view.WeanNum[scActual].Bold = actualNum > 0;

  // The weights: an override or actual of 0 or below is none.
  const float userWt = wean.GetWtMeanUser(), actualWt = wean.GetWtMeanActual();
  const int wtDecimals = species == spSheep ? 1 : 0;
  // StageColumns takes only negative actuals as missing, so an actual of 0 is passed as -1;
  // otherwise it would show as a weight of 0. A user weight of 0 is caught by the userWt <= 0
  // argument instead.
  view.WeanWt = StageColumns(wean.GetWtMeanModel(), userWt, userWt <= 0, actualWt <= 0 ? -1 : actualWt, wtDecimals,
                             actualWt <= 0);
  view.WeanWt[scActual].Bold = actualWt > 0;
  view.WeanWt[scModel].Caption = AMating.OffspringLabel1() + " Weight";

  SetVisible(view.WeanLoss, rates);
  SetVisible(view.WeanPct, rates);
  // The weaned head count follows the rates and so remains on a grayed stage, while the weight and
  // the dam count disappear.
  SetVisible(view.WeanNum, rates);
  SetVisible(view.WeanWt, numbers);
  for (TStageColumns* columns : {&view.WeanLoss, &view.WeanPct, &view.WeanNum, &view.WeanWt}) {
    (*columns)[scOverride].ReadOnly = fixed;
    (*columns)[scActual].ReadOnly = true;
  }
  // These two exceptions to the loop let the actual number and weight be typed unless the stage is
  // fixed; the actual loss and percentage stay closed.
  view.WeanNum[scActual].ReadOnly = fixed;
  view.WeanWt[scActual].ReadOnly = fixed;

  if (AFlags.SimpleMode) {
    for (TStageColumns* columns : {&view.WeanLoss, &view.WeanPct, &view.WeanNum, &view.WeanWt})
      ApplySimpleMode(*columns);
    // Replaces what ApplySimpleMode has just put in the model column, so it must come after that
    // loop. Loss and percentage keep the override or model figure chosen there.
    view.WeanNum[scModel].Value = static_cast<float>(wean.GetWeanNumPredicted());
    view.WeanWt[scModel].Value = wean.GetWtMeanPredicted();
  }
  view.FemaleCaption = AMating.FemalePrefix() + " " + AMating.OffspringLabel() + " into";
  view.MaleCaption = AMating.MalePrefix() + " " + AMating.OffspringLabel() + " into";
  view.WinteredText = std::to_string(wean.GetWinteredCount());
  return view;
}

std::vector<TMatedDamsRow> MatedDamsRows(const TMating& AMating) {
  const TMatingNumbers& numbers = AMating.GetNumbers();
  // Sales and purchases lie between two stage counts. They can be typed while at least one of
  // those counts is not known; once both are known the rows close.
  const bool editPreg = !numbers.GetMate().GetCountKnown() || !numbers.GetTail().GetCountKnown();
  const bool editLact = !numbers.GetTail().GetCountKnown() || !numbers.GetWean().GetCountKnown();
  auto movement = [](const char* ALabel, const char* ALabel2, const TMatingCount& ACount, bool AEditable) {
    return TMatedDamsRow{ALabel, ALabel2, ACount.GetCount(), AEditable, false, !ACount.IsDefault()};
  };
  // A stage row that cannot be typed in is bold, whereas a movement row is never bold.
  auto stage = [](const char* ALabel, const TMatingCount& ACount, bool AEditable) {
    return TMatedDamsRow{ALabel, "", ACount.GetMatedCount(), AEditable, !AEditable, !ACount.IsDefault()};
  };
  // The order of these seven rows is the row numbering SetMatedDamsCount relies on; a change here
  // needs the same change there.
  return {stage("at Mating", numbers.GetMate(), !numbers.GetMate().GetCountKnown()),
          movement("less non-dry Sales", "and Transfers Out", numbers.GetPreg().GetWetSales(), editPreg),
          movement("plus non-dry Purchases", "and Transfers In", numbers.GetPreg().GetWetPurchases(), editPreg),
          stage("at Birth", numbers.GetTail(), false),
          movement("less non-dry Sales", "and Transfers Out", numbers.GetLact().GetWetSales(), editLact),
          movement("plus non-dry Purchases", "and Transfers In", numbers.GetLact().GetWetPurchases(), editLact),
          stage("at Weaning", numbers.GetWean(), false)};
}

void SetMatedDamsCount(TMating& AMating, int ARow, int ACount) {
  TMatingNumbers& numbers = AMating.GetNumbers();
  // One entry for each row of MatedDamsRows. The nulls at 3 and 6 stand for "at Birth" and "at
  // Weaning", which take no typed count.
  TMatingCount* counts[] = {&numbers.GetMate(), &numbers.GetPreg().GetWetSales(),
                            &numbers.GetPreg().GetWetPurchases(), nullptr,
                            &numbers.GetLact().GetWetSales(), &numbers.GetLact().GetWetPurchases(), nullptr};
  // The range tests come first so that the array is never indexed out of bounds. Editable is not
  // consulted, so the table has to offer only the rows that allow typing.
  if (ARow < 0 || ARow >= static_cast<int>(std::size(counts)) || !counts[ARow]) return;
  counts[ARow]->SetUserCount(ACount);
  // The stage counts depend on the count just stored, so they are worked out again before the rows
  // are next read.
  numbers.CalculateMatedCounts();
}

// The plural is made by adding "s", so the dam label has to be singular.
std::string MatedDamsCaption(const TMating& AMating) { return "Mated " + AMating.DamLabel() + "s"; }

TScanTotals ScanTotals(const TMateScan& AScan) { return {AScan.GetNumberScanned(), AScan.GetCalculatedScanPct()}; }

TScanCaptions ScanCaptions(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return {"Scanning Results", "Ewes Scanned", "Total Scanned"};
    case spDeer:
      return {"Pregnancy Testing Results", "Hinds Tested", "Total Tested"};
    default:
      return {"Pregnancy Testing Results", "Cows Tested", "Total Tested"};
  }
}

float ScannedPregPct(const TMateScan& AScan) {
  // Returns -1 rather than 0 because a negative actual reads as none in MateStageView, while 0
  // would show as a real result of no pregnancies.
  return AScan.GetNumberScanned() > 0 ? AScan.GetCalculatedScanPct() : -1;
}

TGestationCaptions GestationCaptions(const TMating& AMating) {
  // The lowered copy serves inside sentences: "Lambing" stays as it is in the spread caption and
  // becomes "lambing" in the other two.
  const std::string birth = AMating.BirthLabel(), lower = Lower(birth);
  return {"Half " + birth + " Spread", "From start mating to start " + lower,
          "From start " + lower + " to mid " + lower};
}

std::string BirthMidPointText(TMating& AMating) {
  return "This event marks the mid-point of " + AMating.BirthLabel() + ".\n\nTo adjust " +
         AMating.OffspringLabel1() + " numbers, edit the " + AMating.TailingLabel() + " event of " +
         FormatDateTime("dd mmm yy", AMating.GetBirth().GetTailDate()) + ".";
}

std::string RecordedBirthText(const TBirth4& ABirth) {
  return "NB. This event corresponds to a recorded birth event from FarmIQ " + ABirth.GetComment() +
         ". It does not have a direct effect in Tovrel, but its number contributes to the " + ABirth.GetTailLabel() +
         " total.";
}
