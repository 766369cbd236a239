/*
 * Supplies the common behaviour of a view: a header bar with pop-out and close pictures, and the
 * selected object and unit that a derived view draws from. While an object is held, changing it or
 * the unit calls TidyUp with the old values still stored, then Refresh with the new ones. The
 * pictures are placed by PlaceImages, reached from the frame's own resize and from an event filter
 * on the header, and shown or hidden by UpdateImages. Popping out makes a second frame of the same
 * class through a registry and hands it the current selection.
 */
#include "frames/base/view_frame.h"

#include <QEvent>
#include <QResizeEvent>

#include "platform/canvas/system_colors.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "frames/base/header_image.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/hosting/view_form.h"
#include "frames/hosting/view_panel.h"

namespace {

constexpr int kHeaderHeight = 18;           // pixels
constexpr int kMiniatureHeaderHeight = 14;  // pixels
constexpr int kImageTop = 2;                // pixels
// A negative top puts the picture's first pixel row above the header's edge, where Qt clips it.
constexpr int kMiniatureImageTop = -1;      // pixels

}  // namespace

TViewFrame::TViewFrame(QWidget* AOwner) : QWidget(AOwner) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  setPalette(palette);
  QFont font("Arial");
  font.setPixelSize(11);
  setFont(font);
  new TAlignLayout(this);
  pnlHeader = new TCustomPanel(this);
  pnlHeader->SetAlign(alTop);
  pnlHeader->resize(pnlHeader->width(), kHeaderHeight);
  pnlHeader->SetBevelOuter(bvNone);
  pnlHeader->SetColor(clInactiveCaption);
  pnlHeader->SetFont(TFont{.Name = "Arial", .Size = 10, .Bold = true});
  pnlHeader->installEventFilter(this);
  imgPopout = new THeaderImage(THeaderImage::hiPopout, pnlHeader);
  imgPopout->move(0, kImageTop);
  imgPopout->OnMouseUp = [this](bool ACtrl) { PopoutMouseUp(ACtrl); };
  imgClose = new THeaderImage(THeaderImage::hiClose, pnlHeader);
  imgClose->move(0, kImageTop);
  imgClose->OnMouseUp = [this](bool) { CloseClick(); };
  // Both pictures must exist by now, as UpdateImages uses them; with the default flags the pop-out
  // is shown and the close picture hidden.
  UpdateImages();
  TAlignLayout::SetAlign(*this, alClient);
  if (AOwner)
    if (auto* parentLayout = dynamic_cast<TAlignLayout*>(AOwner->layout())) parentLayout->addWidget(this);
}

TViewFrame::~TViewFrame() = default;

const TViewFrameClass& TViewFrame::ViewFrameClass() {
  // The descriptor is a static local, so each call returns the same address, which InheritsFrom
  // relies on when it compares classes.
  static const TViewFrameClass kClass{"TViewFrame", [](QWidget* AOwner) { return new TViewFrame(AOwner); }};
  return kClass;
}

const TViewFrameClass& TViewFrame::GetFrameClass() const { return ViewFrameClass(); }

int TViewFrame::GetDefaultHeight() const { return 500; }

int TViewFrame::GetDefaultWidth() const { return 500; }

std::string TViewFrame::GetDisplayCaption() const { return ""; }

int TViewFrame::GetSelUnit() const { return FUnitOverride ? -1 : FSelUnit; }

bool TViewFrame::GetSizeable() const { return true; }

void TViewFrame::SetMiniature(bool AValue) {
  if (AValue == FMiniature) return;
  FMiniature = AValue;
  pnlHeader->SetHeight(AValue ? kMiniatureHeaderHeight : kHeaderHeight);
  TFont font = pnlHeader->GetFont();
  font.Size = AValue ? 8 : 10;
  pnlHeader->SetFont(font);
  const int top = AValue ? kMiniatureImageTop : kImageTop;
  // Only the height in the header changes here; PlaceImages sets the horizontal position and keeps
  // this one.
  imgPopout->move(imgPopout->x(), top);
  imgClose->move(imgClose->x(), top);
}

