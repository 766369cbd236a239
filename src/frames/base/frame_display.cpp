/*
 * Builds the page that display views share: header, warning panel, tool bars, margin and back
 * panel, plus the menus for printing, exporting and copying. Setters store the object, month,
 * sub-code or lock; Refresh then brings colours, text scale, warnings, field tips and title in
 * line with them. The menu handlers lead to virtual operations, several of which throw here until
 * a derived view overrides them. State shared between the steps is the frame's own palette copy,
 * the last text size applied, and the process-wide print information whose Ready flag holds back
 * repeated queueing.
 */
#include "frames/base/frame_display.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/store_object.h"
#include "common/text/date_time_format.h"
#include "common/text/text_utils.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/edit_panel.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/base/display_images.h"
#include "frames/base/print_drawing.h"
#include "frames/plot/hist_panel.h"
#include "frames/plot/hist_plot.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "frames/title/edit_title.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/periods/calendar_source.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/clock/clock.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/console/output_error.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/prompt/message_prompt.h"


namespace {

constexpr TColour kDisplayReadOnlyYellow = 0xE0FFFF;  // red 255, green 255, blue 224
constexpr TColour kDisplayWhite = 0xFFFFFF;
constexpr TColour kDisplayBlack = 0x000000;
constexpr int kDisplayPrintTextSize = 7;
constexpr int kDisplayToolBar1Height = 30;
constexpr int kDisplayToolBar2Height = 24;
constexpr int kDisplayToolBarMarginHeight = 7;
constexpr int kDisplayExpandSize = 17;
constexpr int kDisplayExpandTop = 2;
constexpr int kDisplayExpandTopMiniature = -1;

void SetDisplayWidgetColour(QWidget& AWidget, TColour AColour) {
  // Without this flag Qt does not paint a child widget's own background, and the palette colour
  // set below would not show.
  AWidget.setAutoFillBackground(true);
  QPalette palette = AWidget.palette();
  palette.setColor(QPalette::Window, ToQColor(AColour));
  AWidget.setPalette(palette);
}

// A QFont is sized either in points or in pixels, and the unused measure reads as -1. A step in
// points is therefore converted for pixel fonts at 96 pixels and 72 points to the inch: a step of
// 3 points becomes 4 pixels.
QFont DisplayGrownFont(QFont AFont, int ADelta) {
  // A font smaller than the step stays at one point rather than going to nothing (Qt refuses a size of 0 or less).
  if (AFont.pointSizeF() > 0)
    AFont.setPointSizeF(std::max(1.0, AFont.pointSizeF() + ADelta));
  else if (AFont.pixelSize() > 0)
    AFont.setPixelSize(std::max(1, AFont.pixelSize() + RoundToInt32(ADelta * 96.0 / 72.0)));
  return AFont;
}

TFont DisplayGrownFont(TFont AFont, int ADelta) {
  AFont.Size += ADelta;
  return AFont;
}

// The farm above the selected object and its farmlet of the unit; null when there is none.
TFarm* DisplayFarmOf(TUndoObject* AObject) { return dynamic_cast<TFarm*>(TFarmObject::FindFarm(AObject)); }

// Adds one item to a menu, which owns the action. A null image list or a glyph of -1 gives an item
// without a picture.
QAction* AddDisplayMenuItem(QMenu& AMenu, const char* ACaption, const TBitmapImageList* AImages, int AGlyph,
                 std::function<void()> AHandler) {
  QAction* action = AMenu.addAction(QString::fromUtf8(ACaption));
  if (AImages && AGlyph >= 0) {
    QImage glyph = ToQImage(AImages->GetBitmap(AGlyph));
    // The list's pictures mark transparency by colour, and RGB32 has no alpha to clear. After the
    // conversion, each pixel that equals the bottom-left one becomes fully transparent.
    glyph = glyph.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (glyph.pixel(x, y) == key) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    action->setIcon(QIcon(QPixmap::fromImage(glyph)));
  }
  QObject::connect(action, &QAction::triggered, std::move(AHandler));
  return action;
}

}  // namespace

