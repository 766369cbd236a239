#include "app/windowed_start.h"

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/crash_report.h"
#include "app/frm_tovrel_sb_main.h"
#include "app/online/cloud_layer.h"
#include "app/import/farmiq/qt_farmiq_dialogs.h"
#include "app/import/qt_import_error_dialog.h"
#include "app/online/qt_cloud_error_dialog.h"
#include "cloud/cloud_error_dialog.h"
#include "app/program_globals.h"
#include "app/start_up.h"
#include "model/core/farm_data.h"
#include "common/app/start_folders.h"
#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "common/text/date_time_format.h"
#include "controls/palette/tovrel_palette.h"
#include "export/console/tovrel_console.h"
#include "frames/hosting/form_registry.h"
#include "frames/pages/frm_mate_num_warning.h"
#include "frames/hosting/panel_registry.h"
#include "frames/covers/cover_dialog_hooks.h"
#include "frames/covers/cover_dialogs.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_windows.h"
#include "frames/properties/frm_block_area.h"
#include "import/covers/meter_reading.h"
#include "platform/canvas/qt/program_fonts.h"
#include "platform/clipboard/qt/qt_clipboard.h"
#include "platform/process/qt/qt_process_starter.h"
#include "platform/shell/qt/qt_shell_opener.h"
#include "platform/cursor/qt/qt_busy_cursor.h"
#include "platform/dialog/qt/qt_color_dialog.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/error_display/console_error_display.h"
#include "platform/error_display/qt/qt_error_display.h"
#include "platform/input/qt/qt_held_keys.h"
#include "platform/instance/qt/qt_single_instance.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/prompt/console_message_prompt.h"
#include "platform/progress/qt/qt_progress_display.h"
#include "platform/prompt/qt/qt_message_prompt.h"
#include "common/app/tovrel_persist.h"
#include "platform/timer/qt/qt_timer_factory.h"
#include "platform/window/qt/qt_screen.h"

namespace {

bool Set(const char* AName) {
  const char* value = std::getenv(AName);
  return value && *value;
}

// The write end of the pipe the signal handler wakes the event loop through.
int GSignalWrite = -1;

extern "C" void OnCloseSignal(int) {
  const char byte = 1;
  // Nothing else is safe in a signal handler; a full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t written = ::write(GSignalWrite, &byte, 1);
}

// SIGTERM and SIGINT close the window from the event loop, as its close button does, so the palette and the
// window's place are stored when a session ends or a test stops the program. Nobody may be there to answer a dialog
// then: from the signal on, an error or a message the closing reports (a backup or a setting that cannot be written)
// goes to standard error, and a question takes its default (Cancel where offered), so the program ends.
class TCloseOnSignal {
public:
  explicit TCloseOnSignal(QWidget& AWindow) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FPipe) != 0) return;
    ::fcntl(FPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(FPipe[1], F_SETFL, O_NONBLOCK);
    GSignalWrite = FPipe[1];
    FNotifier = std::make_unique<QSocketNotifier>(FPipe[0], QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, &AWindow, [this, &AWindow] {
      char buffer[16];
      while (::read(FPipe[0], buffer, sizeof buffer) > 0) {
      }
      if (!FUnattended) {
        FUnattended = true;
        FOldErrors = &GetErrorDisplay();
        FOldPrompt = &GetMessagePrompt();
        SetErrorDisplay(&FErrors);
        SetMessagePrompt(&FPrompt);
      }
      AWindow.close();
    });
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &FOldTerm);
    sigaction(SIGINT, &action, &FOldInt);
  }
  ~TCloseOnSignal() {
    if (FUnattended) {
      SetErrorDisplay(FOldErrors);
      SetMessagePrompt(FOldPrompt);
    }
    if (!FNotifier) return;
    sigaction(SIGTERM, &FOldTerm, nullptr);
    sigaction(SIGINT, &FOldInt, nullptr);
    FNotifier.reset();
    GSignalWrite = -1;
    ::close(FPipe[0]);
    ::close(FPipe[1]);
  }
  TCloseOnSignal(const TCloseOnSignal&) = delete;
  TCloseOnSignal& operator=(const TCloseOnSignal&) = delete;

