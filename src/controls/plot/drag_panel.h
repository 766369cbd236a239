#pragma once

#include <functional>
#include <memory>

#include "controls/plot/drag_handle_list.h"
#include "controls/plot/partner_list.h"
#include "controls/plot/plot_panel.h"

class TDragPanel;

// A drag notice: the panel the drag happened on, or none on a partner that hears of a drag elsewhere.
using TDragEvent = std::function<void(TDragPanel* ASender)>;

// A plot panel whose owner can let the user pick up points and lines with the mouse. The owner rebuilds Handles at
// each paint (while no drag runs), draws them, and follows the drag through the five events, reading the picked-up
// handle's NewX and NewY. The panel passes every press, move and release to the handles after the plot panel's own
// mouse events, shows the sizing cursors over line handles, and tells its partners of each drag notice (their events
// fire with no sender; partners of partners hear nothing).
class TDragPanel : public TPlotPanel, private TDragHandleHost {
public:
  explicit TDragPanel(QWidget* AParent = nullptr);
  ~TDragPanel() override;

  TDragHandleList& Handles() { return *FHandles; }
  TPartnerList& Partners() { return FPartners; }

  // Each fires this panel's event, with the panel as sender when AOwnDrag, and then, when AOwnDrag, the same on each
  // partner without it.
  void DoDragStart(bool AOwnDrag);
  void DoDragMove(bool AOwnDrag);
  void DoDragEnd(bool AOwnDrag);
  void DoDragClick(bool AOwnDrag);
  void DoDragCancel(bool AOwnDrag);

  TDragEvent OnDragStart;
  TDragEvent OnDragMove;
  TDragEvent OnDragEnd;
  TDragEvent OnDragClick;
  TDragEvent OnDragCancel;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  // The second press of a double click is a press for the handles too.
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  TPlotFrame& HandlePlot() override { return Plot(); }
  void SetDragCursor(TDragCursor ACursor) override;
  void DragNotice(TDragNotice ANotice) override;
  void Fire(TDragEvent TDragPanel::*AEvent, void (TDragPanel::*ADo)(bool), bool AOwnDrag);

  TPartnerList FPartners;
  std::unique_ptr<TDragHandleList> FHandles;
};
