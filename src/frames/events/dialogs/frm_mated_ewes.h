#pragma once

#include <string>

#include "controls/small/modal_form.h"
#include "model/events/mating_link.h"

class QPushButton;
class TCustomPanel;
class TMating;
class TQuorReport;
class TReportCell;
class TReportCellEdit;

// The mated-dams dialog of a mating: the dams at mating, birth and weaning with the sales and purchases of dams with
// young between the stages, in a grid whose counts the model does not know can be typed over. Each count is in the
// mating when its cell is left; a user's count shows red, and "Set to Default" clears every user count. There is no
// Cancel: "Close" commits a cell still being edited.
class TfrmMatedEwes : public TModalForm {
public:
  explicit TfrmMatedEwes(QWidget* AParent = nullptr);

  TMating* GetMating() const { return FMating.Get(); }
  void SetMating(TMating* AMating);

  // Shows the dialog for AMating modally, its top-left corner at the screen point (AX, AY) or moved to keep it on
  // the primary screen.
  static TModalResult ShowFor(TMating& AMating, int AX, int AY);

  // What the form does as it is shown: caption, grid bands, the button's state.
  void FormShow();
  void EnableButton();
  void btnDefaultClick();
  void btnCloseClick();

  // The text of a cell (the header rows are -2 and -1), and whether a data cell can be typed in or shows red.
  std::string CellText(int ARow, int ACol);
  bool CellEditable(int ARow);
  bool CellRed(int ARow);

  static constexpr int kGridHeight = 360;  // pixels, the form's height above the button panel
  static constexpr int kWidth = 250;       // pixels

  TQuorReport* QuorReport1;
  TCustomPanel* Panel1;
  QPushButton* btnDefault;
  QPushButton* btnClose;

private:
  void GetCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TMatingLink FMating;
  bool FEditPreg = false;
  bool FEditLact = false;
};
