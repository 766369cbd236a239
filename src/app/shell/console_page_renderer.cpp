#include "app/shell/console_page_renderer.h"

#include <QApplication>

#include "app/export/reporter/report_cover.h"
#include "app/shell/display_frame_controller.h"
#include "common/persist/store_object.h"
#include "controls/palette/tovrel_palette.h"
#include "export/console/console_error.h"
#include "export/console/page_renderer.h"
#include "frames/printing/print_windows.h"
#include "platform/canvas/qt/program_fonts.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/window/qt/qt_screen.h"
#include "platform/window/screen.h"

namespace {

// QApplication keeps references to its argument count and vector for its whole life.
int GArgc = 3;
char GProgram[] = "tovrel";
char GPlatformSwitch[] = "-platform";
char GOffscreen[] = "offscreen";
char* GArgv[] = {GProgram, GPlatformSwitch, GOffscreen, nullptr};

QtMessageHandler GQtMessages = nullptr;  // the handler before the console's, for the messages it passes on

// The console's error stream carries the program's own messages: Qt's notes about the session it runs in (no
// runtime folder, no display) are dropped; its errors still go where they went before.
void ConsoleQtMessage(QtMsgType AType, const QMessageLogContext& AContext, const QString& AMessage) {
  if ((AType == QtCriticalMsg || AType == QtFatalMsg) && GQtMessages) GQtMessages(AType, AContext, AMessage);
}

bool IsCover4(const std::string& APageName) {
  std::string page = APageName;
  for (char& c : page)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return page == "cover4";
}

// The page "cover4": the off-screen pasture-cover report of the object, its table as comma lines (the two header
// rows, then a row per display month) into the file, replaced whole. The plot has no text.
void WriteCover4(TUndoObject* AObject, int AUnit, const std::string& AFileName) {
  reporter::TReportCover report;
  report.SetSelObject(dynamic_cast<TStoreObject*>(AObject));
  report.SetSelUnit(AUnit);
  report.Refresh();
  // Unbound, the table would have no months to read.
  if (!report.Rules().Bound())
    throw TConsoleError("The pasture-cover report needs a farm or a pastoral block as its operand.");
  std::vector<std::string> lines;
  report.GetTableCSV(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  TAtomicFileWriter::Write(AFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace

struct TConsolePageRenderer::TImpl {
  ~TImpl() {
    if (!Palette) return;
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
    SetScreen(nullptr);
    Palette.reset();
    Printer.reset();
    Screen.reset();
    Application.reset();
    qInstallMessageHandler(GQtMessages);
  }

  void StartQt() {
    if (Palette) return;
    GQtMessages = qInstallMessageHandler(ConsoleQtMessage);
    if (!QApplication::instance()) {
      Application = std::make_unique<QApplication>(GArgc, GArgv);
      BindProgramFonts();
    }
    Screen = std::make_unique<TQtScreen>();
    Printer = std::make_unique<TQtPrinter>();
    Palette = std::make_unique<TTovrelPalette>();
    SetScreen(Screen.get());
    SetPrinter(Printer.get());
    SetGlobalPalette(Palette.get());
  }

  bool Render(TUndoObject* AObject, int AUnit, const std::string& AFileName, const std::string& APageName,
              bool ADataBandOnly, bool AAppend) {
    if (IsCover4(APageName)) {
      StartQt();
      WriteCover4(AObject, AUnit, AFileName);
      return true;
    }
    const TDisplayFrameController controller;
    // The version page needs no frame; any other needs Qt only when a class answers.
    if (controller.FrameByName(AObject, AUnit, APageName)) StartQt();
    return controller.DataDumpPage(AObject, AUnit, AFileName, APageName, ADataBandOnly, AAppend);
  }

  std::unique_ptr<QApplication> Application;
  std::unique_ptr<TQtScreen> Screen;
  std::unique_ptr<TQtPrinter> Printer;
  std::unique_ptr<TTovrelPalette> Palette;
};

TConsolePageRenderer::TConsolePageRenderer() : FImpl(std::make_unique<TImpl>()) {
  SetPageRenderer([impl = FImpl.get()](TUndoObject* AObject, int AUnit, const std::string& AFileName,
                                       const std::string& APageName, bool ADataBandOnly, bool AAppend) {
    return impl->Render(AObject, AUnit, AFileName, APageName, ADataBandOnly, AAppend);
  });
}

TConsolePageRenderer::~TConsolePageRenderer() { SetPageRenderer(nullptr); }

bool TConsolePageRenderer::Started() const { return FImpl->Palette != nullptr; }