void TViewFrame::SetSelObject(TUndoObject* AObject) {
  if (AObject == FSelObject) return;
  // TidyUp has to run before the assignment, because it finishes work on the object that
  // FSelObject still points to. Refresh below also runs for a null object, so an override must
  // cope with having nothing selected.
  if (FSelObject) TidyUp();
  FSelObject = AObject;
  Refresh();
}

void TViewFrame::SetSelUnit(int AUnit) {
  // Cleared ahead of the equality test, so selecting the unit that is already stored also ends the
  // override.
  FUnitOverride = false;
  if (AUnit == FSelUnit) return;
  if (FSelObject) TidyUp();
  FSelUnit = AUnit;
  if (FSelObject) Refresh();
}

void TViewFrame::ToggleUnitOverride() {
  // FSelUnit is left alone, so with unit 3 stored GetSelUnit goes from 3 to -1 and back to 3 on
  // the next toggle.
  FUnitOverride = !FUnitOverride;
  RefreshTitle();
  RefreshColor();
  Refresh();
}

void TViewFrame::SetFaded(bool AValue) {
  FFaded = AValue;
  UpdateImages();
}

void TViewFrame::ClearSelObject() { FSelObject = nullptr; }

void TViewFrame::Refresh() {}

void TViewFrame::RefreshColor() {}

void TViewFrame::RefreshTitle() {}

void TViewFrame::TidyUp() {}

void TViewFrame::SetIsFloating(bool AValue) {
  FIsFloating = AValue;
  pnlHeader->setVisible(!AValue);
}

void TViewFrame::SetShowCloseBox(bool AValue) {
  FShowCloseBox = AValue;
  UpdateImages();
}

void TViewFrame::SetShowPopout(bool AValue) {
  FShowPopout = AValue;
  UpdateImages();
}

void TViewFrame::UpdateImages() {
  // Fading masks the two show flags without changing them, so each picture returns to its own
  // setting when the fade ends.
  imgPopout->setVisible(FShowPopout && !FFaded);
  imgClose->setVisible(FShowCloseBox && !FFaded);
}

// Qt's window() returns the widget itself when it has no parent, hence the test for one first.
QWidget* TViewFrame::GetParentForm() const { return parentWidget() ? window() : nullptr; }

void TViewFrame::MakeActive(QWidget* AControl) {
  if (!AControl || !isVisible() || !isEnabled() || !GetParentForm()) return;
  AControl->setFocus();
}

void TViewFrame::CloseClick() {
  if (OnCloseBox) OnCloseBox(*this);
}

void TViewFrame::PopoutMouseUp(bool ACtrl) {
  // Pending edits are finished first, so the new frame does not start from an object with edits
  // still open here.
  TidyUp();
  if (ACtrl) {
    TViewPanel* panel = GetPanelRegistry().AddPanel(GetFrameClass());
    if (!panel) return;
    PassHooksTo(*panel->Frame());
    panel->Frame()->SetSelObject(FSelObject);
    panel->Frame()->SetSelUnit(GetSelUnit());
    panel->Frame()->RefreshTitle();
    panel->show();
    return;
  }
  TViewForm* form = GetFormRegistry().AddForm(GetFrameClass());
  PassHooksTo(*form->Frame());
  form->Frame()->SetSelObject(FSelObject);
  form->Frame()->SetSelUnit(GetSelUnit());
  form->setWindowTitle(QString::fromStdString(GetDisplayCaption()));
  form->show();
}

void TViewFrame::PlaceImages() {
  imgPopout->move(0, imgPopout->y());
  // The close picture follows the header's right edge, so this must run again whenever the
  // header's width changes.
  imgClose->move(pnlHeader->width() - THeaderImage::kSize, imgClose->y());
}

void TViewFrame::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  PlaceImages();
}

bool TViewFrame::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == pnlHeader) {
    // A resize is only observed and still reaches the header, while a double click is consumed by
    // returning true.
    if (AEvent->type() == QEvent::Resize) PlaceImages();
    if (AEvent->type() == QEvent::MouseButtonDblClick) {
      GuardEvent([this] { ToggleUnitOverride(); });
      return true;
    }
  }
  return QWidget::eventFilter(AWatched, AEvent);
}