// The palette and title come first, then the bars, then the menus whose items call back into this
// frame. ArrangeBars closes the constructor because it needs all the bars to exist.
TFrameDisplay::TFrameDisplay(QWidget* AOwner)
    : TViewFrame(AOwner),
      ImageListExpand(MakeExpandImages()),
      ImageListPrint11(MakePrintMenuImages()),
      FTitle(std::make_unique<TFrameTitle>()) {
  // The frame works on a copy, so that RefreshColor can tint it for a farmlet without changing the
  // colours of other frames. Without a global palette it starts with its own defaults.
  if (const TTovrelPalette* global = FindGlobalPalette()) {
    FPalette.Assign(*global);
    FLastTheme = global->Theme();
  }
  FTitle->OnChange = [this](TFrameTitle&) { TitleChange(); };
  {
    QFont font("Arial");
    // The size is in pixels, so a label or check box that inherits this font is scaled by the
    // pixel branch of DisplayGrownFont.
    font.setPixelSize(12);
    setFont(font);
  }
  pnlHeader->SetFont(TFont{.Name = "Arial", .Size = 10, .Bold = true, .Color = clInactiveCaptionText});
  SetShowPopout(false);

  imgExpand = new QLabel(pnlHeader);
  imgExpand->setPixmap(QPixmap::fromImage(MakeExpandPicture()));
  imgExpand->setFixedSize(kDisplayExpandSize, kDisplayExpandSize);
  imgExpand->move(0, kDisplayExpandTop);
  imgExpand->hide();
  // A QLabel has no click signal, so the frame watches its events and eventFilter turns a
  // left-button release into btnExpandClick.
  imgExpand->installEventFilter(this);

  FPanelWarning = new TWarningPanel(this);
  TAlignLayout::SetAlign(*FPanelWarning, alTop);
  if (auto* own = dynamic_cast<TAlignLayout*>(layout())) own->addWidget(FPanelWarning);
  FPanelWarning->OnClick = [this](TWarning& AWarning) { WarningHelpClick(AWarning); };
  FPanelWarning->Clear();

  pnlToolBar1 = new TCustomPanel(this);
  pnlToolBar1->SetAlign(alTop);
  pnlToolBar1->SetBevelOuter(bvNone);
  pnlToolBar1->resize(pnlToolBar1->width(), kDisplayToolBar1Height);
  pnlToolBar1->hide();
  pnlButtons11 = new TPanelFrame(pnlToolBar1);
  pnlButtons11->SetAlign(alLeft);
  pnlButtons11->SetBevelOuter(bvLowered);
  btnPrint11 = new TPanelButton(pnlButtons11);
  btnPrint11->SetAlign(alLeft);
  btnPrint11->resize(100, 28);
  btnPrint11->SetCaption("Print");
  btnPrint11->setToolTip(QStringLiteral("Print"));
  btnPrint11->SetArrow(true);
  btnPrint11->SetArrowStyle(asMini);
  btnPrint11->SetArrowDir(adDown);
  btnPrint11->SetArrowPos(apRight);

  pnlToolBar2 = new TCustomPanel(this);
  pnlToolBar2->SetAlign(alTop);
  pnlToolBar2->SetBevelOuter(bvNone);
  pnlToolBar2->resize(pnlToolBar2->width(), kDisplayToolBar2Height);
  pnlToolBar2->hide();
  PanelFrameSubToolBar = new TPanelFrame(pnlToolBar2);
  PanelFrameSubToolBar->SetAlign(alLeft);
  PanelFrameSubToolBar->SetBevelOuter(bvLowered);

  pnlToolBarMargin = new TCustomPanel(this);
  pnlToolBarMargin->SetAlign(alTop);
  pnlToolBarMargin->SetBevelOuter(bvNone);
  pnlToolBarMargin->resize(pnlToolBarMargin->width(), kDisplayToolBarMarginHeight);
  pnlToolBarMargin->hide();

  pnlDisplayBack = new TCustomPanel(this);
  pnlDisplayBack->SetAlign(alClient);
  pnlDisplayBack->SetBevelOuter(bvNone);
  pnlDisplayBack->SetFont(TFont{.Name = "Arial", .Size = 8});
  imgLogo2 = new QLabel(pnlDisplayBack);
  imgLogo2->setPixmap(QPixmap::fromImage(MakeSecondLogo()));
  imgLogo2->hide();

  mnuExport = new QMenu(this);
  AddDisplayMenuItem(*mnuExport, "Export to CSV...", nullptr, -1, [this] { itmExportClick(); });
  AddDisplayMenuItem(*mnuExport, "Copy Text to Clipboard", nullptr, -1, [this] { itmCopyTextClick(); });
  AddDisplayMenuItem(*mnuExport, "Copy Image to Clipboard", nullptr, -1, [this] { itmCopyImageClick(); });

  mnuPrint1 = new QMenu(this);
  AddDisplayMenuItem(*mnuPrint1, "Print Preview...", &ImageListPrint11, 0, [this] { btnPrintClick(); });
  AddDisplayMenuItem(*mnuPrint1, "Export to CSV...", &ImageListPrint11, 1, [this] { itmExportClick(); });
  mnuPrint1->addSeparator();
  AddDisplayMenuItem(*mnuPrint1, "Copy Image to Clipboard", &ImageListPrint11, 2, [this] { itmCopyImageClick(); });
  AddDisplayMenuItem(*mnuPrint1, "Copy Text to Clipboard", &ImageListPrint11, 3, [this] { itmCopyTextClick(); });

  // The actions of this menu and of mnuPrint11a are kept in fields, so that EnableOutputs can
  // switch the same outputs in both.
  mnuPrint11 = new QMenu(this);
  actPrintPreview = AddDisplayMenuItem(*mnuPrint11, "Print Preview...", &ImageListPrint11, 0, [this] { btnPrintClick(); });
  actExportCSV = AddDisplayMenuItem(*mnuPrint11, "Export to CSV...", &ImageListPrint11, 1, [this] { itmExportClick(); });
  mnuPrint11->addSeparator();
  actCopyImage =
      AddDisplayMenuItem(*mnuPrint11, "Copy Image to Clipboard", &ImageListPrint11, 2, [this] { itmCopyImageClick(); });
  actCopyText = AddDisplayMenuItem(*mnuPrint11, "Copy Text to Clipboard", &ImageListPrint11, 3, [this] { itmCopyTextClick(); });

  mnuPrint11a = new QMenu(this);
  itmPrintPreview11a = AddDisplayMenuItem(*mnuPrint11a, "Print Preview...", nullptr, -1, [this] { btnPrintClick(); });
  itmExport11a = AddDisplayMenuItem(*mnuPrint11a, "Export to CSV...", nullptr, -1, [this] { itmExportClick(); });
  mnuPrint11a->addSeparator();
  itmCopyImage11a = AddDisplayMenuItem(*mnuPrint11a, "Copy Image to Clipboard", nullptr, -1, [this] { itmCopyImageClick(); });
  itmCopyText11a = AddDisplayMenuItem(*mnuPrint11a, "Copy Text to Clipboard", nullptr, -1, [this] { itmCopyTextClick(); });
  mnuPrint11a->addSeparator();
  itmEditTitle11a = AddDisplayMenuItem(*mnuPrint11a, "Edit Page Title...", nullptr, -1, [this] { itmEditTitleClick(); });
  btnPrint11->SetPopupMenu(mnuPrint11a);

  mnuDisplayHeader = nullptr;
  // The feature is asked once, at construction: a frame built while it is off has no header menu,
  // even if the feature is switched on later.
  if (DiagnosticFeatureActive()) {
    mnuDisplayHeader = new QMenu(this);
    itmHelpPageName = mnuDisplayHeader->addAction(QStringLiteral("Help Page: "));
    // The text is filled in just before the menu opens, since the help page can change while the
    // frame lives.
    connect(mnuDisplayHeader, &QMenu::aboutToShow, this, [this] { mnuDisplayHeaderPopup(); });
    pnlHeader->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnlHeader, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& AAt) { mnuDisplayHeader->popup(pnlHeader->mapToGlobal(AAt)); });
  }
  ArrangeBars();
}

