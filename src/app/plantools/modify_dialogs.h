#pragma once

#include <memory>

#include "analysis/modify/modify_class.h"

class QWidget;
class TfrmModify;

// The dialog of a Modify tool, owned by AParent's window system but freed by the caller.
std::unique_ptr<TfrmModify> MakeModifyDialog(TModifyKind AKind, QWidget* AParent);
