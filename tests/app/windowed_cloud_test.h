#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/online/cloud_layer.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_windows.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

// The windowed program's cloud side as the windowed start makes it: the global set, the local HTTPS server, the
// main window and the cloud layer over them, with the palette, printer and registries the window needs, and every
// dialog through the fake runner. The test sets up the connection (host, certificate, log) in its own constructor.
class TWindowedCloudTest : public ::testing::Test {
protected:
  TWindowedCloudTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    SetPanelRegistry(&FPanels);
    SetFormRegistry(&FForms);
  }
  ~TWindowedCloudTest() override {
    CloseWindow();
    SetFormRegistry(nullptr);
    SetPanelRegistry(nullptr);
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  // The layer and window gone, the farms closed: a test whose own fakes the window may still use calls it first.
  void CloseWindow() {
    FLayer.reset();
    FWindow.reset();
    Connect().SetLog(nullptr);
    FreePrintWindows();
    FEnv.Set().CloseAll();
  }
  TCloudData& Data() { return *FEnv.Set().GetCloud(); }
  TCloudConnect& Connect() { return *Data().GetConnect(); }
  // The window shown (its first showing starts the session).
  TfrmTovrelSBMain& Show() {
    FWindow = std::make_unique<TfrmTovrelSBMain>();
    FWindow->resize(1000, 800);
    FLayer = std::make_unique<TCloudLayer>(FEnv.Set(), FWindow.get());
    FWindow->show();
    QCoreApplication::processEvents();
    return *FWindow;
  }
  // Shown, then its start-up timer's one firing.
  TfrmTovrelSBMain& Start() {
    Show();
    FEnv.Timers().AdvanceAll(100);
    return *FWindow;
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TPanelRegistry FPanels;
  TFormRegistry FForms;
  TFakeScreen FScreen{1920, 1080};
  TFakeCloudErrorDialog FErrors;
  TFakeDialogRunner FRunner;
  TLocalHttpsServer FServer;
  std::vector<std::string> FLog;
  std::unique_ptr<TfrmTovrelSBMain> FWindow;
  std::unique_ptr<TCloudLayer> FLayer;
};