// The text size from the settings, or 8 without settings. RefreshScale compares it with the size
// last applied, so the temporary size of WithPrintTextSize reaches the controls through here.
int TFrameDisplay::ScreenTextSize() {
  TTovrelPersist* persist = FindPersist();
  return persist ? persist->GetScreenText() : 8;
}

// Ready may have been cleared by btnPrintClick in this frame; left that way, it would keep the
// next unhosted frame from queueing its page.
TFrameDisplay::~TFrameDisplay() { printing::GetPrintInfo().Ready = true; }

const TViewFrameClass& TFrameDisplay::FrameDisplayClass() {
  static const TViewFrameClass kClass{"TFrameDisplay", [](QWidget* AOwner) {
                                        auto* frame = new TFrameDisplay(AOwner);
                                        // Loaded has to run after the constructor, when there are
                                        // controls to find. A class with its own factory must see
                                        // to this itself, as TFrameContainer does at the end of
                                        // its constructor.
                                        frame->Loaded();
                                        return frame;
                                      },
                                      &TViewFrame::ViewFrameClass()};
  return kClass;
}

const TViewFrameClass& TFrameDisplay::GetFrameClass() const { return FrameDisplayClass(); }

// The width 202 holds two buttons of 100 and one pixel at either end: the print button covers 1 to
// 100 and the new one starts at 101.
TPanelButton* TFrameDisplay::AddButtonBesidePrint() {
  pnlButtons11->resize(202, pnlButtons11->height());
  auto* button = new TPanelButton(pnlButtons11);
  button->SetAlign(alLeft);
  button->setGeometry(101, 1, 100, 28);
  return button;
}

// The search goes down through all levels, so controls inside nested panels are met too. A control
// created afterwards has to be given these colours by whoever creates it.
void TFrameDisplay::Loaded() {
  // The controls' classes carry no meta-object of their own, so the kinds are told apart by their C++ type.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (auto* edit = dynamic_cast<TEditPanel*>(control)) edit->SetReadOnlyColor(kDisplayReadOnlyYellow);
    if (auto* button = dynamic_cast<TPanelButton*>(control)) button->SetDownColor(FPalette.ButtonDown().Face());
  }
}

std::string TFrameDisplay::GetDisplayCaption() const { return FTitle->GetDisplayCaption(); }

void TFrameDisplay::TitleChange() {
  // The display caption doubles "&" for controls that take it as an accelerator mark; Qt's window titles and the
  // header panel show their text as it is, so they take the caption itself.
  const std::string caption = FTitle->GetPageCaption();
  // A floating frame shows its caption in the title bar of its own window, any other on the header
  // panel.
  if (GetIsFloating()) {
    if (QWidget* window = GetParentForm()) window->setWindowTitle(QString::fromStdString(caption));
  } else {
    pnlHeader->SetCaption(caption);
  }
}

void TFrameDisplay::SetMonthCode(int32_t AValue) {
  if (AValue == FMonthCode) return;
  // TidyUp runs while the old month is still set, so whatever it settles belongs to that month.
  // The test above keeps setting the same month again from causing any of this.
  TidyUp();
  FMonthCode = AValue;
  Refresh();
}