private:
  int FPipe[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> FNotifier;
  bool FUnattended = false;  // a signal came: the closing asks and shows nothing
  TConsoleErrorDisplay FErrors;
  std::istringstream FNoAnswers;
  TConsoleMessagePrompt FPrompt{FNoAnswers, std::cerr};
  TErrorDisplay* FOldErrors = nullptr;
  TMessagePrompt* FOldPrompt = nullptr;
  struct sigaction FOldTerm {};
  struct sigaction FOldInt {};
};

// The program's application object: an exception that escapes an event handler is reported (a crash report in the
// local application folder, the application log and the error display) and the event loop goes on.
class TTovrelApplication : public QApplication {
public:
  TTovrelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* AReceiver, QEvent* AEvent) override {
    try {
      return QApplication::notify(AReceiver, AEvent);
    } catch (const std::exception& e) {
      ReportUnexpectedError(e);
    } catch (...) {
      ReportUnexpectedError("An unknown error occurred.");
    }
    return false;
  }
};

}  // namespace

bool DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }

struct TWindowedProgram::TImpl {
  explicit TImpl(TScreen* AScreen) : Screen(AScreen ? AScreen : &QtScreen) {
    SetBusyCursor(&BusyCursor);
    SetProgressDisplay(&ProgressDisplay);
    SetErrorDisplay(&ErrorDisplay);
    SetClipboard(&Clipboard);
    SetShellOpener(&ShellOpener);
    SetProcessStarter(&ProcessStarter);
    SetFileDialogs(&FileDialogs);
    SetColorDialog(&ColorDialog);
    SetScreen(Screen);
    SetGlobalPalette(&Palette);
    // The print queue lays its pages out for the system's default printer; it exists before any window.
    SetPrinter(&Printer);
    printing::GetPrintInfo();
    // The floating view windows and the shelf live as long as the main window.
    SetFormRegistry(&FormRegistry);
    SetPanelRegistry(&PanelRegistry);
    // Every action that changes pastoral block areas shows this window when they stop matching the cloud's farm area.
    SetBlockAreaDialog(&BlockAreaDialog);
    // The system colours the model draws with, from the fixed table (never from the desktop theme).
    SetGrayTextColor(static_cast<int32_t>(ColorToRGB(clGrayText)));
    SetInactiveCaptionColor(static_cast<int32_t>(ColorToRGB(clInactiveCaption)));
    // The paddock cover table opens the cover imports, the slope and intercept and the recording list.
    SetCoverDialogHooks({ImportCoverCSV, ImportCoverCDax, CoverCDaxImportShown, EditCoverConversion,
                         PrintCoverRecordingList});
    // The window's controls use everything installed above.
    MainWindow = std::make_unique<TfrmTovrelSBMain>();
    MainWindow->SetHeldKeys(&HeldKeys);
    // A failed cloud request shows the cloud error dialog; its Exit ends the program as the main window does.
    SetCloudErrorDialog(&CloudErrorDialog);
    // The FarmIQ import asks its questions and reports a failed request in the window.
    SetFarmIQDialogs(&FarmIQDialogs);
    SetImportErrorDialog(&ImportErrorDialog);
    SetCloudTerminateRequest([this] { MainWindow->EndProgram(); });
    // The cloud layer over the set of open farms: the session's start, the manifest, the survey's connection, the
    // growth library's link and the synchronisation's progress over the main window.
    CloudLayer = std::make_unique<TCloudLayer>(GetFarmData(), MainWindow.get());
  }
  ~TImpl() {
    CloudLayer.reset();
    SetCoverDialogHooks({});
    SetCloudTerminateRequest(nullptr);
    SetImportErrorDialog(nullptr);
    SetFarmIQDialogs(nullptr);
    SetCloudErrorDialog(nullptr);
    MainWindow.reset();
    // A pasture meter reading left behind by a cancelled import ends before the application object goes.
    TMeterReading::JoinAll();
    FreePrintWindows();
    SetBlockAreaDialog(nullptr);
    SetPanelRegistry(nullptr);
    SetFormRegistry(nullptr);
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
    SetScreen(nullptr);
    SetColorDialog(nullptr);
    SetFileDialogs(nullptr);
    SetProcessStarter(nullptr);
    SetShellOpener(nullptr);
    SetClipboard(nullptr);
    SetErrorDisplay(nullptr);
    SetProgressDisplay(nullptr);
    SetBusyCursor(nullptr);
  }

