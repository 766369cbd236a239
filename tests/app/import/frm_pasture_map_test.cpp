/*
 * Runs the pasture map form against a local HTTPS server, sending one request per click of btnGo
 * and reading the outcome from the memo.
 */
#include "app/import/frm_pasture_map.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "common/app/tovrel_persist.h"
#include "platform/net/http_client.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"
#include "support/qt/widget_grab.h"

namespace {

TEST(PastureMapForm, GoShowsTheReplyOrTheErrorAndStaysOpen) {
  TFarmSetEnv env;
  TLocalHttpsServer server;
  GetPersist().SetAsString("PastureMapURL", "https://" + server.HostAndPort());
  TfrmPastureMap form;
  // TLS would reject the local server's certificate unless the form's own HTTP client is told to
  // trust it.
  form.HTTP().State().TrustedCertificates = server.CertificateFile();
  EXPECT_EQ(form.windowTitle().toStdString(), "Pasture Map");
  EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "Memo1");
  server.Answer({200, "OK", {}, "{\"name\": \"Field Tester\"}"});
  form.btnGo->click();
  EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "{\"name\": \"Field Tester\"}");
  const QImage shot = GrabWidget(form, TfrmPastureMap::kClientWidth, TfrmPastureMap::kClientHeight, "pasture_map");
  EXPECT_EQ(PixelAt(shot, 240, 200), QColor(Qt::white)) << "the memo";
  // With an empty body there is nothing to show but the status line. The form must survive this
  // click, since its memo is read afterwards.
  server.Answer({403, "Forbidden", {}, ""});
  form.btnGo->click();
  EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "HTTP/1.1 403 Forbidden");
  // One record per click, so index 1 below is the refused request.
  EXPECT_EQ(server.Records().size(), 2u);
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(server.Records()[1], "Authorization"),
            "Basic ZmllbGR0ZXN0ZXI5OnBhZGRvY2tncmFzczE=");
}

}  // namespace
