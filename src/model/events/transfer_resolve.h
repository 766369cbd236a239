#pragma once

class TMobEvent;
class TMobOwnerQuery;
class TRemoteMob;
class TResolveObject;
class TUndoObject;

// The resolution steps a transfer out's destination and a transfer in's source share, and the checks that keep a
// remembered target from being used after it is gone.

// The farm part: an empty name is the event's own farm; another name is looked up among the open farms (best match
// with the own farm's scenario), only while the event's plan is active. With ADestination an own farm's name is
// cleared first and a farm found takes the reference's name.
TUndoObject* ResolveTransferFarm(const TMobEvent& AEvent, TResolveObject& APart, bool ADestination);
// The enterprise part: an empty name is the event's own enterprise; another is found by name in the resolved farm's
// plan (the event's own plan when the farm name is empty); nothing unless the farm resolved.
TUndoObject* ResolveTransferEnterprise(const TMobEvent& AEvent, TRemoteMob& ARemote);
// The mob the reference resolves to, as a mob; none when it does not resolve.
TMobOwnerQuery* ResolvedRemoteMob(TRemoteMob& ARemote);
// The event the reference resolves to, when it is still an item of the resolved mob's list; a target that is gone
// (deleted since it was resolved) resets the reference and answers none.
TMobEvent* LiveRemoteEvent(TRemoteMob& ARemote);
// The mob as an object of the tree (the target a reference holds).
TUndoObject* MobObject(TMobOwnerQuery* AMob);
