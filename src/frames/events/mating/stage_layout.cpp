/*
 * Builds and places the labels and number fields of the mating stage frames from the header's
 * column positions. AddStageValueRow creates a row of three fields in the full form and hands them
 * back through its reference parameters; PlaceStageValueRow later resizes and moves fields of such
 * a row, so the row has to exist first. The last two functions read an entry back, with -1
 * standing for a blank.
 */
#include "frames/events/mating/stage_layout.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

#include "common/number_format.h"
#include "controls/fields/num_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

QLabel* AddStageLabel(QWidget* AParent, const char* AText, int ALeft, int ATop, int AWidth, int AHeight) {
  auto* label = new QLabel(QString::fromUtf8(AText), AParent);
  QFont font = label->font();
  font.setFamily(QStringLiteral("Arial"));
  font.setPixelSize(11);
  label->setFont(font);
  label->setGeometry(ALeft, ATop, AWidth, AHeight);
  return label;
}

QLabel* AddStageBar(QWidget* AParent, int ATop, int AHeight) {
  auto* bar = new QLabel(AParent);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, ToQColor(clGray));
  bar->setPalette(palette);
  // With the override column at 274 the bar covers pixels 270 to 272, directly behind the model
  // field, and leaves one pixel free.
  bar->setGeometry(kStageOverrideLeft - kStageBarWidth - 1, ATop, kStageBarWidth, AHeight);
  return bar;
}

void AddStageValueRow(QWidget* AParent, int ATop, const std::string& ACaption, int ADecimals, const std::string& ASuffix,
                      TNumPanel*& AModel, TNumPanel*& AUser, TNumPanel*& AActual, int ACaptionLead) {
  // The lead is taken off the left edge and added to the caption, so the field behind it still
  // starts at 220.
  AModel = AddNumField(AParent, kStageValueLeft - ACaptionLead, ATop, kStageValueCaptionWidth + ACaptionLead,
                       kStageValueWidth, ACaption, ADecimals, ASuffix);
  AModel->SetReadOnly(true);
  AUser = AddNumField(AParent, kStageOverrideLeft, ATop, 0, kStageValueWidth, "", ADecimals, ASuffix);
  AUser->SetAllowMissing(true);
  AActual = AddNumField(AParent, kStageActualLeft, ATop, 0, kStageActualWidth, "", ADecimals, ASuffix);
  AActual->SetAllowMissing(true);
  AActual->SetReadOnly(true);
}

void PlaceStageValueRow(TNumPanel& AModel, TNumPanel& AActual, bool ASimpleMode) {
  const int width = ASimpleMode ? kStageSimpleValueWidth : kStageValueWidth;
  // The caption width is read from the field because it may include a lead; a plain 58 gives 58 +
  // 46 = 104 in the simple form.
  AModel.resize(AModel.GetCaptionWidth() + width, AModel.height());
  AModel.SetFieldWidth(width);
  AActual.setGeometry(ASimpleMode ? kStageSimpleActualLeft : kStageActualLeft, AActual.y(), kStageActualWidth,
                      AActual.height());
  AActual.SetFieldWidth(kStageActualWidth);
}

float StageValueOrNone(TNumPanel& AField) { return AField.GetIsMissing() ? -1 : AField.GetValue(); }

int32_t StageWholeOrNone(TNumPanel& AField) {
  return AField.GetIsMissing() ? -1 : RoundToInt32(static_cast<double>(AField.GetValue()));
}
