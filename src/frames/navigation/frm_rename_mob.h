#pragma once

#include <string>
#include <vector>

#include "controls/small/modal_form.h"

class TMob;
class TMobEvent;
class TQuorReport;
class TReportCell;

// The farm tree's mob-names dialog (the property pages have a dialog of the same name of their own).
namespace navigation {

// Edits a mob's name month by month in a grid of one row per run month (month, age, name). Before it opens it warns
// when the mob's transfers lead to farms that are not open (renaming may break them; Cancel ends it without showing
// the grid); after it closes it points the partner events of the mob's transfers at the mob under its name at each
// partner's month and resolves transfers again. The farm's change notices are suspended meanwhile and resumed on
// every path. The mob is borrowed.
class TfrmRenameMob : public TModalForm {
public:
  explicit TfrmRenameMob(QWidget* AParent = nullptr);
  ~TfrmRenameMob() override = default;

  TMob* GetMob() const { return FMob; }
  void SetMob(TMob* AMob) { FMob = AMob; }

  // The warning, the grid shown modally (through the dialog runner) and the partners updated.
  TModalResult ShowModal();
  // Sets up the grid for the mob's run months.
  void FormShow();
  // Ends an edit in a cell, saving it.
  void FormClose();
  // The name typed into the row of a run month: trimmed, a lone ditto mark for none, the first letter a-z raised.
  void NameEdited(int ARow, const std::string& AText);

  // The farms named by the mob's transfers that are not open, each once, in the order met.
  std::vector<std::string> UnloadedFarms() const;
  // The warning for those farms; empty for none.
  static std::string UnloadedFarmsWarning(const std::vector<std::string>& AFarms);

  TQuorReport* Report;  // owned by the form

protected:
  // A dialog of the same look run under another class name.
  TfrmRenameMob(const std::string& AClassName, QWidget* AParent);
  // The warning ShowModal gives for the farms.
  virtual std::string WarningFor(const std::vector<std::string>& AFarms) const { return UnloadedFarmsWarning(AFarms); }
  // The events that the mob's transfers resolve to, a partner met twice listed twice.
  virtual std::vector<TMobEvent*> PartnerEvents() const;

private:
  void GetCell(TReportCell& ACell);

  TMob* FMob = nullptr;  // not owned
};

}  // namespace navigation
