#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/dialog/dialog_runner.h"
#include "platform/window/window_bounds.h"

// One monitor: its whole bounds and its work area (without task bars), in desktop pixels.
struct TMonitorArea {
  TWindowBounds Bounds;
  TWindowBounds WorkArea;
};

// The place of a form of AForm's size and place inside its monitor's work area: the monitor is the last of AMonitors
// whose bounds contain the form's top-left corner, else AOwnMonitor (an index into AMonitors). With a margin
// m = (form width − client width) / 2 + 4, a form past the right edge moves to end m before it, then a form before
// the left edge starts m after it (so an oversized form ends at left + m); the same from the bottom, then the top.
// Returns the form's bounds with the new left and top.
TWindowBounds FitToWorkArea(const TWindowBounds& AForm, int AClientWidth, const std::vector<TMonitorArea>& AMonitors,
                            int AOwnMonitor);

// A dialog base that keeps itself inside the work area of its monitor: ShowModal and ShowModeless fit it first, and
// the fitted place is set again as it is shown, so the window system's own placement does not undo it. ShowModal runs
// through the dialog runner under the class name given at creation.
class TModalForm : public QDialog {
public:
  explicit TModalForm(const std::string& AClassName, QWidget* AParent = nullptr);

  TModalResult ShowModal();
  void ShowModeless();
  // Fits the form into the work area of its monitor (Qt's screens) and remembers the place.
  void FitToScreen();

  const std::string& ClassName() const { return FClassName; }

protected:
  void showEvent(QShowEvent* AEvent) override;
  // A fixed AWidth x AHeight in Arial of AFontPixels px on white.
  void SetWhiteLook(int AWidth, int AHeight, int AFontPixels);
  // The look of the small tool dialogs: a tool window of the white look with Arial 11 px.
  void SetToolDialogLook(int AWidth, int AHeight);
  // The look of the program's own borderless windows (about box, splash screen, update dialog, survey): a frameless
  // dialog of a fixed AWidth x AHeight in Tahoma of AFontPixels px on ABackground.
  void SetBorderlessLook(int AWidth, int AHeight, Qt::GlobalColor ABackground, int AFontPixels);
  // Puts the form's centre on its owner's centre; a form without an owner stays where it is.
  void CentreOnOwner();

private:
  // A form that was never placed opens centred over its owner (or the active window).
  void PlaceFirstTime();

  std::string FClassName;
  int FTmpX = 0;
  int FTmpY = 0;
};
