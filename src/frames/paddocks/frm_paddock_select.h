#pragma once

#include <QSizeGrip>

#include "controls/small/modal_form.h"
#include "frames/paddocks/paddock_map.h"

class QLabel;
class QPushButton;
class TCustomPanel;
class TQtCanvas;

// The resize grip of a sizeable dialog: 11 × 11 pixels, kept 12 pixels in from the parent's right and bottom edges
// (its size and one more) whenever the parent changes size.
class TSizeGrip : public QSizeGrip {
public:
  explicit TSizeGrip(QWidget* AParent);

  // Moves the grip to its place in the parent's client area.
  void Place();

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

// The dialog "Select Paddocks": every paddock of a block as a tile in a grid that fills the dialog, chosen so the
// tiles stay near square; the user selects tiles by clicking (and in pmsDrag mode by dragging across them), and the
// status line gives the count and area selected. The caller fills the map, shows the dialog and reads OK and the
// tiles' Selected flags afterwards. OK is enabled with a tile selected, or with no tiles, or when AllowNone is set.
// Closing the dialog with its close box counts as Cancel.
class TfrmPaddockSelect : public TModalForm {
public:
  explicit TfrmPaddockSelect(QWidget* AParent = nullptr);
  ~TfrmPaddockSelect() override;

  TPaddockMap& Map() { return FMap; }
  const TPaddockMap& Map() const { return FMap; }
  bool GetOK() const { return FOK; }
  void SetOK(bool AValue) { FOK = AValue; }
  TPdkMultiSelect GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(TPdkMultiSelect AValue) { FMultiSelect = AValue; }
  bool GetAllowNone() const { return FAllowNone; }
  void SetAllowNone(bool AValue) { FAllowNone = AValue; }

  // Sets the hint by the mode (shown unless the mode is pmsNone), then shows the dialog through the dialog runner.
  TModalResult ShowModal();
  // Chooses the grid for the drawing area, updates the status and repaints.
  void ArrangePaddocks();
  void UpdateStatus();
  void btnOKClick();
  void btnCancelClick();
  void btnClearClick();

  // Input on the drawing area, in its pixels.
  void PaintBoxMouseDown(int AX, int AY, Qt::KeyboardModifiers AShift);
  void PaintBoxMouseMove(int AX, int AY);
  void PaintBoxMouseUp();
  void PaintTiles(TQtCanvas& ACanvas);

  QWidget* PaintBox1;  // the drawing area
  TSizeGrip* SizeGrip1;
  TCustomPanel* pnlBottom;
  QPushButton* btnClear;
  QLabel* lblStatus;
  QLabel* lblHint;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void LayOutControls();

  TPaddockMap FMap;
  bool FOK = true;
  int FClickX = 0;
  int FClickY = 0;
  bool FClicked = false;
  bool FDragging = false;
  TPdkMultiSelect FMultiSelect = pmsDrag;
  bool FAllowNone = false;
};
