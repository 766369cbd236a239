#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/stock/livestock_species.h"
#include "platform/canvas/bitmap.h"

class TBirth4;
class TMating;
class TMateScan;

// The rules of the mating-cycle stage frames that need no widget: what each field of the mating and birth stages
// shows, whether it can be typed in, is bold or visible, from the stage's display flags and the mating's modules;
// the rows of the mated-dams table; the totals of the scanning dialog; the texts of the birth editors and the
// gestation dialog; the dates each stage's date fields accept.

// The display state a host sets on a stage frame before each refresh.
struct TMatingStageFlags {
  bool Locked = false;      // the plan or farm is locked: nothing may be edited
  bool ReadOnly = false;    // the host shows the stage for reading only
  bool IsEvent = false;     // the frame sits in an event editor
  bool Highlight = false;   // the stage falls within the run year
  bool Grayed = false;      // the stage lies before the run
  bool DateOnly = false;    // only the stage date shows
  bool LongTerm = false;    // the farm is a long-term model
  bool MixedAge = false;    // a mixed-age mob on a long-term farm
  bool SimpleMode = false;  // predicted and actual columns only (the event editors)
};

// What every stage frame shows alike: its colours, the date's format and whether it can be typed in, and the
// mated-number field's caption, state and visibility.
struct TMatingStageBase {
  TColour FrameColor = 0;
  TColour TextColor = 0;
  std::string DateFormat;
  bool DateReadOnly = false;
  std::string MateNumCaption;
  bool MateNumReadOnly = false;
  bool MateNumVisible = true;
};
TMatingStageBase MatingStageBase(TSpecies ASpecies, const TMatingStageFlags& AFlags);

// One number field of a stage: blank (Missing) or Value at Decimals, its caption, and its look.
struct TStageField {
  bool Visible = true;
  bool ReadOnly = false;
  bool Bold = false;
  bool Missing = false;
  float Value = 0;
  int Decimals = 0;
  bool Diagnostic = false;  // shown in the diagnostic colour
  std::string Caption;
};

// The three columns of a stage quantity.
enum TStageColumn { scModel = 0, scOverride = 1, scActual = 2 };
using TStageColumns = std::array<TStageField, 3>;

// The mating stage. Dates are day numbers as the mating shows them (its YearsBack applied).
struct TMateStageView {
  TMatingStageBase Base;
  double DateMin = 0, DateMax = 0;
  double ScanDateMin = 0, ScanDateMax = 0;
  TStageField Weight;   // kg
  TStageField MateNum;  // head
  TStageColumns ScanIndex;  // percent per kg
  TStageColumns PregPct;    // percent
  TStageColumns PregNum;    // head
  bool ActualPregEllipsis = false;  // the scanning dialog can be opened
  bool ScannedVisible = false;
  bool ScannedEnabled = false;
  bool ScanDateVisible = false;
  bool ScanDateReadOnly = false;
  bool ScanningLabelVisible = false;  // "Scanned" (sheep)
  bool TestingLabelsVisible = false;  // "Preg." and "Tested" (other species)
  bool SireBreedVisible = false;
  bool SireBreedReadOnly = false;
  bool OverrideBarVisible = false;
  int OverrideBarTop = 0;  // pixels
  std::string AgeText;  // the dams' age at mating, "20m"; blank for a mixed-age mob
  std::string MidWinterText;
};
// ADgnReports: the diagnostic reports switch. The mating's mate date comes first to the date range: its effects
// (a scan or tail date brought into range) happen before anything is read.
TMateStageView MateStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports);

