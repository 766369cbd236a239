#pragma once

#include <array>

#include "controls/small/modal_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TCustomPanel;
class TExpenseTiming;
class TListPanel;
class TNumPanel;

// The "Expense Item Timing" dialog: when in the financial year an expense is paid. The frequency, the start month
// ("from", or "     in" for an annual payment) and, for a custom timing, the percentage of each month. Every change
// goes into the timing at once and is reconciled, June taking the remainder of 100 %; the caller suspends the
// timing's undo recording while the dialog is open and undoes back to its opening on Cancel. A locked dialog shows
// the timing read-only and still closes with OK or Cancel. The month controls are indexed from July (0) to June (11).
class TfrmExpTiming1 : public TModalForm {
public:
  static constexpr int kWidth = 242;  // pixels

  explicit TfrmExpTiming1(QWidget* AOwner = nullptr);

  TExpenseTiming* GetTiming() const { return FTiming; }
  void SetTiming(TExpenseTiming* ATiming) { FTiming = ATiming; }
  bool GetOK() const { return FOK; }
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool ALocked) { FLocked = ALocked; }
  // Places the dialog at (AX, AY) of the virtual screen, kept on it (the screen seam).
  void SetPosition(int AX, int AY);
  // Shows the dialog modally (through the dialog runner); OK afterwards tells how it closed.
  bool Execute();

  void FormShow();
  void UpdateControls();
  void edtFreqValidate();
  void edtFromValidate();
  void NumPanelValidate(TNumPanel& ASender);
  void btnOKClick();
  void btnCancelClick();

  TListPanel* edtFreq;
  TListPanel* edtFrom;
  TCustomPanel* Panel1;  // the tick boxes of the due months
  TCustomPanel* Panel2;  // the percentages of a custom timing
  std::array<TNumPanel*, 12> edtMonth;
  std::array<QCheckBox*, 12> chkMonth;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  TExpenseTiming* FTiming = nullptr;  // the model's
  bool FOK = false;
  bool FLocked = false;
};