void TFrameDisplay::SetSubCode(int32_t AValue) {
  if (AValue == FSubCode) return;
  // The same order as in SetMonthCode: tidy up under the old sub-code, then change it, then
  // refresh.
  TidyUp();
  FSubCode = AValue;
  Refresh();
}

void TFrameDisplay::SetLocked(bool AValue) {
  if (AValue == FLocked) return;
  FLocked = AValue;
  // Without an object there is nothing to bring up to date; the stored lock is then read by the
  // next Refresh.
  if (GetSelObject()) Refresh();
}

std::string TFrameDisplay::GetMonthAsString() const {
  // Code 0 means no month and gives no text at all. Otherwise the text starts with a space, ready
  // to be appended to a title: March 2024 gives " Mar 24". Day 1 only completes the date.
  if (FMonthCode == 0) return "";
  // Appended to a named string: GCC 12 mistakes " " + a temporary for an overlapping copy (-Wrestrict).
  std::string text = " ";
  text += FormatDateTime("mmm yy", EncodeDate(MonthCodeYear(FMonthCode), MonthCodeMonth(FMonthCode), 1));
  return text;
}

TStoreObject* TFrameDisplay::GetStoreObject() const { return dynamic_cast<TStoreObject*>(GetSelObject()); }

// isHidden looks at the panel's own state, so its height counts even while the frame is not on
// screen yet.
int TFrameDisplay::GetWarningHeight() const { return FPanelWarning->isHidden() ? 0 : FPanelWarning->height(); }

void TFrameDisplay::InitBasicCell1(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().SetVisible(true);
  ACell.Frame().SetColor(kDisplayBlack);
  // The size is read at each call, so cells set up inside WithPrintTextSize get the print size.
  ACell.SetSize(ScreenTextSize());
}

// Empty while the frame is not locked. A read-only farm is tested first because its message also
// tells the user how to get out of that state; without such a farm the lock is put down to the
// plan.
std::string TFrameDisplay::LockedReason() const {
  if (!FLocked) return {};
  TUndoObject* object = GetSelObject();
  if (TFarm* farm = object ? DisplayFarmOf(object) : nullptr; farm && farm->GetReadOnly())
    return "The farm is open read-only: to edit it, close it and open it with File > Open...";
  return "The plan is locked.";
}

// Sets the tip to the plain caption, or for a disabled button on a locked frame to the reason as
// well, as in "Print is not available. The plan is locked." A button disabled while the frame is
// unlocked keeps the plain caption, because LockedReason is then empty.
void TFrameDisplay::ExplainButton(TPanelButton& AButton, const std::string& ACaption) const {
  const std::string reason = AButton.GetEnabled() ? std::string() : LockedReason();
  AButton.setToolTip(QString::fromStdString(reason.empty() ? ACaption : ACaption + " is not available. " + reason));
}

bool TFrameDisplay::Warn(const std::string& AText, const std::string& AHelpPage, bool AUrgent) {
  // A height of 0 means the panel is closed. It must be read before the call below, which may open
  // the panel; the bars are arranged again only on that change, not for each further warning.
  const bool wasClosed = FPanelWarning->height() == 0;
  const bool accepted = FPanelWarning->Warn(AText, AHelpPage, AUrgent);
  if (accepted && wasClosed) ArrangeBars();
  return accepted;
}

// Gives the top bars the places 0 to 4 in a fixed order, so that it does not depend on when each
// was created or shown. Activating the layout applies this at once instead of at the next event.
void TFrameDisplay::ArrangeBars() {
  auto* own = dynamic_cast<TAlignLayout*>(layout());
  if (!own) return;
  int place = 0;
  for (QWidget* bar : std::initializer_list<QWidget*>{pnlHeader, FPanelWarning, pnlToolBar1, pnlToolBar2,
                                                      pnlToolBarMargin})
    own->MoveInGroup(*bar, place++);
  own->activate();
}

void TFrameDisplay::WarningHelpClick(TWarning& AWarning) {
  // A warning without a help page, such as the read-only one raised in Refresh, does nothing when
  // clicked.
  if (OnHelp && !AWarning.HelpPage.empty()) OnHelp(*this, AWarning.HelpPage);
}

void TFrameDisplay::btnHelpClick() {
  if (OnHelp) OnHelp(*this, FTitle->GetHelpPage());
}

void TFrameDisplay::btnExpandClick() {
  if (OnExpand) OnExpand(*this);
}

void TFrameDisplay::btnDairyClick() { Refresh(); }

void TFrameDisplay::btnPrintSetupClick() {
  GetDialogRunner().ShowModal("TPrinterSetupDialog", [this] {
    // Page setup is an operation of the Qt printer; with any other printer behind the interface
    // the dialog counts as cancelled.
    auto* printer = dynamic_cast<TQtPrinter*>(&GetPrinter());
    if (!printer) return TModalResult::mrCancel;
    return printer->PageSetup(this) ? TModalResult::mrOK : TModalResult::mrCancel;
  });
}

void TFrameDisplay::mnuDisplayHeaderPopup() {
  if (itmHelpPageName) itmHelpPageName->setText(QString::fromStdString("Help Page: " + GetHelpPage()));
}

