/*
 * Constructs the undo base first, since the pasture state base receives this object.
 */
#include "model/land/model_state.h"

TModelState::TModelState(TUndoObject* AParent) : TUndoObject(AParent), TPastureState(this) {}

TModelState::~TModelState() = default;
