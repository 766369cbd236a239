#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/mating_link.h"
#include "model/stock/livestock_species.h"

class QLabel;
class TCustomPanel;
class TDatePanel;
class TEditPanel;
class TMating;
class TNumPanel;

// The base of the stage frames of a mating (mating, birth, weaning): a panel with the stage's caption, its date and
// the number of dams, and the display flags its host sets before each Refresh. Not a view frame: the host owns it
// and hands it the mating and the flags. The mating is held through a checked link, so a frame whose mating was
// deleted or undone away shows and writes nothing until its host hands it another.
//
// Stage values stand in three columns, model, override and actual (the override column hidden in SimpleMode, where
// the model field shows an override instead); every field writes into the mating when it is validated. Setting
// DateMax below the shown date, or DateMin above it, moves the date first.
class TFrameMatingEvent : public QWidget {
public:
  explicit TFrameMatingEvent(QWidget* AOwner = nullptr);
  ~TFrameMatingEvent() override;

  // Loads the frame from the mating and the flags; the stage frames call it first and then load their own fields.
  virtual void Refresh();
  // Writes the stage's date: nothing here, each stage frame writes its own.
  virtual void edtDateValidate() {}
  // Commits the field that has the focus, as leaving it would.
  virtual void TidyUp();
  // Opens the mated-dams dialog beside the mated-number field.
  void edtMateNumEllipsisClick();

  TMating* GetMating() const { return FMating.Get(); }
  void SetMating(TMating* AMating) { FMating = AMating; }
  const TMatingStageFlags& GetFlags() const { return FFlags; }
  bool GetLocked() const { return FFlags.Locked; }
  void SetLocked(bool AValue) { FFlags.Locked = AValue; }
  bool GetReadOnly() const { return FFlags.ReadOnly; }
  void SetReadOnly(bool AValue) { FFlags.ReadOnly = AValue; }
  bool GetIsEvent() const { return FFlags.IsEvent; }
  void SetIsEvent(bool AValue) { FFlags.IsEvent = AValue; }
  bool GetHighlight() const { return FFlags.Highlight; }
  void SetHighlight(bool AValue) { FFlags.Highlight = AValue; }
  bool GetGrayed() const { return FFlags.Grayed; }
  void SetGrayed(bool AValue) { FFlags.Grayed = AValue; }
  bool GetDateOnly() const { return FFlags.DateOnly; }
  void SetDateOnly(bool AValue) { FFlags.DateOnly = AValue; }
  bool GetLongTerm() const { return FFlags.LongTerm; }
  void SetLongTerm(bool AValue) { FFlags.LongTerm = AValue; }
  bool GetMixedAge() const { return FFlags.MixedAge; }
  void SetMixedAge(bool AValue) { FFlags.MixedAge = AValue; }
  bool GetSimpleMode() const { return FFlags.SimpleMode; }
  void SetSimpleMode(bool AValue) { FFlags.SimpleMode = AValue; }
  std::string GetCaption() const;
  void SetCaption(const std::string& AValue);
  double GetDate() const;
  void SetDate(double AValue);
  double GetDateMin() const;
  void SetDateMin(double AValue);
  double GetDateMax() const;
  void SetDateMax(double AValue);
  bool GetDateChecked() const;
  void SetDateChecked(bool AValue);
  // The species of the mob that owns the mating; sheep without a mating.
  TSpecies GetSpecies() const;
  TColour GetTextCol() const { return FTextCol; }
  const std::string& GetDateFormat() const { return FDateFormat; }
  QWidget* GetLastUsedControl() const { return FLastUsedControl; }

  TCustomPanel* Panel1;
  QLabel* lblCaption;
  TNumPanel* edtMateNum;
  TDatePanel* edtDate;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  // The diagnostic reports switch of the set of open farms.
  static bool DgnReports();
  // Loads a field from its rules: value or blank, decimals, caption, visibility, read-only state, bold, and the
  // diagnostic colour.
  void ShowField(TNumPanel& AField, const TStageField& AValue) const;
  // A label in the frame's text colour.
  void SetLabelColor(QLabel& ALabel) const;
  // Every field a tidy-up commits.
  virtual void CollectFields(std::vector<TEditPanel*>& AFields);

  TMatingLink FMating;
  TMatingStageFlags FFlags;
  std::string FDateFormat = "dd mmm yy";
  TColour FTextCol = 0;
  QWidget* FLastUsedControl = nullptr;
};