// Preview and image copy depend on the picture, export and text copy on the text. Both menus are
// switched together so that they offer the same outputs.
void TFrameDisplay::EnableOutputs(bool APicture, bool AText) {
  for (QAction* picture : {itmPrintPreview11a, itmCopyImage11a, actPrintPreview, actCopyImage})
    picture->setEnabled(APicture);
  for (QAction* text : {itmExport11a, itmCopyText11a, actExportCSV, actCopyText}) text->setEnabled(AText);
}

// The virtual operations.

void TFrameDisplay::itmExportClick() {
  // A title file name of "Budget" on 5 March 2024 suggests "Budget [05-Mar-2024]", to which the
  // extension is added below.
  const std::string suggested =
      MakeFileSafeName(FTitle->GetFileName(), false) + " [" + FormatDateTime("dd-mmm-yyyy", GetClock().Now()) + "]";
  TFileDialogOptions options;
  options.Title = "Export As...";
  options.Filter = "Text files (*.txt)|*.txt|All file types|*.*";
  // The CSV filter is put in front, so it is the first one in the dialog's list.
  if (!FExportAsTXT) options.Filter = "Comma-delimited files (*.csv)|*.csv|" + options.Filter;
  options.DefaultExt = FExportAsTXT ? "txt" : "csv";
  options.FileName = suggested + "." + options.DefaultExt;
  std::optional<std::string> chosen = GetFileDialogs().Save(options);
  // No value means that the dialog was cancelled, and nothing has been written.
  if (!chosen) return;
  std::string fileName = *chosen;
  // In CSV mode the extension is set whatever the user typed: "plan" and "plan.txt" both become
  // "plan.csv".
  if (!FExportAsTXT) fileName = std::filesystem::path(fileName).replace_extension(".csv").string();
  // The whole text first, then the file replaced in one step: a file that cannot be written keeps what it held.
  std::ostringstream text;
  ExportToFile(text, false);
  const std::string bytes = text.str();
  // Only the write is guarded. An exception from ExportToFile has already left the method by now,
  // before the chosen file was touched.
  try {
    TAtomicFileWriter::Write(fileName, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  } catch (const TOutputError&) {
    GetMessagePrompt().Show("Could not write to this file (" + suggested + ").  \r\rIt may in use by Excel or some other program.",
                            TPromptKind::Error, {TPromptButton::OK});
  }
}

void TFrameDisplay::FrameResize() {
  // Keeps the picture at the right end of the header: on a header 400 wide it stands at 383. The
  // vertical place is left alone because SetMiniature sets it.
  imgExpand->move(pnlHeader->width() - kDisplayExpandSize, imgExpand->y());
}

// Runs AWork with the controls scaled to the print text size of 7, then scales them back. The
// override must end before the second RefreshScale, since that reads the current size; the pointer
// allows this at a chosen point instead of at the end of the scope. An exception takes the same
// way back before it goes on.
void TFrameDisplay::WithPrintTextSize(const std::function<void()>& AWork) {
  auto size = std::make_unique<TTovrelPersist::TScreenTextOverride>(GetPersist(), kDisplayPrintTextSize);
  RefreshScale();
  try {
    AWork();
  } catch (...) {
    size.reset();
    RefreshScale();
    throw;
  }
  size.reset();
  RefreshScale();
}

void TFrameDisplay::btnPrintClick() {
  WithPrintTextSize([this] {
    printing::TPrintInfo& queue = printing::GetPrintInfo();
    // Ready turns false after queueing when FSuppressDblPrinting is set, so a second click only
    // brings up the preview. Refresh sets it again, as the page may then have changed. A hosted
    // frame adds its page at each click.
    if (queue.Ready || FHosted) {
      AddToPrintQueue(true);
      if (FSuppressDblPrinting) queue.Ready = false;
    }
    TfrmPrintPreview& preview = GetPrintPreview();
    // show() does nothing on a window that is already visible, so an open preview is told directly
    // through FormShow.
    if (preview.isVisible())
      preview.FormShow();
    else
      preview.show();
  });
}

void TFrameDisplay::itmCopyTextClick() { CopyTextToClipboard(); }

void TFrameDisplay::itmCopyImageClick() {
  // The picture is made at the print text size, whereas the text copy above needs no rescaling.
  WithPrintTextSize([this] { CopyImageToClipboard(); });
}

std::string TFrameDisplay::GetGroupCaption(int /*AIndex*/) { return "Default"; }

int TFrameDisplay::GetGroupCount() { return 1; }

std::string TFrameDisplay::GetCSV() { throw std::logic_error("This view has no comma-separated text."); }

std::string TFrameDisplay::GetHelpPage() const { return FTitle->GetHelpPage(); }

// Does nothing here, so a view that does not override it still opens the preview but adds no page
// to it.
void TFrameDisplay::AddToPrintQueue(bool /*ANewItem*/) {}

// A view without text to copy should switch its item off with EnableOutputs, because a click on an
// enabled one ends in this exception.
void TFrameDisplay::CopyTextToClipboard() { throw std::logic_error("This view cannot copy its text."); }

void TFrameDisplay::CopyImageToClipboard() { throw std::logic_error("This view cannot copy its picture."); }

void TFrameDisplay::GetCSV1(std::vector<std::string>& /*AStrings*/) {
  throw std::logic_error("This view has no comma-separated lines.");
}

// itmExportClick calls this with a stream in memory and writes the file afterwards, so an override
// may throw halfway without harming an existing file.
void TFrameDisplay::ExportToFile(std::ostream& /*AFile*/, bool /*ADataOnly*/) {
  throw std::logic_error("This view cannot be exported.");
}

void TFrameDisplay::Print() { FPrintDate = GetClock().Now(); }

void TFrameDisplay::RefreshScale() {
  const int size = ScreenTextSize();
  // FLastScale is the size the controls have at present. Each change is applied relative to it, so
  // leaving out this test or the update below would scale the controls from the wrong start.
  if (size == FLastScale) return;
  const int old = FLastScale;
  FLastScale = size;
  for (QObject* child : children())
    if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) {
      // A nested display frame keeps its own FLastScale and scales its own contents; going through
      // it from here as well would apply the step twice. Windows such as the popup menus, which
      // are children too, are left out by the test above.
      if (auto* nested = dynamic_cast<TFrameDisplay*>(control))
        nested->RefreshScale();
      else
        ScaleControl(*control, old, size);
    }
}

