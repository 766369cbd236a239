#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TDailySingle;
class TLifetimeID;
class TPastureControl;
class TPastureTarget;
class TUndoBoolean;
struct TDefaultPasture;
struct TEnergyRows;
struct TWithoutDefaults;

// A pasture type: the sward make-up of controlled and of out-of-control pasture, the energy of green, dead and stem
// material by month (MJ ME per kg DM, on daily series over the reference year 2001, addressed by calendar month and
// part as in TPastureTarget), the covers at which pasture gets out of control and three switches of the pasture
// model. The farm's TPastureTypeList owns the types; blocks refer to them by index.
//
// Children (tagged ids; JSON key the name with its first letter lowered): Name 0, System 1, Controlled 2,
// Uncontrolled 3, QualGreen 4, QualDead 5, QualStem 6, Control 7, NoLoss 8, NoDecay 9, LifetimeID 10, EditDecay 12 (no
// child has id 11). Legacy record: a 4-byte 0 (from 6303), the name, both targets, the three energy series (files up
// to 6400 hold twelve values each), System; files before 5538 hold no uncontrolled target (it comes from the name) and
// files before 5450 hold 96 further bytes after the controlled one. Every read clears the identity stamp first.
class TPastureType : public TFarmObject {
  UNDO_CLASS(TPastureType, TFarmObject)
public:
  explicit TPastureType(TUndoObject* AParent);
  // With targets made without their default rows (TPastureTarget): a type about to be read. SetTargetDefaults gives
  // them what a new type's targets hold.
  TPastureType(TUndoObject* AParent, TWithoutDefaults);
  ~TPastureType() override;

  // Both targets' default rows, the controlled target's first.
  void SetTargetDefaults();
  // What a new type of the list holds: the targets' default rows, then the medium rows and energies (SetRows), as
  // one change. They are copied from a type made so once, not worked out again for every type.
  void SetNewTypeDefaults();

  TPastureTarget& GetControlled() const { return *FControlled; }
  TPastureTarget& GetUnControlled() const { return *FUncontrolled; }
  TPastureControl& GetControl() const { return *FControl; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  bool GetSystem() const;
  void SetSystem(bool AValue);
  bool GetNoLoss() const;
  void SetNoLoss(bool AValue);
  bool GetNoDecay() const;
  void SetNoDecay(bool AValue);
  bool GetEditDecay() const;
  void SetEditDecay(bool AValue);

  float GetQualGreen(int AMonth, int APart) const;  // MJ ME/kg DM
  float GetQualDead(int AMonth, int APart) const;
  float GetQualStem(int AMonth, int APart) const;
  // A negative value stores nothing and only announces a change.
  void SetQualGreen(int AMonth, int APart, float AValue);
  void SetQualDead(int AMonth, int APart, float AValue);
  void SetQualStem(int AMonth, int APart, float AValue);
  // The energy of the controlled (uncontrolled) sward: the components' energies weighted by its percentages.
  float GetQualCtrl(int AMonth, int APart) const;
  float GetQualUnctrl(int AMonth, int APart) const;
  // Both targets from the rows, then the energies (SetQualDead, SetQualGreen, SetQualStem), month by month.
  void SetRows(const TDefaultPasture& ARows, const TEnergyRows& AEnergy);
  // Whether the tagged form at AStream's position holds every series that SetRows writes (the targets' green and
  // dead, the three energies), each with its items, which a read puts in place of what the series held: read into
  // this type, it then ends the same whatever rows it had. The position is left as it was; a form that cannot be
  // walked answers no.
  bool HoldsAllRows(TMemoryStream& AStream) const;

  // Asks the use query of the type's list; no while there is none.
  bool GetIsInUse() const override;
  bool GetCanDelete() const override { return !GetIsInUse(); }
  // A type in use marks every plan of the farm for recalculation (the farm's TouchAll) before the change climbs.
  void Change() override;
  char GetCode() const override { return 'Y'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 11; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  float QualOf(const TPastureTarget& ATarget, int AMonth, int APart) const;
  void SetQual(TDailySingle& ASeries, int AMonth, int APart, float AValue);

  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TPastureTarget> FControlled;
  std::unique_ptr<TPastureTarget> FUncontrolled;
  std::unique_ptr<TDailySingle> FQualGreen;  // MJ ME/kg DM
  std::unique_ptr<TDailySingle> FQualDead;  // MJ ME/kg DM
  std::unique_ptr<TDailySingle> FQualStem;  // MJ ME/kg DM
  std::unique_ptr<TPastureControl> FControl;
  std::unique_ptr<TUndoBoolean> FNoLoss;
  std::unique_ptr<TUndoBoolean> FNoDecay;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  std::unique_ptr<TUndoBoolean> FEditDecay;
};
