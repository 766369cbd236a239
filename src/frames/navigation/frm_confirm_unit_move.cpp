/*
 * Asks the user to confirm moving one object into a farmlet, in a frameless modal window whose
 * width follows the length of the question. FormShow builds the text and the layout from the two
 * borrowed objects; the constructor runs it once and ShowModal runs it again, so set the objects
 * before ShowModal. Buttons and keys end in the same two click handlers, which close the dialog
 * with a result code that ShowModal turns into the OK flag.
 */
#include "frames/navigation/frm_confirm_unit_move.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "common/persist/store_object.h"
#include "controls/buttons/panel_button.h"
#include "model/core/farmlet.h"
#include "platform/canvas/font.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kButtonWidth = 80;   // pixels
constexpr int kButtonHeight = 28;  // pixels
constexpr int kMinWidth = 220;     // pixels
constexpr int kHeight = 72;        // pixels

}  // namespace

TfrmConfirmUnitMove::TfrmConfirmUnitMove(QWidget* AParent) : TModalForm("TfrmConfirmUnitMove", AParent) {
  setWindowTitle("Change Farmlet");
  setWindowFlag(Qt::FramelessWindowHint);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  QPalette face = palette();
  face.setColor(QPalette::Window, ToQColor(kFaceColour));
  setPalette(face);
  setAutoFillBackground(true);
  lblMove = new QLabel(this);
  lblMove->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  btnOK = new TPanelButton(this);
  btnOK->SetCaption("OK");
  // The button paints its caption with its own font, not the widget's.
  btnOK->SetFont(TFont{"Tahoma", 8, true});
  btnOK->SetExtraShadow(true);
  btnOK->resize(kButtonWidth, kButtonHeight);
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel = new TPanelButton(this);
  btnCancel->SetCaption("Cancel");
  btnCancel->SetExtraShadow(true);
  btnCancel->resize(kButtonWidth, kButtonHeight);
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  // Neither object is set yet, so this lays out a question with empty names; ShowModal replaces
  // it.
  FormShow();
}

void TfrmConfirmUnitMove::FormShow() {
  // A missing object gives an empty name instead of a null dereference.
  const std::string object = FDragObj ? FDragObj->GetName() : std::string();
  const std::string farmlet = FDropObj ? FDropObj->GetName() : std::string();
  lblMove->setText(QString::fromStdString("Move " + object + " into " + farmlet + "?"));
  const int labelWidth = lblMove->fontMetrics().horizontalAdvance(lblMove->text());
  // A label 150 pixels wide would give 170 and is raised to 220, while one of 300 gives 320.
  const int width = std::max(labelWidth + 20, kMinWidth);
  setFixedSize(width, kHeight);
  lblMove->setGeometry(0, 8, width, lblMove->fontMetrics().height());
  // At the least width of 220 the half is 110: OK covers 25 to 105 and Cancel starts at 115, a gap
  // of 10 pixels.
  const int half = width / 2;
  btnOK->move(half - 85, 32);
  btnCancel->move(half + 5, 32);
}

TModalResult TfrmConfirmUnitMove::ShowModal() {
  FormShow();
  const TModalResult result = TModalForm::ShowModal();
  // Derived again from the result, so that a dialog closed without either click handler does not
  // keep the flag of an earlier run.
  FOK = result == TModalResult::mrOK;
  return result;
}

void TfrmConfirmUnitMove::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmConfirmUnitMove::btnCancelClick() {
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}

void TfrmConfirmUnitMove::FormKeyDown(int AKey) {
  if (AKey == Qt::Key_Return || AKey == Qt::Key_Enter) btnOKClick();
  if (AKey == Qt::Key_Escape) btnCancelClick();
}

void TfrmConfirmUnitMove::keyPressEvent(QKeyEvent* AEvent) { FormKeyDown(AEvent->key()); }

void TfrmConfirmUnitMove::paintEvent(QPaintEvent* AEvent) {
  TModalForm::paintEvent(AEvent);
  QPainter painter(this);
  painter.setPen(Qt::black);
  // A one pixel pen draws a rectangle one pixel wider and higher than its size, so the 1 taken off
  // keeps the right and bottom edges inside the window.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}
