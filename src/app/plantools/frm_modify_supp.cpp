/*
 * Adds one feed and a largest share of the diet to the common Modify dialog. The share goes
 * through TakePct, which clamps it and hands it to the tool on show, on validation and at "Go";
 * the feed is handed over only at "Go".
 */
#include "app/plantools/frm_modify_supp.h"

#include <QProgressBar>
#include <QPushButton>

#include <mutex>

#include "analysis/modify/modify_supp.h"
#include "app/plantools/modify_session.h"
#include "controls/fields/num_panel.h"
#include "model/core/model_lock.h"
#include "model/feed/feed.h"

TfrmModifySupp::TfrmModifySupp(QWidget* AParent) : TfrmModify("TfrmModifySupp", TModifyKind::mkSupp, AParent) {
  resize(kClientWidth, kClientHeight);
  ProgressBar1->show();
  edtPct = AddField("Max % in Diet", "%", kMaxPct, kMaxPct);
  edtPct->SetOnValidate([this](QWidget&) { edtPctValidate(); });
}

void TfrmModifySupp::FormShow() {
  edtPct->SetValue(kMaxPct);
  TakePct();
  TfrmModify::FormShow();
  // The stored place is the tools' shared one: this dialog keeps the width its field needs.
  if (width() < kClientWidth) resize(kClientWidth, height());
  // Comes after the base class's FormShow, so that the button state and help text set here are the
  // ones that stay.
  btnGo->show();
  btnGo->setEnabled(true);
  SetHelp("Select a feed and maximum diet percentage, then click the Go button.");
}

void TfrmModifySupp::ShowFeedUnit() {
  const auto* item = dynamic_cast<const TModifySuppFeed*>(Selected());
  if (!item || !item->GetFeed()) return;
  std::string unit;
  {
    // A row chosen to watch during the search: the feed is read under the model lock.
    TModelLock* lock = ModelLock();
    // Without a model lock this is an empty unique_lock that holds nothing. The unit is copied
    // inside the block, so the caption is set after the release.
    const std::unique_lock<TModelLock> held = lock ? std::unique_lock(*lock) : std::unique_lock<TModelLock>();
    unit = item->GetFeed()->GetUnitName();
  }
  SetLeftCaption(unit + " / month");
}

void TfrmModifySupp::ListView1Click() {
  TfrmModify::ListView1Click();
  ShowFeedUnit();
}

void TfrmModifySupp::TakePct() {
  const float value = ClampField();
  if (auto* tool = dynamic_cast<TModifySupp*>(Session().GetTool())) tool->SetMaxPct(value);
}

void TfrmModifySupp::edtPctValidate() {
  TakePct();
  ListView1Click();
}

void TfrmModifySupp::btnGoClick() {
  ShowFeedUnit();
  auto* tool = dynamic_cast<TModifySupp*>(Session().GetTool());
  const auto* item = dynamic_cast<const TModifySuppFeed*>(Selected());
  // With no feed row selected the tool gets null rather than keeping an earlier feed.
  if (tool) tool->SetFeed(item ? item->GetFeed() : nullptr);
  TakePct();
  TfrmModify::btnGoClick();
}