void TFrameDisplay::ScaleControl(QWidget& AControl, int AOld, int ANew) {
  if (dynamic_cast<TButtonBarItem*>(&AControl)) return;  // re-placed by its bar when the bar resizes
  // From size 8 to 7 the ratio is 0.875: a control at (16, 8) of 80 × 24 moves to (14, 7) and
  // becomes 70 × 21. The division is done in double, since whole numbers would give 0.
  const double ratio = static_cast<double>(ANew) / AOld;
  const QRect at = AControl.geometry();
  AControl.setGeometry(RoundToInt32(at.x() * ratio), RoundToInt32(at.y() * ratio), RoundToInt32(at.width() * ratio),
                       RoundToInt32(at.height() * ratio));
  // Fonts change by the difference in points, not by the ratio: from 8 to 7 each loses one point,
  // whatever its size.
  ScaleFonts(AControl, ANew - AOld, AOld, ANew);
  for (QObject* child : AControl.children())
    if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) {
      if (auto* nested = dynamic_cast<TFrameDisplay*>(control))
        nested->RefreshScale();
      else
        ScaleControl(*control, AOld, ANew);
    }
}

// Each kind of control holds its fonts in a different place, hence the chain of tests. The header
// is recognised by its address; a panel of none of these kinds keeps its font, though ScaleControl
// still goes on to its children.
void TFrameDisplay::ScaleFonts(QWidget& AControl, int ADelta, int AOld, int ANew) {
  if (auto* button = dynamic_cast<TPanelButton*>(&AControl)) {
    button->SetFont(DisplayGrownFont(button->GetFont(), ADelta));
  } else if (&AControl == pnlHeader) {
    pnlHeader->SetFont(DisplayGrownFont(pnlHeader->GetFont(), ADelta));
  } else if (auto* edit = dynamic_cast<TEditPanel*>(&AControl)) {
    edit->SetFont(DisplayGrownFont(edit->GetFont(), ADelta));
    edit->SetFieldFont(DisplayGrownFont(edit->GetFieldFont(), ADelta));
    edit->SetReadOnlyFont(DisplayGrownFont(edit->GetReadOnlyFont(), ADelta));
    // The field width is a length in pixels, so unlike the fonts it follows the ratio: 80 becomes
    // 70 from size 8 to 7.
    edit->SetFieldWidth(RoundToInt32(edit->GetFieldWidth() * static_cast<double>(ANew) / AOld));
  } else if (dynamic_cast<QLabel*>(&AControl) || dynamic_cast<QCheckBox*>(&AControl)) {
    AControl.setFont(DisplayGrownFont(AControl.font(), ADelta));
  } else if (auto* plot = dynamic_cast<TPlotPanel*>(&AControl)) {
    ScaleAxisFonts(plot->Plot(), ADelta);
  } else if (auto* hist = dynamic_cast<THistPanel*>(&AControl)) {
    ScaleAxisFonts(hist->Plot(), ADelta);
  }
}

void TFrameDisplay::ScaleAxisFonts(TPlotFrame& APlot, int ADelta) { APlot.ScaleFonts(ADelta); }

void TFrameDisplay::AfterUndo() {}

void TFrameDisplay::SetCorvith(bool) {}

int TFrameDisplay::GetReadableWidth() const { return 0; }

// TViewFrame overrides.

