/*
 * Holds the program's single block-area dialog pointer, which it never deletes.
 */
#include "model/land/block_area_dialog.h"

namespace {

TBlockAreaDialog* gDialog = nullptr;

}  // namespace

TBlockAreaDialog* GetBlockAreaDialog() { return gDialog; }

void SetBlockAreaDialog(TBlockAreaDialog* ADialog) { gDialog = ADialog; }
