#pragma once

#include "controls/small/modal_form.h"
#include "model/land/block_area_dialog.h"

class QLabel;
class QPushButton;
class TBlockAreaCheck;
class THeaderImage;
class TPlan;
class TQuorReport;
class TReportCell;

// The window of the block-area check: a borderless box in a black outline with a green title bar (the check's
// title and the close picture), the check's hint, a grid of the plan's pastoral blocks (name, area, "ha") and their
// total, and OK and Cancel. Typing an area or clicking a block's name goes to the check, which writes the block at
// once; the title, hint and OK follow after every edit and click. OK sets the check's OK flag; Cancel and the close
// picture leave it as it was. The check is borrowed and outlives the window.
class TfrmBlockArea : public TModalForm {
public:
  static constexpr int kHeaderHeight = 71;  // pixels
  static constexpr int kFooterHeight = 39;
  static constexpr int kTitleHeight = 25;
  static constexpr int kWidth = 400;

  explicit TfrmBlockArea(TBlockAreaCheck& ACheck, QWidget* AParent = nullptr);

  // Gives the check the plan (APlan may be null), then sizes the window to its rows: the grid's height without
  // scrolling, the header and footer and 30 pixels, no lower than the virtual screen's bottom less 45 pixels, and
  // 400 pixels wide; then the hints.
  void SetPlan(TPlan* APlan);
  // The title bar, the hint and OK from the check, and the grid repainted.
  void RefreshHints();
  void AreaEdited(int ARow, float AArea);
  void BlockNameClicked(int ARow);
  void btnOKClick();
  void btnCancelClick();

  QLabel* Panel1;  // the title bar; owned by the form, as the other parts are
  THeaderImage* imgClose;
  QLabel* lblHint2;
  TQuorReport* QuorReport1;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

private:
  void GetCell(TReportCell& ACell);
  // Places the parts for the window's size; the hint spans the footer's width from the left edge.
  void FormResize();

  TBlockAreaCheck& FCheck;
  QWidget* pnlHeader;
  QWidget* pnlFooter;
};

// The check's window as the program shows it: a TfrmBlockArea over the active window, run through the dialog runner
// under its class name "TfrmBlockArea". An answer of OK counts only while OK is enabled.
class TBlockAreaWindow : public TBlockAreaDialog {
public:
  void ShowModal(TBlockAreaCheck& ACheck) override;
};