void TFrameDisplay::Refresh() {
  RefreshColor();
  RefreshScale();
  // Old warnings go before anything is tested again, so the read-only warning below returns only
  // while it still applies and does not pile up.
  FPanelWarning->Clear();
  ArrangeBars();
  imgExpand->setVisible(FShowExpand);
  TUndoObject* object = GetSelObject();
  // A page the window shows that edits says why nothing on it can be changed, and how to change that; its fields say
  // it as their tip (and as the user types into one).
  const TFarm* shownFarm = object ? DisplayFarmOf(object) : nullptr;
  const bool readOnly = shownFarm && shownFarm->GetReadOnly();
  if (readOnly && FEditable && FHosted) Warn(kReadOnlyWarning, "", false);
  const QString tip = QString::fromUtf8(kReadOnlyWarning);
  // Only an empty tip is filled and only a tip with exactly this text is taken away, so a field's
  // own tip survives in both directions.
  for (TEditPanel* field : findChildren<TEditPanel*>())
    if (readOnly && field->toolTip().isEmpty())
      field->setToolTip(tip);
    else if (!readOnly && field->toolTip() == tip)
      field->setToolTip(QString());
  if (auto* stored = dynamic_cast<TStoreObject*>(object)) {
    const char code = stored->GetCode();
    // Objects with these two codes appear under their caption without a path. Any other is shown
    // by its name, with its ancestry as the path; clearing the path here removes the one left by
    // an earlier object.
    if (code == 'F' || code == 'P') {
      FTitle->SetObjectName(stored->GetCaption());
      FTitle->SetObjectPath("");
    } else {
      FTitle->SetObjectName(stored->GetName());
      FTitle->SetObjectPath(stored->GetAncestry());
    }
  }
  // The page may show something new from here on, so the next btnPrintClick may queue it again.
  printing::GetPrintInfo().Ready = true;
  if (auto* stored = dynamic_cast<TStoreObject*>(object)) {
    // An object with code A gives its date range only if it is the farm data itself; any other
    // needs to be a calendar source that has a calendar. In the remaining cases the title keeps
    // the range it had.
    if (stored->GetCode() == 'A') {
      if (auto* farms = dynamic_cast<TFarmData*>(stored))
        FTitle->SetDateRange(farms->GetCal().GetDisplay().GetCaption());
    } else if (auto* source = dynamic_cast<TCalendarSource*>(stored)) {
      if (TCalendar* cal = source->GetCal()) FTitle->SetDateRange(cal->GetDisplay().GetCaption());
    }
  }
}

void TFrameDisplay::RefreshColor() {
  // Starts from a new copy each time, so that the farmlet tint of the previous call is gone before
  // the next is applied.
  if (const TTovrelPalette* global = FindGlobalPalette()) FPalette.Assign(*global);
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  // The tint needs a view that knows about units, a chosen unit, an object, and a farm above it
  // that shows its farmlets. If one of these is missing, the global colours stay.
  if (FUnitAware && unit >= 0 && object) {
    TFarm* farm = DisplayFarmOf(object);
    if (farm && farm->GetShowFarmlets()) {
      const TColour c = farm->GetPlan()->GetFarmlets().GetUnit(unit)->GetColor();
      FPalette.Header().SetFace(c);
      // White on a dark farmlet colour and black on a light one keep the caption readable.
      FPalette.Header().SetText(IsDarkColor(c) ? kDisplayWhite : kDisplayBlack);
      // With this setting the farmlet's colour spreads from the header to the whole page in
      // lighter shades. The order matters, as the button panel and the properties copy faces set
      // just before.
      if (TTovrelPersist* persist = FindPersist(); persist && persist->GetAsBool("UnitColors")) {
        FPalette.Background().SetFace(LightenColor(c, 50));
        FPalette.Button().SetFace(LightenColor(c, 90));
        FPalette.ButtonPanel().SetFace(FPalette.Button().Face());
        FPalette.ButtonDown().SetFace(LightenColor(c, 80));
        FPalette.Properties().SetFace(FPalette.Background().Face());
      }
    }
  }
  // From here on the finished palette is applied to the widgets, so changes to it must come before
  // this point.
  const TColour background = FPalette.Background().Face();
  SetDisplayWidgetColour(*this, background);
  for (TCustomPanel* panel : {pnlDisplayBack, pnlToolBarMargin, pnlToolBar2}) panel->SetColor(background);
  btnPrint11->SetColor(FPalette.Button().Face());
  pnlToolBar1->SetColor(FPalette.ButtonPanel().Face());
  pnlHeader->SetColor(FPalette.Header().Face());
  TFont font = pnlHeader->GetFont();
  font.Color = FPalette.Header().Text();
  pnlHeader->SetFont(font);
  if (const TTovrelPalette* global = FindGlobalPalette()) FLastTheme = global->Theme();
  ColourControls(*this);
}

// Goes down the whole widget tree below AParent, leaving out separate windows. Buttons take the
// button colour wherever they are, but a panel is coloured only directly inside a panel frame;
// other panels keep the colour they were given, such as the header or the back panel.
void TFrameDisplay::ColourControls(QWidget& AParent) {
  const bool inPanelFrame = dynamic_cast<TPanelFrame*>(&AParent) != nullptr;
  for (QObject* child : AParent.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    if (auto* button = dynamic_cast<TPanelButton*>(control))
      button->SetColor(FPalette.Button().Face());
    else if (auto* panel = dynamic_cast<TCustomPanel*>(control); panel && inPanelFrame)
      panel->SetColor(FPalette.ButtonPanel().Face());
    ColourControls(*control);
  }
}

