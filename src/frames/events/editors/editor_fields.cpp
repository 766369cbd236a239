/*
 * Builds the captioned fields of the stock-event editors and carries values between those fields
 * and the model. The Add functions place a field in pixels and leave it to its Qt parent to own.
 * The Show and Store functions treat a blank as a state of its own, apart from the number.
 */
#include "frames/events/editors/editor_fields.h"

#include <QLabel>
#include <QPointer>

#include <vector>

#include "common/series/missing_single.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/rules/sale_rules.h"
#include "model/events/acquire_age.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// The widget is as wide as caption and box together, so a caption of 70 and a box of 70 make 140
// pixels. A caption width of 0 leaves the box alone.
template <typename TField>
TField* AddField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                 const std::string& ACaption) {
  auto* field = new TField(AParent);
  field->setGeometry(ALeft, ATop, ACaptionWidth + AFieldWidth, kEditorFieldHeight);
  field->SetCaption(ACaption);
  field->SetCaptionWidth(ACaptionWidth);
  field->SetFieldWidth(AFieldWidth);
  field->SetReadOnlyColor(kEditorReadOnlyColor);
  return field;
}

}  // namespace

TNumPanel* AddNumField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                       const std::string& ACaption, int ADecimals, const std::string& ASuffix) {
  TNumPanel* field = AddField<TNumPanel>(AParent, ALeft, ATop, ACaptionWidth, AFieldWidth, ACaption);
  field->SetDecimals(ADecimals);
  field->SetSuffix(ASuffix);
  return field;
}

TListPanel* AddListField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                         const std::string& ACaption) {
  TListPanel* field = AddField<TListPanel>(AParent, ALeft, ATop, ACaptionWidth, AFieldWidth, ACaption);
  field->SetStyle(TListPanel::csDropDownList);
  return field;
}

TStringPanel* AddTextField(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, int AFieldWidth,
                           const std::string& ACaption) {
  return AddField<TStringPanel>(AParent, ALeft, ATop, ACaptionWidth, AFieldWidth, ACaption);
}

void AddPriceRow(QWidget* AParent, int ATop, int ACaptionWidth, int AFieldWidth, const std::string& ACaption,
                 int ADecimals, TNumPanel*& AModel, TNumPanel*& AActual) {
  AModel = AddNumField(AParent, 2, ATop, ACaptionWidth, AFieldWidth, ACaption, ADecimals);
  AModel->SetReadOnly(true);
  // The actual field has no caption and starts 2 pixels after the model's: with widths of 70 and
  // 70 it is at 2 + 70 + 70 + 2 = 144.
  AActual = AddNumField(AParent, 2 + ACaptionWidth + AFieldWidth + 2, ATop, 0, AFieldWidth, "", ADecimals);
  AActual->SetAllowMissing(true);
}

void ShowAcquirePrices(const TPriceFields& AFields, const TAcquireAge& AGroup, const TPriceDisplay& ADisplay) {
  const float model[3] = {AGroup.GetModelPricePerKg(), AGroup.GetModelPricePerHead(), AGroup.GetModelPriceTotal()};
  const float actual[3] = {AGroup.GetActualPricePerKg(), AGroup.GetActualPricePerHead(), AGroup.GetActualPriceTotal()};
  const int forms[3] = {pufPricePerKg, pufPricePerHead, pufPriceTotal};
  // The three arrays and the field arrays share one order, per kg, per head, total, so a change to
  // one must be made in all. Bold is set on each pass, which also clears it from the field that
  // had it before.
  for (int i = 0; i < 3; ++i) {
    AFields.Actual[i]->SetBold(ADisplay.BoldField == forms[i]);
    AFields.Model[i]->SetValue(ADisplay.AllZero ? 0 : model[i]);
    ShowMaybeMissing(*AFields.Actual[i], actual[i], ADisplay.ActualMissing);
    AFields.Actual[i]->SetReadOnly(ADisplay.ActualReadOnly);
  }
}

void SetCommentColor(QWidget& AComment, TColour AColor) {
  // Starting from the widget's own palette changes the background role and keeps its other
  // colours.
  QPalette palette = AComment.palette();
  palette.setColor(QPalette::Base, ToQColor(AColor));
  AComment.setPalette(palette);
}

void ValidateFocused(std::initializer_list<TEditPanel*> AFields) {
  // Null entries are skipped, so a caller may list fields it has not created.
  for (TEditPanel* field : AFields)
    if (field && field->Focused()) field->Validate();
}

void SetReadOnlyColors(std::initializer_list<TEditPanel*> AFields, bool AShared) {
  // Null entries are not skipped here, so the list must hold existing fields.
  for (TEditPanel* field : AFields) field->SetReadOnlyColor(AShared ? kEditorReadOnlyColor : clBtnFace);
}

void ShowMaybeMissing(TNumPanel& AField, float AValue, bool AMissing) {
  // Blanks are allowed in both cases, so a field now showing a number can still be emptied later.
  AField.SetAllowMissing(true);
  if (AMissing) {
    AField.SetIsMissing(true);
  } else {
    AField.SetValue(AValue);
  }
}

void StoreMaybeMissing(TMissingSingle& AValue, TNumPanel& AField) {
  // The blank is tested first, so an empty field is not stored as a number.
  if (AField.GetIsMissing()) {
    AValue.SetMissing(true);
  } else {
    AValue.SetValue(AField.GetValue());
  }
}

QLabel* AddGridLabel(QWidget* AParent, int ALeft, int ATop, int AWidth, const std::string& AText) {
  auto* label = new QLabel(QString::fromStdString(AText), AParent);
  label->setWordWrap(true);
  // The label starts 2 pixels above its row and is 4 taller, which keeps it centred on the field:
  // at top 20 it spans 18 to 43 and the field 20 to 41.
  label->setGeometry(ALeft, ATop - 2, AWidth, kEditorFieldHeight + 4);
  return label;
}

TNumPanel* AddGridValue(QWidget* AParent, int ALeft, int ATop, int ADecimals, bool AReadOnly) {
  TNumPanel* field = AddNumField(AParent, ALeft, ATop, 0, kGridValueWidth, "", ADecimals);
  field->SetReadOnly(AReadOnly);
  return field;
}

void DeleteFields(QWidget& AColumn) {
  // The fields carry no meta-object of their own, so they are told apart by their C++ type.
  std::vector<QPointer<QWidget>> fields;
  // The search also reaches fields inside nested panels. Deleting one field may destroy another in
  // the list, and its QPointer then turns null, so the delete below does nothing for it.
  for (QWidget* child : AColumn.findChildren<QWidget*>())
    if (dynamic_cast<TEditPanel*>(child)) fields.emplace_back(child);
  for (const QPointer<QWidget>& field : fields) delete field.data();
}
