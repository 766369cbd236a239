/*
 * Sends a test request each time Go is pressed and shows the resulting text in a memo. The form
 * owns its HTTP client for its whole life, so repeated presses share it.
 */
#include "app/import/frm_pasture_map.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "import/pasture_map_call.h"
#include "platform/net/http_client.h"

namespace {

constexpr int kPastureMapTop = 36;  // pixels

}  // namespace

// The first call fetches the factory and the second runs it to make the client.
TfrmPastureMap::TfrmPastureMap(QWidget* AParent)
    : TModalForm("TfrmPastureMap", AParent), FHTTP(GetHttpClientFactory()()) {
  setWindowTitle(QStringLiteral("Pasture Map"));
  setFixedSize(kClientWidth, kClientHeight);
  new TAlignLayout(this);
  Panel1 = AddAlignedPanel(*this, alTop, kClientWidth, kPastureMapTop);
  btnGo = new QPushButton(QStringLiteral("Go"), Panel1);
  // The button starts at 480 - 83 = 397 and is 75 wide, leaving 8 pixels on the right.
  btnGo->setGeometry(kClientWidth - 83, 6, 75, 25);
  connect(btnGo, &QPushButton::clicked, this, [this] { btnGoClick(); });
  Memo1 = new QPlainTextEdit(this);
  Memo1->setPlainText(QStringLiteral("Memo1"));
  TAlignLayout::SetAlign(*Memo1, alClient);
  static_cast<TAlignLayout*>(layout())->addWidget(Memo1);
}

TfrmPastureMap::~TfrmPastureMap() = default;

// The new text replaces the previous one.
void TfrmPastureMap::btnGoClick() { Memo1->setPlainText(QString::fromStdString(PastureMapGo(*FHTTP))); }
