/*
 * Lets the user pick one item's print position with four radio buttons. Execute loads the item's
 * position into the buttons, runs the dialog and writes the checked choice back only on OK. Only
 * the item changes, so the caller must repaginate before the new position shows in the frames.
 */
#include "frames/printing/print_item_properties.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

TfrmPrintItemProperties::TfrmPrintItemProperties(printing::TPrintItem& AItem, QWidget* AParent)
    : TModalForm("TfrmPrintItemProperties", AParent), FItem(AItem) {
  setWindowTitle("Print Item Properties");
  setFixedSize(185, 160);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  grpPosition = new QGroupBox("Position", this);
  grpPosition->setGeometry(8, 4, 169, 112);
  const struct {
    QRadioButton** Button;
    const char* Caption;
  } radios[] = {{&edtCompact, "Compact"}, {&edtTogether, "Default"}, {&edtNewColumn, "New Column"},
                {&edtNewPage, "New Page"}};
  int top = 20;
  // The tops run 20, 42, 64 and 86, so the last button ends at 106, inside the 112-pixel group.
  // Sharing that parent makes the buttons exclude one another.
  for (const auto& radio : radios) {
    *radio.Button = new QRadioButton(radio.Caption, grpPosition);
    (*radio.Button)->setGeometry(12, top, 150, 20);
    top += 22;
  }
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(16, 124, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(96, 124, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPrintItemProperties::FormShow() {
  setWindowTitle(QString::fromStdString("Properties for " + FItem.Heading1));
  // Must come before the switch, so that the checked button agrees with the changed position.
  if (FItem.Count() <= 1 && FItem.Position == printing::ppCompact) FItem.Position = printing::ppDefault;
  switch (FItem.Position) {
    case printing::ppCompact: edtCompact->setChecked(true); break;
    case printing::ppDefault: edtTogether->setChecked(true); break;
    case printing::ppNewColumn: edtNewColumn->setChecked(true); break;
    case printing::ppNewPage: edtNewPage->setChecked(true); break;
  }
  // Set again at each showing, or a cancel after an earlier OK in the same dialog would still
  // return true from Execute.
  FCancelled = true;
}

void TfrmPrintItemProperties::btnOKClick() {
  if (edtCompact->isChecked())
    FItem.Position = printing::ppCompact;
  else if (edtNewColumn->isChecked())
    FItem.Position = printing::ppNewColumn;
  else if (edtNewPage->isChecked())
    FItem.Position = printing::ppNewPage;
  else
    FItem.Position = printing::ppDefault;
  FCancelled = false;
}

bool TfrmPrintItemProperties::Execute() {
  FormShow();
  if (ShowModal() == TModalResult::mrOK) btnOKClick();
  return !FCancelled;
}
