/*
 * Builds a one-field question dialog and wraps it in a call that returns the answer. InputQuery
 * creates the box on the stack, runs it modally and reads the field afterwards, while the box
 * still exists.
 */
#include "controls/small/input_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kInputBoxWidth = 320;  // pixels

}  // namespace

TInputBox::TInputBox(const std::string& ACaption, const std::string& APrompt, const std::string& AValue,
                     QWidget* AParent)
    : TModalForm("TInputBox", AParent) {
  setWindowTitle(QString::fromStdString(ACaption));
  auto* layout = new QVBoxLayout(this);
  lblPrompt = new QLabel(QString::fromStdString(APrompt), this);
  edtValue = new QLineEdit(QString::fromStdString(AValue), this);
  // With the default selected, the first typed character replaces it.
  edtValue->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The button box only emits signals; these two connections are what end the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(lblPrompt);
  layout->addWidget(edtValue);
  layout->addWidget(buttons);
  // Comes after the widgets are in the layout, since the height is taken from their size hint.
  resize(kInputBoxWidth, sizeHint().height());
}

std::string TInputBox::Value() const { return edtValue->text().toStdString(); }

bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& AValue, QWidget* AParent) {
  TInputBox box(ACaption, APrompt, AValue, AParent);
  if (box.ShowModal() != TModalResult::mrOK) return false;
  AValue = box.Value();
  return true;
}
