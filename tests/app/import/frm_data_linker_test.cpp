/*
 * Drives the data linker form against an HTTPS server on the same machine and reads the results
 * back from its widgets. The canned reply travels from FServer through FConnect into the form,
 * which fills the schema list, then the provider list for a chosen schema, then the detail memo
 * for a chosen provider. Each stage needs the one before it, so the steps inside a test can't be
 * reordered. Failures go to FDialog, whose record the tests check.
 */
#include "app/import/frm_data_linker.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "cloud/cloud_connect.h"
#include "controls/menu_panel/menu_panel.h"
#include "import/datalinker/dl_data.h"
#include "support/cloud_wire.h"
#include "support/fake_import_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"
#include "support/qt/widget_grab.h"

namespace {

// The Message value is itself JSON held as a string, hence the escaped quotes, so the form has to
// parse twice. Schema S1 appears under both providers and S2 under the first alone: three mentions
// that must come out as two schema rows.
const char* const kLinkerReply =
    R"({"StatusCode":"200","Message":"[{\"Name\":\"Agri Maps\",\"Address\":\"1 Main St\",\"Phone\":\"07 123\",)"
    R"(\"Applications\":[{\"OAuthInfo\":{\"WellKnownUrl\":\"https://a/.well-known\",\"AuthorizationEndpoint\":\"https://a/auth\",)"
    R"(\"TokenEndpoint\":\"https://a/token\",\"UserInfoEndpoint\":\"https://a/user\",\"EndSessionEndpoint\":\"https://a/end\",)"
    R"(\"RevocationEndpoint\":\"https://a/revoke\"},\"Endpoints\":[{\"Schema\":{\"public_id\":\"S1\",\"name\":\"Covers\",)"
    R"(\"description\":\"Pasture covers\",\"version\":\"2\"},\"Endpoint\":{\"ServiceUri\":\"https://a/covers\",)"
    R"(\"Description\":\"Cover feed\",\"Name\":\"covers\",\"Method\":\"GET\"}},{\"Schema\":{\"public_id\":\"S2\",)"
    R"(\"name\":\"Paddocks\"}}]}]},{\"Name\":\"Field Co\",\"Applications\":[{\"Endpoints\":[{\"Schema\":{\"public_id\":\"S1\",)"
    R"(\"name\":\"Covers\"}}]}]}]"})";

// Row 0 is the panel's header, so data rows start at index 1 in the results and in the tests'
// calls to Items.
std::vector<std::string> LinkerRows(const TMenuPanel& APanel) {
  std::vector<std::string> rows;
  for (int i = 0; i < APanel.Count(); ++i) rows.push_back(APanel.Items(i)->GetCaption());
  return rows;
}

class DataLinkerFormTest : public ::testing::Test {
protected:
  // FConnect and FServer are both built by the time this body runs, so the connection can be
  // pointed at the server before a test makes its form.
  DataLinkerFormTest() { ConnectToLocalServer(FConnect, FServer); }

  TFarmSetEnv FEnv;
  TLocalHttpsServer FServer;
  TFakeImportErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
};

TEST_F(DataLinkerFormTest, LoadListsTheSchemasThenTheProvidersThenTheDetails) {
  TfrmDataLinker form(FConnect);
  EXPECT_EQ(form.windowTitle().toStdString(), "Import from Vuru Vevivi");
  EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "Memo1");
  FServer.Answer({200, "OK", {}, kLinkerReply});
  form.btnLoadClick();
  EXPECT_EQ(form.Memo1->toPlainText().toStdString(), kLinkerReply);
  EXPECT_EQ(LinkerRows(*form.mplSchemas), (std::vector<std::string>{"Schemas", "Covers", "Paddocks"}));
  EXPECT_EQ(form.mplSchemas->Items(0)->GetStyle(), isHeader);
  const QImage loaded = GrabWidget(form, TfrmDataLinker::kClientWidth, TfrmDataLinker::kClientHeight,
                                   "data_linker_loaded");
  EXPECT_EQ(PixelAt(loaded, 262 + 90, 5), QColor(0x00, 0x80, 0x80)) << "the teal header";

  // Marking the row and calling the handler are separate steps here: the test calls
  // mplSchemasSelect itself.
  form.mplSchemas->Items(1)->SetSelected(true);
  form.mplSchemasSelect(form.mplSchemas->Items(1));
  EXPECT_EQ(LinkerRows(*form.mplProviders), (std::vector<std::string>{"Covers", "Agri Maps", "Field Co"}));
  form.mplProviders->Items(1)->SetSelected(true);
  form.mplProvidersSelect(form.mplProviders->Items(1));
  const QStringList lines = form.Memo2->toPlainText().split('\n');
  const std::vector<std::string> kLines = {
      "Phone: 07 123", "Address: 1 Main St", "WellKnownURL: https://a/.well-known",
      "Authorization EP: https://a/auth", "Token EP: https://a/token", "UserInfo EP: https://a/user",
      "EndSession EP: https://a/end", "Revocation EP: https://a/revoke", "Schema ID: S1",
      "Schema Descr.: ", "Schema Version: ", "EP ServiceURI: ", "EP Descr.: ", "EP Name: ", "EP Method: "};
  // Has to be an ASSERT: the loop below indexes 15 lines and would run past the end of a shorter
  // list.
  ASSERT_EQ(lines.size(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(lines[i].toStdString(), kLines[static_cast<std::size_t>(i)]) << i;
  const QImage chosen = GrabWidget(form, TfrmDataLinker::kClientWidth, TfrmDataLinker::kClientHeight,
                                   "data_linker_provider");
  EXPECT_EQ(PixelAt(chosen, 262 + 180 + 90, 5), QColor(0x00, 0x80, 0x80)) << "the schema's header";
  // A null item means no schema is chosen. The provider list loses its header too, so the count is
  // 0 and not 1.
  form.mplSchemasSelect(nullptr);
  EXPECT_EQ(form.mplProviders->Count(), 0);
  EXPECT_TRUE(form.Memo2->toPlainText().isEmpty());
  EXPECT_TRUE(FDialog.Shown.empty());
}

TEST_F(DataLinkerFormTest, AFailedLoadShowsTheErrorDialogAndTheHeaderAlone) {
  TfrmDataLinker form(FConnect);
  // HTTP itself succeeds with 200; the failure is the StatusCode inside the body, which the form
  // must check separately.
  FServer.Answer({200, "OK", {}, R"({"StatusCode":"3","Message":"[]"})"});
  form.btnLoadClick();
  ASSERT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_EQ(FDialog.Shown[0].Error, "Error 3 User not authorised ");
  EXPECT_EQ(LinkerRows(*form.mplSchemas), std::vector<std::string>{"Schemas"});
}

}  // namespace
