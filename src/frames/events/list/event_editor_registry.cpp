#include "frames/events/list/event_editor_registry.h"

#include <stdexcept>
#include <string>

void TEventEditorRegistry::Register(int AType, const TViewFrameClass& AClass) {
  if (AType < 0 || AType >= kMobEventTypeCount || NeverEdited(AType))
    throw std::logic_error("Event type " + std::to_string(AType) + " has no editor.");
  FClasses[static_cast<size_t>(AType)] = &AClass;
}

void TEventEditorRegistry::Unregister(int AType) {
  if (AType >= 0 && AType < kMobEventTypeCount) FClasses[static_cast<size_t>(AType)] = nullptr;
}

const TViewFrameClass* TEventEditorRegistry::Find(int AType) const {
  if (AType < 0 || AType >= kMobEventTypeCount) return nullptr;
  return FClasses[static_cast<size_t>(AType)];
}

bool TEventEditorRegistry::NeverEdited(int AType) {
  return AType == etDummy || AType == etOldScan || (AType >= etMate2 && AType <= etBCS) || AType == etUnitMoveNotUsed;
}

TEventEditorRegistry& GetEventEditors() {
  static TEventEditorRegistry registry = [] {
    TEventEditorRegistry filled;
    RegisterEventEditors(filled);
    return filled;
  }();
  return registry;
}

void RegisterEventEditors(TEventEditorRegistry& /*ARegistry*/) {
  // Each editor frame adds its class here as it is built: ARegistry.Register(etSale, TFrameSale::FrameSaleClass());
}
