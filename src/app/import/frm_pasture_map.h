#pragma once

#include <memory>

#include "controls/small/modal_form.h"

class QPlainTextEdit;
class QPushButton;
class THttpClient;
class TCustomPanel;

// "Pasture Map": the diagnostic test call of the pasture-mapping service. Go sends the call on the form's own client
// (made by the HTTP client factory, never the cloud connection's, no proxy) and shows the reply body or the error
// text in the memo; every press repeats the whole request. Shown through the dialog runner as "TfrmPastureMap".
class TfrmPastureMap : public TModalForm {
public:
  static constexpr int kClientWidth = 480;   // pixels
  static constexpr int kClientHeight = 320;  // pixels

  explicit TfrmPastureMap(QWidget* AParent = nullptr);
  ~TfrmPastureMap() override;

  THttpClient& HTTP() const { return *FHTTP; }
  void btnGoClick();

  TCustomPanel* Panel1;
  QPushButton* btnGo;
  QPlainTextEdit* Memo1;

private:
  std::unique_ptr<THttpClient> FHTTP;
};
