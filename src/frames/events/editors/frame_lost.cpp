/*
 * A disposal editor whose captions read "Lost". The base Refresh runs first, so the captions set
 * here are the ones that remain; the draft caption changes only when there is an event.
 */
#include "frames/events/editors/frame_lost.h"

#include "controls/fields/list_panel.h"

TFrameLost::TFrameLost(QWidget* AOwner) : TFrameDispose(AOwner) {}

const TViewFrameClass& TFrameLost::FrameLostClass() {
  static const TViewFrameClass kClass{"TFrameLost", [](QWidget* AOwner) { return new TFrameLost(AOwner); },
                                      &FrameDisposeClass()};
  return kClass;
}

const TViewFrameClass& TFrameLost::GetFrameClass() const { return FrameLostClass(); }

void TFrameLost::Refresh() {
  TFrameDispose::Refresh();
  edtSell->SetCaption("Lost");
  if (FEvent) edtDraft->SetCaption("Lost");
}
