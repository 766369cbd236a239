/*
 * Maps an event type code to the frame class that edits it, as a plain array indexed by the code.
 * GetEventEditors builds the shared registry once, on its first call, by running
 * RegisterEventEditors over a local registry and keeping the result. TFrameEvents then calls Find
 * with the selected event's type and creates the frame from the descriptor it gets, or shows no
 * editor for a null.
 */
#include "frames/events/list/event_editor_registry.h"

#include <stdexcept>
#include <string>

#include "frames/events/editors/frame_adjust.h"
#include "frames/events/editors/frame_death.h"
#include "frames/events/editors/frame_final.h"
#include "frames/events/editors/frame_found.h"
#include "frames/events/editors/frame_initial.h"
#include "frames/events/editors/frame_lost.h"
#include "frames/events/editors/frame_mgte_event.h"
#include "frames/events/editors/frame_purchase.h"
#include "frames/events/editors/frame_sale.h"
#include "frames/events/editors/frame_shear.h"
#include "frames/events/editors/frame_shed_move.h"
#include "frames/events/editors/frame_transfer_in.h"
#include "frames/events/editors/frame_transfer_out.h"
#include "frames/events/editors/frame_unit_move2.h"
#include "frames/events/editors/frame_velvet.h"
#include "frames/events/editors/frame_wean_in.h"
#include "frames/events/editors/frame_weight.h"
#include "frames/events/mating/frame_birth3.h"
#include "frames/events/mating/frame_birth4.h"
#include "frames/events/mating/frame_birth_event.h"
#include "frames/events/mating/frame_mate_event.h"
#include "frames/events/mating/frame_scan_event.h"
#include "frames/events/mating/frame_tail.h"
#include "frames/events/mating/frame_wean_out_event.h"

// Rejects a bad code at registration, before the array is indexed. A second registration for the
// same code replaces the first, and the descriptor must outlive the registry because only its
// address is kept.
void TEventEditorRegistry::Register(int AType, const TViewFrameClass& AClass) {
  if (AType < 0 || AType >= kMobEventTypeCount || NeverEdited(AType))
    throw std::logic_error("Event type " + std::to_string(AType) + " has no editor.");
  FClasses[static_cast<size_t>(AType)] = &AClass;
}

void TEventEditorRegistry::Unregister(int AType) {
  if (AType >= 0 && AType < kMobEventTypeCount) FClasses[static_cast<size_t>(AType)] = nullptr;
}

const TViewFrameClass* TEventEditorRegistry::Find(int AType) const {
  // A code outside the array reads as having no editor instead of raising, so callers need only
  // test for null.
  if (AType < 0 || AType >= kMobEventTypeCount) return nullptr;
  return FClasses[static_cast<size_t>(AType)];
}

// The middle test covers the whole run from etMate2 to etBCS, both ends included, so a type
// inserted between them in the enumeration would also be refused an editor.
bool TEventEditorRegistry::NeverEdited(int AType) {
  return AType == etDummy || AType == etOldScan || (AType >= etMate2 && AType <= etBCS) || AType == etUnitMoveNotUsed;
}

TEventEditorRegistry& GetEventEditors() {
  // The lambda runs once, when the static is initialised. If a registration throws, the static
  // stays uninitialised and the next call fills it again from the start.
  static TEventEditorRegistry registry = [] {
    TEventEditorRegistry filled;
    RegisterEventEditors(filled);
    return filled;
  }();
  return registry;
}

void RegisterEventEditors(TEventEditorRegistry& ARegistry) {
  ARegistry.Register(etSale, TFrameSale::FrameSaleClass());
  ARegistry.Register(etPurchase, TFramePurchase::FramePurchaseClass());
  ARegistry.Register(etMonthInitial, TFrameInitial::FrameInitialClass());
  // One frame class may serve several codes. The month and sub-month kinds share an editor, so
  // TFrameEvents can keep the existing frame when the selection moves between them.
  ARegistry.Register(etSubMonthInitial, TFrameInitial::FrameInitialClass());
  ARegistry.Register(etMonthFinal, TFrameFinal::FrameFinalClass());
  ARegistry.Register(etSubMonthFinal, TFrameFinal::FrameFinalClass());
  ARegistry.Register(etFound, TFrameFound::FrameFoundClass());
  ARegistry.Register(etDeath, TFrameDeath::FrameDeathClass());
  ARegistry.Register(etLost, TFrameLost::FrameLostClass());
  ARegistry.Register(etShear, TFrameShear::FrameShearClass());
  ARegistry.Register(etWeight, TFrameWeight::FrameWeightClass());
  ARegistry.Register(etVelvet, TFrameVelvet::FrameVelvetClass());
  ARegistry.Register(etMgte, TFrameMgteEvent::FrameMgteEventClass());
  ARegistry.Register(etAdjustNotUsed, TFrameAdjust::FrameAdjustClass());
  ARegistry.Register(etShedMove, TFrameShedMove::FrameShedMoveClass());
  ARegistry.Register(etTransferOut, TFrameTransferOut::FrameTransferOutClass());
  ARegistry.Register(etTransferIn, TFrameTransferIn::FrameTransferInClass());
  ARegistry.Register(etWeanIn, TFrameWeanIn::FrameWeanInClass());
  ARegistry.Register(etUnitMove2, TFrameUnitMove2::FrameUnitMove2Class());
  ARegistry.Register(etMate, TFrameMateEvent::FrameMateEventClass());
  ARegistry.Register(etScan, TFrameScanEvent::FrameScanEventClass());
  ARegistry.Register(etBirth, TFrameBirthEvent::FrameBirthEventClass());
  ARegistry.Register(etTail, TFrameBirthEvent::FrameBirthEventClass());
  ARegistry.Register(etBirth3, TFrameBirth3::FrameBirth3Class());
  ARegistry.Register(etBirth4, TFrameBirth4::FrameBirth4Class());
  ARegistry.Register(etTail3, TFrameTail::FrameTailClass());
  ARegistry.Register(etWeanOut, TFrameWeanOutEvent::FrameWeanOutEventClass());
}
