/*
 * Puts the expected response into the Modify dialog and hands it to the nitrogen tool.
 * TakeResponse is the one path for it: it clamps the field and passes the value on when the dialog
 * shows, when the field is validated and at "Go".
 */
#include "app/plantools/frm_modify_nitrogen.h"

#include "analysis/modify/modify_nitrogen.h"
#include "app/plantools/modify_session.h"
#include "controls/fields/num_panel.h"

TfrmModifyNitrogen::TfrmModifyNitrogen(QWidget* AParent)
    : TfrmModify("TfrmModifyNitrogen", TModifyKind::mkNitrogen, AParent) {
  resize(kClientWidth, kClientHeight);
  edtResponse = AddField("Response", "kgDM/kgN", kResponse, kMaxResponse);
  edtResponse->SetOnValidate([this](QWidget&) { edtResponseValidate(); });
}

void TfrmModifyNitrogen::FormShow() {
  edtResponse->SetValue(kResponse);
  // The tool has its response before the base class sets up the dialog.
  TakeResponse();
  TfrmModify::FormShow();
  // The stored place is the tools' shared one: this dialog keeps the width its field needs.
  if (width() < kClientWidth) resize(kClientWidth, height());
}

void TfrmModifyNitrogen::TakeResponse() {
  const float value = ClampField();
  if (auto* tool = dynamic_cast<TModifyNitrogen*>(Session().GetTool())) tool->SetResponse(value);
}

void TfrmModifyNitrogen::edtResponseValidate() {
  TakeResponse();
  // Treated like a click on the list, so the dialog's state follows the new response.
  ListView1Click();
}

void TfrmModifyNitrogen::btnGoClick() {
  TakeResponse();
  TfrmModify::btnGoClick();
}
