/*
 * Asks whether an enterprise dropped onto another is to be merged with it or only moved in the
 * order, and keeps the answer as an action code. Set both enterprises before ShowModal, which
 * settles the matter without a question when their species differ. Otherwise a click handler
 * closes the dialog and ShowModal maps the result back to the action.
 */
#include "frames/navigation/frm_ent_merge.h"

#include <QLabel>
#include <QPushButton>

#include "model/stock/enterprise.h"

TfrmEntMerge::TfrmEntMerge(QWidget* AParent) : TModalForm("TfrmEntMerge", AParent) {
  setWindowTitle("Enterprise Drag & Drop");
  SetToolDialogLook(427, 51);
  lblQuestion = new QLabel("Do you want to merge these enterprises, or rearrange them? ", this);
  lblQuestion->setGeometry(8, 4, 411, 16);
  btnRearrange = new QPushButton("Just rearrange them", this);
  btnMerge = new QPushButton("Merge them (into one enterprise)", this);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(8, 22, 75, 24);
  btnMerge->setGeometry(88, 22, 190, 24);
  btnRearrange->setGeometry(283, 22, 136, 24);
  // Enter takes the choice that leaves both enterprises as they are.
  btnRearrange->setDefault(true);
  // The Tab key goes from Rearrange to Cancel to Merge, which is not the order on screen.
  setTabOrder(btnRearrange, btnCancel);
  setTabOrder(btnCancel, btnMerge);
  connect(btnMerge, &QPushButton::clicked, this, [this] { btnMergeClick(); });
  connect(btnRearrange, &QPushButton::clicked, this, [this] { btnRearrangeClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TModalResult TfrmEntMerge::ShowModal() {
  // With either enterprise missing the species cannot be compared, so the question is still asked,
  // under the general title.
  if (FDragEnt && FDropEnt && FDragEnt->GetSpecies() != FDropEnt->GetSpecies()) {
    FAction = acRearrange;
    return TModalResult::mrNone;
  }
  if (FDragEnt && FDropEnt)
    setWindowTitle(QString::fromStdString(FDragEnt->GetName() + " dragged onto " + FDropEnt->GetName()));
  const TModalResult result = TModalForm::ShowModal();
  // A result other than mrYes and mrNo counts as cancel.
  FAction = result == TModalResult::mrYes ? acMerge : result == TModalResult::mrNo ? acRearrange : acCancel;
  return result;
}

void TfrmEntMerge::btnMergeClick() {
  FAction = acMerge;
  done(static_cast<int>(TModalResult::mrYes));
}

void TfrmEntMerge::btnRearrangeClick() {
  FAction = acRearrange;
  done(static_cast<int>(TModalResult::mrNo));
}

void TfrmEntMerge::btnCancelClick() {
  FAction = acCancel;
  done(static_cast<int>(TModalResult::mrCancel));
}
