#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frames/base/frame_properties.h"
#include "model/finance/contract.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class TAcquire;
class TCalendar;
class TFarm;
class TListPanel;
class TFrameInitial;
class TMob;
class TNumPanel;
class TSingleShotTimer;
class TStringPanel;

// The property page of one mob ("Mob Properties"), on six cards: "Sex and Age" (sex, the mob it is aged from, mixed
// age, birth month with its spinner, the ages at the display range's two ends), "Breed" (sire, dam, wool type of sheep,
// the note on UK beef breeds), "Contract" (ownership, contract type and contract of a grazing mob, three exclusions),
// "Initial State" (the white host pnlHost of the opening-state editor), "Adjustments" (mature weight, fleece weight of
// sheep or velvet weight of deer stags) and, while the Diagnostic feature was active when the page was made, the
// imported groups the mob stands for with its grazing farm and source.
//
// Every edit writes at once through the mob's undoable setters; the page records nothing in the undo log itself.
// Refreshing writes three rules of the model, each only when the value differs: an aged mob takes its source's sex,
// breeds and wool type and is never mixed-age, and a mob with a contract takes the contract's type. The fields are
// filled under a loading scope, so filling never writes back. Spinner clicks gather in FAgeDelta and reach the mob as
// one change when the 1000 ms timer, started by the first click, fires; tidying up (before the page turns to another
// mob) writes a pending burst at once, into the mob it was meant for.
//
// The opening-state editor (frmInitial, half height, without the reproduction rows or the "after" mean) sits in
// pnlHost and shows OpeningEvent(), chosen on each refresh, with the page's locked state; tidying up the page tidies it
// up first.
class TFrameMobProperties : public TFrameProperties {
public:
  static constexpr int kBirthMonthDelay = 1000;  // ms from the first spinner click to the model change

  explicit TFrameMobProperties(QWidget* AOwner = nullptr);
  ~TFrameMobProperties() override;

  static const TViewFrameClass& FrameMobPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameMobPropertiesClass(); }

  void Refresh() override;
  void TidyUp() override;
  void FrameResize() override;
  // "Species,", "Breed,", "Sex,", "Start Age," and "Ownership," lines; values with a comma or quote are quoted.
  void GetCSV1(std::vector<std::string>& AStrings) override;

  TMob* GetMob() const { return FMob; }
  int GetAgeDelta() const { return FAgeDelta; }
  // The event the opening-state editor shows, chosen on each refresh.
  TAcquire* OpeningEvent() const { return FOpeningEvent; }

  // The field events.
  void edtOpenStateValidate();
  void edtMixedAgeClick();
  void edtStartAgeValidate();
  void edtEndAgeValidate();
  void edtSireBreedValidate();
  void edtDamBreedValidate();
  void edtWoolTypeValidate();
  void edtAdjustMatureWtValidate();
  void edtAdjustFleeceWtValidate();
  void edtAdjustVelvetWtValidate();
  void edtCapitalValueClick();
  void edtExcludeReproClick();
  void edtExcludeHealthClick();
  void edtOwnershipValidate();
  void edtContractTypeValidate();
  void edtContractValidate();
  // The spinner's arrows: up makes the mob younger by a month, down older.
  void SpinBirthMonthClick(bool AUp);
  void TimerEditBirthMonthTimer();
  // Sets the imported-groups popup's captions and enabled states for the list's selection.
  void pmnCorpMobsPopup();

  TCustomPanel* pnlProperties;
  TStringPanel* edtSex;
  TListPanel* edtOpenState;
  QCheckBox* edtMixedAge;
  TStringPanel* edtBirthMonth;
  QWidget* SpinBirthMonth;
  QToolButton* SpinUp;
  QToolButton* SpinDown;
  TNumPanel* edtStartAge;
  TNumPanel* edtEndAge;

  TCustomPanel* pnlBreed;
  TListPanel* edtSireBreed;
  TListPanel* edtDamBreed;
  TListPanel* edtWoolType;
  QLabel* lblUKBreed;

  TCustomPanel* pnlContract;
  TListPanel* edtOwnership;
  TListPanel* edtContractType;
  TListPanel* edtContract;
  QCheckBox* edtCapitalValue;
  QCheckBox* edtExcludeRepro;
  QCheckBox* edtExcludeHealth;

  TCustomPanel* pnlInitial;
  TCustomPanel* pnlHost;
  TFrameInitial* frmInitial;

  TCustomPanel* pnlAdjustments;
  TNumPanel* edtAdjustMatureWt;
  TNumPanel* edtAdjustFleeceWt;
  TNumPanel* edtAdjustVelvetWt;

  TCustomPanel* pnlFarmIQ;
  QLabel* lblFarmIQ;
  QListWidget* lbxCorpMobs;
  QMenu* pmnCorpMobs;
  QAction* itmRemove;
  QAction* itmAssign;
  QAction* itmAssignAll;
  TStringPanel* edtGrazeFarm;
  TStringPanel* edtGrazeSource;

private:
  // Reads the mob into the fields (and writes the rules of the model that refreshing keeps).
  void ReadFields();
  void ShowAges(int ADelta);
  // Writes a pending spinner burst into the mob now.
  void FlushAgeDelta();

  TMob* FMob = nullptr;  // the selected object; borrowed
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  bool FLongTerm = false;
  int FAgeDelta = 0;  // months
  TAcquire* FOpeningEvent = nullptr;
  TContractItems FContracts;  // edtContract's items with their contracts
  std::unique_ptr<TSingleShotTimer> FTimer;
};
