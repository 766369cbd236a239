#pragma once

#include "controls/small/modal_form.h"

class QPushButton;
class TNumPanel;
class TStoreObject;

// The scale dialog: scales the numbers of an enterprise's mobs, or of one mob, by a percentage: their events and
// matings by the model's scale operations and their death totals of each sale source to the factor times the total
// before, rounded halves to even. The factor is the percentage over 100 held in single precision (59 % of 50 deaths
// gives 29). OK records the undo entry and a snapshot first; it is enabled only for a value other than 100 and not
// below 0 (a negative factor would give negative head counts), and a factor of exactly 1 does nothing and leaves the
// dialog open. The object is borrowed.
class TfrmScale : public TModalForm {
public:
  explicit TfrmScale(QWidget* AParent = nullptr);

  TStoreObject* GetSelObject() const { return FSelObject; }
  void SetSelObject(TStoreObject* AObject) { FSelObject = AObject; }

  // The captions by the object (the form's "Scale " and its name; "Adjust numbers by:" for an enterprise) and the
  // focus in the field.
  void FormShow();
  void edtScaleChange();
  void btnOKClick();
  void btnCancelClick();

  TNumPanel* edtScale;  // owned by the form
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  TStoreObject* FSelObject = nullptr;  // not owned
};
