#pragma once

#include <QWidget>

#include <functional>

#include "frames/base/view_frame_class.h"

class TCustomPanel;
class TViewFrame;

// A floating view window: a top-level window staying on top of the others, holding one view frame of a given class
// on a panel that fills it. The frame belongs to the window. Activation and deactivation set the print queue's Ready
// flag, so that the next Print adds the view now in front; OnActivate follows an activation and OnClose a close
// (the window stays; whoever handles the close frees it).
class TViewForm : public QWidget {
public:
  explicit TViewForm(const TViewFrameClass& AFrameClass);
  ~TViewForm() override;

  TViewFrame* Frame() const { return FFrame; }

  std::function<void(TViewForm& ASender)> OnActivate;
  std::function<void(TViewForm& ASender)> OnClose;

protected:
  bool event(QEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;

private:
  TCustomPanel* FPanel;  // owned by the window
  TViewFrame* FFrame;    // owned by the panel
};
