#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QPushButton;
class TDatePanel;

// The FarmIQ import's date range: "Only include events which fall within this date range:", the fields "Start Date"
// and "End Date" (shown as "dd mmm yy") and OK and Cancel; centred on its owner. The caller sets the limits first and
// then the dates; OK tells afterwards whether OK was pressed. Shown through the dialog runner as
// "TfrmImportDateRange".
class TfrmImportDateRange : public TModalForm {
public:
  static constexpr int kClientWidth = 300;   // pixels
  static constexpr int kClientHeight = 120;  // pixels

  explicit TfrmImportDateRange(QWidget* AParent = nullptr);

  // Day numbers.
  double GetDate1() const;
  void SetDate1(double ADate);
  double GetDate2() const;
  void SetDate2(double ADate);
  // The earliest and latest dates of both fields, read from the start field. Writing an earliest date after a
  // field's latest moves that latest up to it (and a latest before a field's earliest moves that earliest down), so
  // no field has its earliest after its latest.
  double GetMinDate() const;
  void SetMinDate(double ADate);
  double GetMaxDate() const;
  void SetMaxDate(double ADate);

  bool OK() const { return FOK; }
  TModalResult ShowModal();
  void btnOKClick();
  void btnCancelClick();

  TDatePanel* edtDate1;
  TDatePanel* edtDate2;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  bool FOK = false;
};
