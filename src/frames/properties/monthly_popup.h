#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <string>

#include "controls/palette/tovrel_palette.h"
#include "controls/small/modal_form.h"
#include "platform/window/window_bounds.h"

class QLabel;
class QPushButton;
class TQuorReport;
class TReportCell;
class TReportCellEdit;
class TStoreObject;

// The place of a popup of AForm's size and place kept on the virtual screen: past the right limit (the screen's
// left + width) it moves to end 5 pixels inside it, then before the screen's left it starts 5 pixels after it; the
// same against the bottom limit (the screen's top + height − 40) and the top; last, a popup that still overflows
// shrinks to end 5 pixels inside the limit.
TWindowBounds KeepPopupOnScreen(const TWindowBounds& AForm, const TWindowBounds& AScreen);

// A typed value within bounds: lowered to AMax first, then raised to AMin.
float ClampPopupValue(float AValue, float AMin, float AMax);

// A borderless modal window that edits one value per month of a series the caller owns: a black frame, a top strip
// with the caption and a close picture, a grid of a header row and one row per month (label, value), and a bottom
// strip with OK and Cancel. Each edit goes straight into the series, clamped to the bounds; the window only reports
// whether it was cancelled and the caller takes the edits back (ShowMonthlyPopup). Every way of closing first ends an
// open cell edit, saving it. The series is borrowed and must outlive the window.
class TMonthlyPopup : public TModalForm {
public:
  static constexpr int kTopStripHeight = 20;     // pixels
  static constexpr int kBottomStripHeight = 35;  // pixels
  static constexpr int kWidth = 200;             // pixels

  TMonthlyPopup(const std::string& AClassName, QWidget* AParent);

  TTovrelPalette FPalette;  // the caller's colours, assigned into it
  std::string FHeader;
  bool FCancelled = true;
  float FMaxVal = 1e10f;
  float FMinVal = -1e10f;
  int FDecimals = 0;
  bool FLocked = false;

  // What the window does as it is shown: the grid's look and bands, the height from the bands, the place kept on
  // the virtual screen.
  void FormShow();
  // FormShow, then shown modally through the dialog runner; ends any open cell edit and sets FCancelled unless OK
  // closed it. Returns FCancelled.
  bool Execute();

  void btnOKClick();
  void btnCancelClick();

  // The text of a cell: row -1 is the header.
  std::string CellText(int ARow, int ACol);

  QWidget* pnlBack;     // owned by the form, as the other parts are
  QWidget* pnlTop;
  QLabel* lblCaption;
  QWidget* imgCloseWhite;
  QWidget* imgCloseBlack;
  TQuorReport* QuorReport1;
  QWidget* pnlBottom;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  virtual int RowCount() const = 0;
  virtual std::string RowLabel(int ARow) const = 0;
  virtual float GetValue(int ARow) const = 0;
  virtual void SetValue(int ARow, float AValue) = 0;
  // The data is set: nothing to show without it.
  virtual bool HasData() const = 0;

  void resizeEvent(QResizeEvent* AEvent) override;
  void reject() override;
  // The strips' parts are placed: the derived popup places its own parts in the top strip.
  virtual void ArrangeTopStrip();

private:
  void GetCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);
  void Arrange();
  void ApplyColours();
  // Ends an open cell edit, saving it, and closes with the answer.
  void CloseWith(bool ACancelled);

  bool FClosing = false;
};

// The calling protocol of a monthly popup over AObject: its change notices are suspended, a snapshot taken and the
// moment noted; ACreate makes the popup (its bounds, header and data set), which takes APalette and AObject's display
// name as caption, is placed with its right edge on the field's right edge, one pixel below the field's top (AField,
// screen coordinates), and shown. Cancelled, AObject is undone back to the moment. The popup is freed and notices
// resumed in every case, also when showing throws. Returns true when the edits were kept.
bool ShowMonthlyPopup(TStoreObject& AObject, const TTovrelPalette& APalette, const QRect& AField,
                      const std::function<std::unique_ptr<TMonthlyPopup>()>& ACreate);