void TFrameDisplay::RefreshTitle() {
  TUndoObject* object = GetSelObject();
  // Only a view that knows about units carries a farmlet's name in its title, and the farm is
  // found from the selected object.
  if (!FUnitAware || !object) return;
  if (TFarm* farm = DisplayFarmOf(object)) FTitle->SetUnitName(farm->GetPlan()->GetFarmlets().GetUnit(GetSelUnit())->GetName());
}

void TFrameDisplay::SetSelObject(TUndoObject* AObject) {
  TViewFrame::SetSelObject(AObject);
  const TFarmData* farms = FindFarmData();
  TFarm* farm = farms ? const_cast<TFarmData*>(farms)->GetCurrent() : nullptr;
  // The activity is logged for the current farm of the farm data, which need not be the one above
  // AObject. It is left out when that farm has no cloud model or the title's UID is 0.
  if (farm && FarmCloudHasModel(*farm) && FTitle->UID != 0) FarmCloudLogActivity(*farm, FTitle->UID);
}

void TFrameDisplay::PassHooksTo(TViewFrame& AFrame) const {
  // Only OnShowView is handed on here, and only to display frames, since a plain view frame is not
  // known to have it.
  if (auto* display = dynamic_cast<TFrameDisplay*>(&AFrame)) display->OnShowView = OnShowView;
}

void TFrameDisplay::SetFaded(bool AValue) {
  TViewFrame::SetFaded(AValue);
  // Both colours start from the palette, not from what the header shows now. Fading twice
  // therefore looks the same as once, and false brings the full colours back.
  TColour face = FPalette.Header().Face();
  TColour text = FPalette.Header().Text();
  if (AValue) {
    face = LightenColor(face, 90);
    text = LightenColor(text, 90);
  }
  pnlHeader->SetColor(face);
  TFont font = pnlHeader->GetFont();
  font.Color = text;
  pnlHeader->SetFont(font);
}

void TFrameDisplay::SetMiniature(bool AValue) {
  TViewFrame::SetMiniature(AValue);
  // Only the vertical place changes; FrameResize looks after the horizontal one.
  imgExpand->move(imgExpand->x(), AValue ? kDisplayExpandTopMiniature : kDisplayExpandTop);
}

void TFrameDisplay::itmEditTitleClick() {
  // Renaming needs a view that allows it and shows its first tool bar; the diagnostic feature
  // opens the editor regardless of both.
  if ((!FAllowRename || pnlToolBar1->isHidden()) && !DiagnosticFeatureActive()) return;
  TfrmEditTitle editor(this);
  // The editor works on a copy of the title. The frame's own title changes only after Execute has
  // returned true, so cancelling needs no undoing.
  editor.Title().Assign(*FTitle);
  if (!editor.Execute()) return;
  FTitle->Assign(editor.Title());
  Refresh();
}

// Print blocks.

TPrintRects TFrameDisplay::LayoutPrintRects(int AWidth, int AHeight, int ADpi, bool AHeader, bool ATopMargin,
                                            bool ABottomMargin, bool ALogos, bool AVersion) const {
  TPrintBlockParts parts;
  parts.Header = AHeader;
  parts.TopMargin = ATopMargin;
  parts.BottomMargin = ABottomMargin;
  parts.Logos = ALogos;
  parts.Logo1 = FPrintWithLogo1;
  parts.Logo2 = FPrintWithLogo2;
  parts.Version = AVersion;
  // The leading colons are needed: inside the class the plain name finds this method first, which
  // takes other arguments.
  return ::LayoutPrintRects(AWidth, AHeight, ADpi, parts);
}

void TFrameDisplay::DrawPrintFrame(TQtCanvas& ACanvas, int ADpi, bool AVersion, const TPrintRects& ARects) const {
  // The furniture below holds a pointer to this image, so it has to live until the drawing call
  // has returned.
  const QImage logo2 = imgLogo2->pixmap().toImage();
  TPrintFurniture furniture;
  // The header flag is the frame's own here, whereas LayoutPrintRects takes it from its caller.
  furniture.Header = FPrintWithHeader;
  furniture.Logo1 = FPrintWithLogo1;
  furniture.Logo2 = FPrintWithLogo2;
  furniture.Version = AVersion;
  furniture.SecondLogo = &logo2;
  ::DrawPrintFrame(ACanvas, ADpi, ARects, furniture);
}

void TFrameDisplay::DrawLogo2(TQtCanvas& ACanvas, const TRect& ARect) const {
  DrawLogoPicture(ACanvas, ARect, imgLogo2->pixmap().toImage());
}

// Qt events.

void TFrameDisplay::resizeEvent(QResizeEvent* AEvent) {
  TViewFrame::resizeEvent(AEvent);
  // FrameResize is virtual, so a derived view lays out its own parts there, as the container does
  // with its tabs, and does not need the Qt event.
  FrameResize();
}

bool TFrameDisplay::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Only the release of the left button over the expand picture counts. Returning true ends the
  // event there; everything else goes on to the base class.
  if (AWatched == imgExpand && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    btnExpandClick();
    return true;
  }
  return TViewFrame::eventFilter(AWatched, AEvent);
}
