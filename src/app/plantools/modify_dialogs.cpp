/*
 * Builds the dialog of a given Modify tool and returns it as the base type, so callers need not
 * know the concrete classes.
 */
#include "app/plantools/modify_dialogs.h"

#include "app/plantools/frm_modify_lwt.h"
#include "app/plantools/frm_modify_nitrogen.h"
#include "app/plantools/frm_modify_numbers.h"
#include "app/plantools/frm_modify_pgr.h"
#include "app/plantools/frm_modify_sell.h"
#include "app/plantools/frm_modify_supp.h"

// The returned pointer must be released before AParent is destroyed, or the dialog would be
// deleted twice.
std::unique_ptr<TfrmModify> MakeModifyDialog(TModifyKind AKind, QWidget* AParent) {
  switch (AKind) {
    case TModifyKind::mkLwt:
      return std::make_unique<TfrmModifyLwt>(AParent);
    case TModifyKind::mkPGR:
      return std::make_unique<TfrmModifyPGR>(AParent);
    case TModifyKind::mkNitrogen:
      return std::make_unique<TfrmModifyNitrogen>(AParent);
    case TModifyKind::mkNumbers:
      return std::make_unique<TfrmModifyNumbers>(AParent);
    case TModifyKind::mkSupp:
      return std::make_unique<TfrmModifySupp>(AParent);
    case TModifyKind::mkSell:
      return std::make_unique<TfrmModifySell>(AParent);
  }
  // Reached when AKind matches no case: the caller then gets an empty pointer.
  return nullptr;
}