// The birth stage.
struct TBirthStageView {
  TMatingStageBase Base;
  std::string Caption;  // "Lambing" or "Calving"
  double BirthDate = 0, BirthDateMin = 0, BirthDateMax = 0;
  double TailDate = 0, TailDateMin = 0, TailDateMax = 0;
  bool BirthDateReadOnly = false;
  bool TailDateVisible = false;
  bool TailDateReadOnly = false;
  std::string TailDateCaption;
  bool LossLabelsVisible = false;  // "Losses to" and the tailing label beside it
  std::string LossLabel;           // the tailing label
  bool LossBarVisible = false;     // beside the override loss and percentage
  bool NumBarVisible = false;      // beside the override number
  TStageField MateNum;       // dams at birth
  TStageColumns TailLoss;    // percent of the foetuses
  TStageColumns TailPct;     // percent of the dams at birth
  TStageColumns TailNum;     // head
};
TBirthStageView BirthStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports);

// The weaning stage. The weights are kg, shown with 1 decimal for sheep and none for the other species.
struct TWeanStageView {
  TMatingStageBase Base;
  double WeanDate = 0, WeanDateMin = 0, WeanDateMax = 0;
  bool WeanDateReadOnly = false;
  TStageField WeanDays;     // days from birth to weaning
  TStageField MateNum;      // dams at weaning
  TStageColumns WeanLoss;   // percent of the tailed young
  TStageColumns WeanPct;    // percent of the dams at weaning
  TStageColumns WeanNum;    // head
  TStageColumns WeanWt;     // kg, mean of the female and male weights
  bool LossLabelsVisible = false;  // "Losses to" and "Weaning"
  bool BarsVisible = false;        // beside the override column
  bool DestinationsVisible = false;
  bool DestinationsReadOnly = false;
  std::string FemaleCaption;  // "Ewe Lambs into"
  std::string MaleCaption;    // "Ram Lambs into"
  std::string WinteredText;
};
TWeanStageView WeanStageView(TMating& AMating, const TMatingStageFlags& AFlags, bool ADgnReports);

// One row of the mated-dams table: its label (a second line for a two-row label), the count, whether it can be
// typed in (else the read-only colour), bold, and red while a user's count is in force.
struct TMatedDamsRow {
  std::string Label;
  std::string Label2;  // empty for a one-row label
  int Count = 0;
  bool Editable = false;
  bool Bold = false;
  bool Red = false;
};
// The rows top down: "at Mating", its pregnancy-stage sales and purchases, "at Birth", the lactation-stage sales and
// purchases, "at Weaning" (7 rows, two-row labels for the movements).
std::vector<TMatedDamsRow> MatedDamsRows(const TMating& AMating);
// Writes a count typed into row ARow of MatedDamsRows and works the stage counts out again; a row that takes no count
// changes nothing.
void SetMatedDamsCount(TMating& AMating, int ARow, int ACount);
// "Mated Ewes", "Mated Cows", "Mated Hinds".
std::string MatedDamsCaption(const TMating& AMating);

// The scanning dialog's totals.
struct TScanTotals {
  int Scanned = 0;
  float PregPct = 0;  // percent; 0 when none were scanned
};
TScanTotals ScanTotals(const TMateScan& AScan);
// The scanning dialog's captions by species.
struct TScanCaptions {
  std::string Title;  // "Scanning Results", "Pregnancy Testing Results"
  std::string Group;  // "Ewes Scanned", "Cows Tested", "Hinds Tested"
  std::string Total;  // "Total Scanned", "Total Tested"
};
TScanCaptions ScanCaptions(TSpecies ASpecies);
// The actual pregnancy percentage the dialog's OK writes: the scanning percentage, or -1 when none were scanned.
float ScannedPregPct(const TMateScan& AScan);

// The gestation dialog's captions from the birth label.
struct TGestationCaptions {
  std::string Spread;   // "Half Lambing Spread"
  std::string Gestation;  // "From start mating to start lambing"
  std::string SpreadNote;  // "From start lambing to mid lambing"
};
TGestationCaptions GestationCaptions(const TMating& AMating);

// The note of the birth mid-point editor, naming the tailing event to edit.
std::string BirthMidPointText(TMating& AMating);
// The note of a recorded birth.
std::string RecordedBirthText(const TBirth4& ABirth);
