#pragma once

#include <array>

#include "model/events/mob_event_type.h"

struct TViewFrameClass;

// The editor frame class of each event type code, from which a mob's event list makes the editor of the selected
// event. The codes of retired and dairy kinds (4, 5, 19-24, 35) never have one; a code without a registered class
// shows no editor. Descriptors are borrowed (each class's static descriptor).
class TEventEditorRegistry {
public:
  // Raises std::logic_error for a code outside the types or one that never has an editor.
  void Register(int AType, const TViewFrameClass& AClass);
  void Unregister(int AType);
  // The class registered for the code; null when there is none.
  const TViewFrameClass* Find(int AType) const;
  // Whether the code is one that never has an editor.
  static bool NeverEdited(int AType);

private:
  std::array<const TViewFrameClass*, kMobEventTypeCount> FClasses{};
};

// The program's registry, filled on first use by RegisterEventEditors.
TEventEditorRegistry& GetEventEditors();
// Adds the editor class of every event kind that has one: one line per class.
void RegisterEventEditors(TEventEditorRegistry& ARegistry);
