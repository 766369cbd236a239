#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "frames/base/view_frame_class.h"

class TCustomPanel;
class THeaderImage;
class TUndoObject;

// The root of every view: what each view shares, and the virtual operations through which a host drives any view
// without knowing its class. It holds the selected object (borrowed from the model tree) and the selected farmlet
// (unit, -1 the whole farm, with an override that reports the whole farm whatever is selected), a header bar
// (pnlHeader, 18 pixels in the inactive-caption colour, Arial bold 10 points) with a pop-out picture at the left and
// a close picture at the right, and four display states: miniature (a smaller header), faded (no header pictures),
// floating (no header: its window shows the caption) and shelved.
//
// Hosts drive a frame in this order: Locked (display frames), SetSelUnit, SetSelObject. Every change from one object
// to another, and every change of unit while an object is held, is bracketed by TidyUp on the old state and Refresh
// on the new one; ClearSelObject alone forgets the object silently. The frame fills its parent: it is added to the
// parent's aligned layout, when it has one, as the client.
class TViewFrame : public QWidget {
public:
  explicit TViewFrame(QWidget* AOwner = nullptr);
  ~TViewFrame() override;

  // The descriptor of this frame's class; each class overrides it with its own.
  virtual const TViewFrameClass& GetFrameClass() const;
  // The descriptor of the base class, which makes plain view frames.
  static const TViewFrameClass& ViewFrameClass();

  // The virtual operations, in this order.
  virtual int GetDefaultHeight() const;  // pixels
  virtual int GetDefaultWidth() const;   // pixels
  virtual std::string GetDisplayCaption() const;
  // -1 while the unit override is on, else the stored unit.
  virtual int GetSelUnit() const;
  virtual bool GetSizeable() const;
  virtual void SetMiniature(bool AValue);
  virtual void SetSelObject(TUndoObject* AObject);
  virtual void SetSelUnit(int AUnit);
  // Flips the unit override, then RefreshTitle, RefreshColor and Refresh.
  virtual void ToggleUnitOverride();
  virtual void SetFaded(bool AValue);
  // Forgets the object without TidyUp or Refresh.
  virtual void ClearSelObject();
  // Rebuilds the view from the selected object; the base does nothing.
  virtual void Refresh();
  // Applies the palette; the base does nothing.
  virtual void RefreshColor();
  // Rebuilds the title's captions; the base does nothing.
  virtual void RefreshTitle();
  // Finishes pending edits and lets go of what the current object's view holds, before the object or unit changes
  // or the frame is hidden or freed; the base does nothing.
  virtual void TidyUp();

  TUndoObject* GetSelObject() const { return FSelObject; }
  bool GetUnitOverride() const { return FUnitOverride; }
  bool GetMiniature() const { return FMiniature; }
  bool GetFaded() const { return FFaded; }
  bool GetIsFloating() const { return FIsFloating; }
  // Shows the header only when not floating (a floating window shows the caption in its own title bar).
  void SetIsFloating(bool AValue);
  bool GetIsShelved() const { return FIsShelved; }
  void SetIsShelved(bool AValue) { FIsShelved = AValue; }
  bool GetShowCloseBox() const { return FShowCloseBox; }
  void SetShowCloseBox(bool AValue);
  bool GetShowPopout() const { return FShowPopout; }
  void SetShowPopout(bool AValue);
  // Fired with the frame when the close picture is clicked.
  std::function<void(TViewFrame& ASender)> OnCloseBox;
  // The top-level window that holds the frame; null while it has no parent.
  QWidget* GetParentForm() const;
  // Gives AControl the focus when the frame can take it and has a parent window; else nothing.
  void MakeActive(QWidget* AControl);

  // The pop-out picture's handler: tidies up, then opens the view again in a new floating window, or with ACtrl on
  // the shelf (nothing when the shelf has no parent panel yet). This frame stays as it is.
  void PopoutMouseUp(bool ACtrl);

  TCustomPanel* pnlHeader;
  THeaderImage* imgPopout;
  THeaderImage* imgClose;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  // Hands the host's hooks to the frame of a window this frame opens; the base has none.
  virtual void PassHooksTo(TViewFrame& /*AFrame*/) const {}

private:
  void CloseClick();
  void PlaceImages();
  void UpdateImages();

  TUndoObject* FSelObject = nullptr;  // borrowed from the model tree
  int FSelUnit = -1;
  bool FUnitOverride = false;
  bool FIsFloating = false;
  bool FIsShelved = false;
  bool FMiniature = false;
  bool FShowCloseBox = false;
  bool FShowPopout = true;
  bool FFaded = false;
};