  TQtScreen QtScreen;
  TScreen* Screen;
  TQtBusyCursor BusyCursor;
  TQtProgressDisplay ProgressDisplay;
  TQtErrorDisplay ErrorDisplay;
  TQtClipboard Clipboard;
  TQtShellOpener ShellOpener;
  TQtProcessStarter ProcessStarter;
  TQtFileDialogs FileDialogs;
  TQtColorDialog ColorDialog;
  TTovrelPalette Palette;
  TQtPrinter Printer;
  TFormRegistry FormRegistry;
  TPanelRegistry PanelRegistry;
  TQtHeldKeys HeldKeys;
  TBlockAreaWindow BlockAreaDialog;
  TQtCloudErrorDialog CloudErrorDialog;
  TQtFarmIQDialogs FarmIQDialogs;
  TQtImportErrorDialog ImportErrorDialog;
  std::unique_ptr<TfrmTovrelSBMain> MainWindow;
  std::unique_ptr<TCloudLayer> CloudLayer;
};

TWindowedProgram::TWindowedProgram(TScreen* AScreen) : FImpl(std::make_unique<TImpl>(AScreen)) {}

TWindowedProgram::~TWindowedProgram() = default;

TfrmTovrelSBMain& TWindowedProgram::MainWindow() { return *FImpl->MainWindow; }

void TWindowedProgram::SetCommandLine(const std::vector<std::string>& AArgs) {
  FImpl->MainWindow->SetCommandLine(AArgs);
}

int TWindowedProgram::Run(TSingleInstance* AInstance) {
  TfrmTovrelSBMain& window = *FImpl->MainWindow;
  TCloseOnSignal closeOnSignal(window);
  window.SetOnClosed([] { QCoreApplication::exit(0); });
  window.SetStartUpWindows(true);
  window.show();
  if (AInstance) AInstance->Claim();
  const int code = QApplication::exec();
  // Closing the last window also asked the application to quit through its event queue; left there, that request
  // would end the next event loop this process runs (a dialog's) before its first event.
  QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
  window.SetOnClosed(nullptr);
  if (AInstance) AInstance->Release();
  return code;
}

int RunWindowed(int& argc, char** argv) {
  if (!DisplayAvailable()) {
    std::cerr << kNoDisplayLine << '\n';
    return ceNotAvailable;
  }
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  InstallTerminateReport();
  TTovrelApplication application(argc, argv);
  application.setApplicationName("Tovrel Quenlar");
  // Every short date shows four-digit years.
  SetShortDateFormat(QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
  BindProgramFonts();
  TQtTimerFactory timers;
  TQtMessagePrompt prompt;
  prompt.SetMateNumHandler(AskMateNumberByDialog);
  TProgramGlobals globals(timers, prompt);
  // A setting that cannot be written says so in its own words when it is written.
  CreateStartFolders(GetProductInfo());
  // A second copy may only look at farms, once the user agrees; the name is held while the window runs.
  TQtSingleInstance instance;
  if (!PassSingleInstanceTest(instance, args, prompt)) return 0;
  // The embedded cloud service signs the local account in before the start-up looks for a stored sign-in.
  const std::string signIn = globals.GetEmbeddedCloud().ProvideSignIn(GetPersist().GetAsInt("TargetDB"));
  if (!signIn.empty()) prompt.Show(signIn, TPromptKind::Error, {TPromptButton::OK});
  TWindowedProgram program;
  program.SetCommandLine(args);
  return program.Run(&instance);
}
