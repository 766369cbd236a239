/*
 * Hosts one view frame in a top-level window and passes the window's activation and closing on to
 * the OnActivate and OnClose callbacks, after the base class has handled the event.
 */
#include "frames/hosting/view_form.h"

#include <QCloseEvent>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "frames/base/view_frame.h"
#include "frames/printing/print_info.h"
#include "platform/canvas/system_colors.h"

TViewForm::TViewForm(const TViewFrameClass& AFrameClass) : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
  new TAlignLayout(this);
  FPanel = new TCustomPanel(this);
  FPanel->SetAlign(alClient);
  FPanel->SetBevelOuter(bvNone);
  FPanel->SetFont(TFont{.Name = "Tahoma", .Size = 12, .Underline = true, .Color = clBlue});
  FFrame = AFrameClass.Create(FPanel);
}

TViewForm::~TViewForm() = default;

bool TViewForm::event(QEvent* AEvent) {
  const bool result = QWidget::event(AEvent);
  if (AEvent->type() == QEvent::WindowActivate || AEvent->type() == QEvent::WindowDeactivate) {
    // Set on losing activation as well as on gaining it, while OnActivate is called on gaining it
    // only.
    printing::GetPrintInfo().Ready = true;
    if (AEvent->type() == QEvent::WindowActivate)
      GuardEvent([this] {
        if (OnActivate) OnActivate(*this);
      });
  }
  return result;
}

void TViewForm::closeEvent(QCloseEvent* AEvent) {
  QWidget::closeEvent(AEvent);
  GuardEvent([this] {
    // The handler runs inside this window's own close handling, so it must defer freeing the
    // window rather than delete it here.
    if (OnClose) OnClose(*this);
  });
}
