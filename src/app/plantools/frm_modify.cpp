/*
 * Runs a modal dialog that searches for new values for the ticked objects of a plan and plots them
 * before and after. Execute calls Begin, which creates the session and its tool, then FormShow,
 * the modal loop and End. List and menu changes go through ApplyListClick to the session, and
 * btnGoClick starts the search on a worker thread. The worker reaches the widgets only through
 * calls posted by PostToGuiThread, while the plotted profiles, shared by both threads, are read
 * under the tool's profile lock. The session keeps the running and finished states that the dialog
 * tests.
 */
#include "app/plantools/frm_modify.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "analysis/modify/modify.h"
#include "analysis/modify/modify_object.h"
#include "app/plantools/modify_images.h"
#include "app/plantools/modify_session.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/fields/num_panel.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_panel.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/model_lock.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/window/qt/qt_form_window.h"

namespace modify_form {

constexpr int kStatusHeight = 19;    // pixels
constexpr int kProgressHeight = 16;  // pixels
constexpr int kGoWidth = 75;         // pixels, every button of the bottom panel
constexpr int kGoHeight = 25;        // pixels
constexpr int kGoTop = 12;           // pixels
constexpr int kHelpLeft = 48;        // pixels
constexpr int kGap = 8;              // pixels
constexpr int kFieldWidth = 170;     // pixels, caption and field of a tool's own number
constexpr int kFieldEditWidth = 80;  // pixels
constexpr float kAspectRatio = 1.618f;
constexpr TColour kBeforeColour = 0x000000;
constexpr TColour kAfterColour = 0x0000FF;  // red

// The search's thread posts its calls to the dialog through Qt's event queue, whose locks the thread sanitizer cannot
// see, since Qt is not built with it. A call is posted under this lock and takes it before it runs, so that what the
// posting thread wrote (the call itself and its captured values) is ordered before the GUI thread reads it, for the
// sanitizer as it is for Qt.
std::mutex gPostLock;

// Queues ACall for AReceiver's thread, even when the caller is already on it, so the call never
// runs inside the caller's own stack. Qt drops calls still queued when the receiver is destroyed.
template <class F>
void PostToGuiThread(QObject& AReceiver, F ACall) {
  const std::lock_guard lock(gPostLock);
  QMetaObject::invokeMethod(
      &AReceiver,
      [call = std::move(ACall)]() mutable {
        { const std::lock_guard taken(gPostLock); }
        // gPostLock has been released by now, so a call that posts another one does not deadlock
        // on the non-recursive mutex.
        call();
      },
      Qt::QueuedConnection);
}

// AWidget (owned by AParent) placed in AParent's aligned layout with that alignment.
template <class T>
T* AddAligned(QWidget& AParent, T* AWidget, TAlign AAlign) {
  // AParent needs a layout before this call. The widget's own type is returned, so the result can
  // go straight into a typed member.
  TAlignLayout::SetAlign(*AWidget, AAlign);
  AParent.layout()->addWidget(AWidget);
  return AWidget;
}

QPushButton* AddButton(QWidget& AParent, const char* ACaption) {
  auto* button = new QPushButton(ACaption, &AParent);  // owned by the parent
  button->resize(kGoWidth, kGoHeight);
  return button;
}

TFont AxisFont(bool ABold = false) {
  TFont font;
  font.Name = "Arial";
  font.Bold = ABold;
  return font;
}

// The icons are made on the first call and kept for the rest of the program. They are pixmaps, so
// the first call needs the running GUI application.
const QList<QIcon>& ModifyIcons() {
  static const QList<QIcon> icons = [] {
    QList<QIcon> list;
    const TBitmapImageList images = MakeModifyImages();
    for (int i = 0; i < images.Count(); ++i) {
      QPixmap picture = QPixmap::fromImage(ToQImage(images.GetBitmap(i)));
      // Magenta (255, 0, 255) marks the transparent pixels of the pictures; the mask removes them
      // from the icon.
      picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
      list.append(QIcon(picture));
    }
    return list;
  }();
  return icons;
}

// The list's rows while the search runs or has run: the row's picture, its caption on the window colour (the
// button face for the selected row) and a check frame that takes no clicks, ticked for ticked rows. Before the
// search the list draws its own rows.
class TModifyItemDelegate : public QStyledItemDelegate {
public:
  TModifyItemDelegate(TfrmModify& AForm, QObject* AParent) : QStyledItemDelegate(AParent), FForm(AForm) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const TModifySession& session = FForm.Session();
    if (!session.GetRunning() && !session.GetFinished()) {
      QStyledItemDelegate::paint(APainter, AOption, AIndex);
      return;
    }
    const QRect row = AOption.rect;
    const bool selected = AOption.state & QStyle::State_Selected;
    APainter->save();
    APainter->fillRect(row, AOption.palette.color(selected ? QPalette::Button : QPalette::Base));
    // Centres the 13-pixel box in the row: a row 20 high with its top at 100 gives 100 + 7 / 2 =
    // 103.
    const int middle = row.top() + (row.height() - 13) / 2;
    const QRect box(row.left() + 2, middle, 13, 13);
    APainter->setPen(AOption.palette.color(QPalette::Dark));
    APainter->setBrush(AOption.palette.color(QPalette::Base));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle at the right
    // and bottom, so the rectangle is made one smaller to stay within the 13 pixels.
    APainter->drawRect(box.adjusted(0, 0, -1, -1));
    if (AIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
      APainter->setPen(QPen(AOption.palette.color(QPalette::Text), 2));
      APainter->drawLine(box.left() + 3, box.top() + 6, box.left() + 5, box.top() + 9);
      APainter->drawLine(box.left() + 5, box.top() + 9, box.left() + 10, box.top() + 3);
    }
    // right() is the last pixel inside the box. In a row starting at 0 the box covers 2 to 14, so
    // the picture starts at 18 and the text at 38, or at 18 when there is no picture.
    int x = box.right() + 4;
    const QIcon icon = AIndex.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
      icon.paint(APainter, QRect(x, row.top() + (row.height() - 16) / 2, 16, 16));
      x += 20;
    }
    APainter->setPen(AOption.palette.color(QPalette::Text));
    APainter->drawText(QRect(x, row.top(), row.right() - x, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       AIndex.data(Qt::DisplayRole).toString());
    APainter->restore();
  }

private:
  TfrmModify& FForm;
};

}  // namespace modify_form

using namespace modify_form;

// Builds the widgets only. The session does not exist until Begin, so the list handlers that can
// fire earlier have to test FSession.
TfrmModify::TfrmModify(const std::string& AClassName, TModifyKind AKind, QWidget* AParent)
    : TModalForm(AClassName, AParent), FKind(AKind) {
  setWindowTitle("Modify");
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  resize(kClientWidth, kClientHeight);
  new TAlignLayout(this);

  StatusBar1 = AddAlignedPanel(*this, alBottom, kClientWidth, kStatusHeight);
  StatusBar1->SetBevelOuter(bvLowered);
  Panel1 = AddAlignedPanel(*this, alBottom, kClientWidth, kBottomHeight);
  // The panel gets its width from the layout, not directly from the form's resize, so its own
  // resize event also places the buttons.
  Panel1->installEventFilter(this);
  Image1 = new QLabel(Panel1);
  Image1->setGeometry(kGap, kGap, 32, 32);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  LabelHelp = new QLabel(Panel1);
  LabelHelp->setWordWrap(true);
  LabelHelp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  btnGo = AddButton(*Panel1, "Go");
  btnGo->setDefault(true);
  // Stays disabled until ApplyListClick has passed the ticks to the session and asked it for
  // GoEnabled.
  btnGo->setEnabled(false);
  btnOK = AddButton(*Panel1, "OK");
  btnOK->hide();
  btnCancel = AddButton(*Panel1, "Cancel");
  btnCancel->hide();
  connect(btnGo, &QPushButton::clicked, this, [this] { btnGoClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

  pnlLeft = AddAlignedPanel(*this, alLeft, kListWidth, kClientHeight - kBottomHeight - kStatusHeight);
  ProgressBar1 = AddAligned(*pnlLeft, new QProgressBar(pnlLeft), alBottom);
  ProgressBar1->resize(kListWidth, kProgressHeight);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  ListView1 = AddAligned(*pnlLeft, new QListWidget(pnlLeft), alClient);
  ListView1->setIconSize(QSize(16, 16));
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  FDelegate = new TModifyItemDelegate(*this, ListView1);
  ListView1->setItemDelegate(FDelegate);
  // FUpdating mutes this signal and the next while code fills or rewrites the list. Without it
  // ApplyListClick would call itself again through setCheckState and setCurrentRow.
  connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
    if (!FUpdating) ListView1Click();
  });
  connect(ListView1, &QListWidget::currentRowChanged, this, [this](int) {
    if (!FUpdating) ListView1Click();
  });
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { ListView1Click(); });
  // The enterprise captions depend on the current row, so they are set before the menu opens.
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& AAt) {
    PopupMenu1Popup();
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(AAt));
  });

  Splitter1 = new TSplitterControl(this);
  layout()->addWidget(Splitter1);

  pnlRight = AddAlignedPanel(*this, alClient, kClientWidth - kListWidth, kClientHeight - kBottomHeight - kStatusHeight);
  LegendPanel1 = AddAligned(*pnlRight, new TLegendPanel(pnlRight), alBottom);
  LegendPanel1->resize(pnlRight->width(), kLegendHeight);
  LegendPanel1->hide();
  PlotPanel1 = AddAligned(*pnlRight, new TPlotPanel(pnlRight), alClient);
  PlotPanel1->hide();
  PlotPanel1->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect& ARect) {
    PlotPanel1Paint(ACanvas, ARect);
  };
  // These are starting values. FormShow later sets the left caption and the bottom range,
  // ApplyListClick the top caption, and RepaintPlot the left maximum.
  TPlotFrame& plot = PlotPanel1->Plot();
  TPlotAxis& bottom = plot.AxisBottom();
  bottom.SetLabelFont(AxisFont());
  bottom.SetOffsetLabels(true);
  bottom.SetAutoMajorTick(false);
  bottom.SetAutoMinorTick(false);
  TPlotAxis& left = plot.AxisLeft();
  left.SetCaption1("kgDM / ha / d");
  left.SetCaption1Font(AxisFont());
  left.SetLabelFont(AxisFont());
  left.SetRotateCaptions(true);
  left.SetAutoDecimal(false);
  left.SetLabelDecimals(0);
  left.SetMaxValue(120);
  left.SetAutoGrid(false);
  left.SetGridSpace(20);
  left.SetShowGrid(true);
  TPlotAxis& top = plot.AxisTop();
  top.SetCaption1("Pasture Growth Rate");
  top.SetCaption1Font(AxisFont(true));
  top.SetShowLabels(false);
  TPlotAxis& right = plot.AxisRight();
  right.SetShowCaptions(false);
  right.SetShowLabels(false);
  right.SetShowTickMarks(false);

  PopupMenu1 = new QMenu(this);
  SelectAll1 = PopupMenu1->addAction("Select All");
  SelectEnterprise1 = PopupMenu1->addAction("Select Enterprise");
  N1 = PopupMenu1->addSeparator();
  ClearAll1 = PopupMenu1->addAction("Clear All");
  ClearEnterprise1 = PopupMenu1->addAction("Clear Enterprise");
  connect(SelectAll1, &QAction::triggered, this, [this] { SelectAll1Click(); });
  connect(SelectEnterprise1, &QAction::triggered, this, [this] { SelectEnterprise1Click(); });
  connect(ClearAll1, &QAction::triggered, this, [this] { ClearAll1Click(); });
  connect(ClearEnterprise1, &QAction::triggered, this, [this] { ClearEnterprise1Click(); });
}

TfrmModify::~TfrmModify() {
  // The worker may still post to the dialog: it is stopped and joined before the widgets go.
  End();
}

// End runs after the modal loop and also before an exception is passed on, so that a search does
// not outlive the call. When Begin fails, the dialog is not shown and the result is mrCancel.
TModalResult TfrmModify::Execute() {
  if (!Begin()) return TModalResult::mrCancel;
  TModalResult result = TModalResult::mrCancel;
  try {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // Centring comes before FormShow, so that a layout restored there has the last word.
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
    result = ShowModal();
  } catch (...) {
    End();
    throw;
  }
  End();
  return result;
}

// The tool exists only after the session's own Begin has succeeded, so its events are connected
// last. False means that FormShow, which uses the tool without a test, must not be called.
bool TfrmModify::Begin() {
  if (!FPlan) return false;
  FSession = std::make_unique<TModifySession>(*FPlan, FKind);
  if (!FSession->Begin()) return false;
  TModify& tool = *FSession->GetTool();
  // Both events come on the worker thread: they only post to the dialog, whose widgets the GUI thread alone touches.
  tool.SetOnProgress([this](TModify& ASender) { ProgressChanged(ASender.GetProgressPos()); });
  tool.SetOnFinished([this](TModify&, const std::string&) {
    PostToGuiThread(*this, [this] { SearchFinished(); });
  });
  return true;
}

// May run twice, from Execute and again from the destructor. The running state is read before the
// session ends the search; false is reported only for a search cut short here, as SearchFinished
// and btnCancelClick report their own. FSession itself is kept, which is why other methods test
// its tool or its running state as well.
void TfrmModify::End() {
  if (!FSession) return;
  const bool running = FSession->GetRunning();
  FSession->End();
  if (running) SetRunning(false);
}

void TfrmModify::FormShow() {
  // Allows FormClose to save the layout. A dialog that was never shown would otherwise write its
  // default size over the stored one.
  FShown = true;
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kLayoutKey);
    persist->LoadPanel(*pnlLeft, kLayoutKey);
  }
  const TModifySetup& setup = FSession->Setup();
  setWindowTitle(QString::fromStdString(setup.UndoString));
  if (setup.AllowMultipleObjects) SetHelp(FSession->ReadyHelp());
  SetLeftCaption(setup.YAxisLabel);
  TPlotFrame& plot = PlotPanel1->Plot();
  plot.SetAspectRatio(kAspectRatio);
  const bool mobs = FSession->GetMobTool();
  // The enterprise commands and their separator appear for mob tools only; PopupMenu1Popup later
  // takes this visibility as its test.
  SelectEnterprise1->setVisible(mobs);
  ClearEnterprise1->setVisible(mobs);
  N1->setVisible(mobs);

  const TModify& tool = *FSession->GetTool();
  // The list's signals are muted while it is filled; the single ListView1Click below then passes
  // on the complete state.
  FUpdating = true;
  ListView1->clear();
  // List row i stands for tool item i. Selected, the ticks and the session's calls all rely on
  // this, so no item may be skipped or sorted here.
  for (int i = 0; i < tool.Count(); ++i) {
    const TModifyObject& item = *tool.GetItem(i);
    auto* row = new QListWidgetItem(QString::fromStdString(item.GetName()), ListView1);  // owned by the list
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // An index outside the icon list, a negative one included, leaves the row without a picture.
    if (item.GetImageIndex() >= 0 && item.GetImageIndex() < ModifyIcons().size())
      row->setIcon(ModifyIcons()[item.GetImageIndex()]);
    row->setCheckState(item.GetSelected() ? Qt::Checked : Qt::Unchecked);
  }
  if (ListView1->count() > 0) ListView1->setCurrentRow(0);
  FUpdating = false;
  ListView1Click();

  plot.SetColorPlot(kPlotAreaColor);
  if (const TCalendar* cal = FPlan->GetCal()) {
    const TMonthRange& display = cal->GetDisplay();
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetStartMonth(display.GetStartMonth());
    bottom.SetStartYear(display.GetStart1Year());
    bottom.SetTrueMonths(true);
    // The bottom axis counts days from the start of the display range, the same scale on which
    // PlotPanel1Paint places the months.
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  PlotPanel1->Invalidate();
}

// Copies the ticks and the current row out of the list, lets AChange alter the copies, and writes
// them back, so the session decides what the list finally shows. Go, the plot and the legend are
// brought up to date afterwards, as they depend on the state that the change leaves in the
// session.
void TfrmModify::ApplyListClick(const std::function<void(std::vector<bool>&, int&)>& AChange) {
  if (!FSession || !FSession->GetTool()) return;
  std::vector<bool> checks(static_cast<size_t>(ListView1->count()));
  for (int i = 0; i < ListView1->count(); ++i)
    checks[static_cast<size_t>(i)] = ListView1->item(i)->checkState() == Qt::Checked;
  int selected = ListView1->currentRow();
  AChange(checks, selected);
  FUpdating = true;
  // AChange gets the vector by reference and could resize it, so the loop stops at the shorter of
  // list and vector.
  for (int i = 0; i < ListView1->count() && i < static_cast<int>(checks.size()); ++i)
    ListView1->item(i)->setCheckState(checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  if (selected != ListView1->currentRow()) ListView1->setCurrentRow(selected);
  FUpdating = false;
  btnGo->setEnabled(FSession->GoEnabled());
  const TModifyObject* item = Selected();
  // With no selected object there is nothing to draw, and both plot and legend are hidden.
  PlotPanel1->setVisible(item != nullptr);
  LegendPanel1->setVisible(item != nullptr);
  if (item) PlotPanel1->Plot().AxisTop().SetCaption1(item->GetName());
  RepaintPlot();
}

void TfrmModify::RepaintPlot() {
  if (const TModifyObject* item = Selected()) {
    // The worker may be changing the profiles during a search, so the range is read under their
    // lock. The lock ends with this block; PlotPanel1Paint takes it again for the drawing.
    std::lock_guard lock(FSession->GetTool()->GetProfileLock());
    PlotPanel1->Plot().AxisLeft().SetMaxValue(item->GetRangeMax());
  }
  PlotPanel1->Invalidate();
  PlotPanel1->update();
}

void TfrmModify::ListView1Click() {
  ApplyListClick([this](std::vector<bool>& AChecks, int& ASelected) { FSession->ListClick(AChecks, ASelected); });
}

// Gives null without a session, without a tool, or for an index outside the items, such as -1, so
// callers need a single test.
TModifyObject* TfrmModify::Selected() const {
  if (!FSession || !FSession->GetTool()) return nullptr;
  const int index = FSession->GetSelected();
  return index >= 0 && index < FSession->GetTool()->Count() ? FSession->GetTool()->GetItem(index) : nullptr;
}

void TfrmModify::PopupMenu1Popup() {
  if (!SelectEnterprise1->isVisible() || ListView1->currentRow() < 0) return;
  std::string name;
  {
    TModelLock* lock = ModelLock();
    // The name is read from the model under its lock. Where the farm set is missing, an empty
    // unique_lock stands in and nothing is locked. The block releases the lock before the menu
    // texts change.
    const std::unique_lock<TModelLock> held = lock ? std::unique_lock(*lock) : std::unique_lock<TModelLock>();
    name = FSession->EnterpriseName(ListView1->currentRow());
  }
  SelectEnterprise1->setText(QString::fromStdString("Select All " + name));
  ClearEnterprise1->setText(QString::fromStdString("Clear All " + name));
}

// SetAll changes only the copied ticks; the list follows when ApplyListClick writes them back. The
// other menu commands work the same way.
void TfrmModify::SelectAll1Click() {
  ApplyListClick([this](std::vector<bool>& AChecks, int& ASelected) { FSession->SetAll(AChecks, ASelected, true); });
}

void TfrmModify::ClearAll1Click() {
  ApplyListClick([this](std::vector<bool>& AChecks, int& ASelected) { FSession->SetAll(AChecks, ASelected, false); });
}

void TfrmModify::SelectEnterprise1Click() {
  ApplyListClick(
      [this](std::vector<bool>& AChecks, int& ASelected) { FSession->SetEnterprise(AChecks, ASelected, true); });
}

void TfrmModify::ClearEnterprise1Click() {
  ApplyListClick(
      [this](std::vector<bool>& AChecks, int& ASelected) { FSession->SetEnterprise(AChecks, ASelected, false); });
}

void TfrmModify::btnGoClick() {
  if (!FSession->GoEnabled()) return;
  TPlotLegend& legend = LegendPanel1->Legend();
  legend.Clear();
  if (TTovrelPersist* persist = FindPersist()) legend.SetMaxFontSize(persist->GetScreenText());
  legend.Add("Before", kBeforeColour);
  legend.Add("After", kAfterColour);
  LegendPanel1->update();
  SetHelp(FSession->WorkingHelp());
  btnGo->hide();
  btnCancel->show();
  // Listeners hear of the start before the worker exists, so true comes ahead of the matching
  // false.
  SetRunning(true);
  FSession->Go();
  // The delegate draws the rows differently once the session runs. No item has changed, so the
  // repaint has to be requested.
  ListView1->viewport()->update();
}

// Called on the worker thread. The position is captured by value, and the session is tested only
// when the posted call runs, since the dialog may have ended in between.
void TfrmModify::ProgressChanged(float APosition) {
  PostToGuiThread(*this, [this, APosition] {
    if (!FSession || !FSession->GetTool()) return;
    RepaintPlot();
    // Scales a position from 0 to 1 onto the bar's 0 to 100: 0.256 gives 26. With the default
    // rounding mode halves go to the even number, so 0.125 gives 12.
    if (!ProgressBar1->isHidden()) ProgressBar1->setValue(static_cast<int>(std::nearbyint(APosition * 100)));
  });
}

void TfrmModify::SearchFinished() {
  // A posted end that arrives after Cancel (or after the dialog ended) has nothing left to do.
  if (!FSession || !FSession->GetRunning()) return;
  // Has to come first: the list's drawing and the finished help text below depend on the session's
  // new state.
  FSession->Finished();
  if (FField) FField->hide();
  btnGo->hide();
  btnOK->show();
  btnCancel->show();
  ListView1->viewport()->update();
  ProgressBar1->setValue(100);
  SetHelp(FSession->FinishedHelp());
  RepaintPlot();
  // Reported last, when the session and the widgets already show the finished state.
  SetRunning(false);
}

void TfrmModify::btnOKClick() {
  // done only asks the modal loop to end. The loop returns after this handler, so the session's OK
  // still runs before Execute calls End.
  done(static_cast<int>(TModalResult::mrOK));
  FSession->OK();
}

void TfrmModify::btnCancelClick() {
  // Read before Cancel, which stops the search; afterwards it could no longer be told whether a
  // false has to be reported.
  const bool running = FSession->GetRunning();
  FSession->Cancel();
  if (running) SetRunning(false);
  // Calls done rather than reject, so the close does not depend on FormCloseQuery.
  done(static_cast<int>(TModalResult::mrCancel));
}

// Without a session nothing holds the dialog open; with one, the session decides.
bool TfrmModify::FormCloseQuery() const { return !FSession || FSession->CanClose(); }

// Stores the form and the left panel under the key from which FormShow loads them.
void TfrmModify::FormClose() {
  if (!FShown) return;
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->SaveForm(window, kLayoutKey);
    persist->SavePanel(*pnlLeft, kLayoutKey);
  }
}

void TfrmModify::closeEvent(QCloseEvent* AEvent) {
  if (!FormCloseQuery()) {
    AEvent->ignore();
    return;
  }
  TModalForm::closeEvent(AEvent);
}

void TfrmModify::reject() {
  // Escape and the frame's close box: refused while the search runs; otherwise the changes stay.
  if (!FormCloseQuery()) return;
  TModalForm::reject();
}

// OK and Cancel call this directly, and QDialog's reject ends here too, so the layout is saved in
// one place, before the dialog is hidden.
void TfrmModify::done(int AResult) {
  FormClose();
  TModalForm::done(AResult);
}

void TfrmModify::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  Panel1Resize();
}

bool TfrmModify::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == Panel1 && AEvent->type() == QEvent::Resize) Panel1Resize();
  return TModalForm::eventFilter(AWatched, AEvent);
}

// Places everything from the right edge. Go and OK share one position, as OK appears only when Go
// has been hidden. The tool's field, if there is one, stands to their left, and the help text
// takes what remains.
void TfrmModify::Panel1Resize() {
  const int right = Panel1->width();
  btnGo->move(right - kGoRight, kGoTop);
  btnOK->move(right - kGoRight, kGoTop);
  btnCancel->move(right - kCancelRight, kGoTop);
  int helpRight = right - kGoRight - kGap;
  if (FField) {
    FField->move(helpRight - FField->width(), kGoTop);
    // A field 170 wide with its gap of 8 moves the end of the help text 178 pixels to the left.
    helpRight = FField->x() - kGap;
  }
  // On a narrow panel the width could turn negative: a helpRight of 30 gives 30 - 48 = -18, which
  // is held to 0.
  LabelHelp->setGeometry(kHelpLeft, 2, std::max(0, helpRight - kHelpLeft), kBottomHeight - 4);
}

// FField holds the field added last, and Panel1Resize places only that one, so a tool can have one
// such field. The closing Panel1Resize makes room for it beside the help text.
TNumPanel* TfrmModify::AddField(const std::string& ACaption, const std::string& ASuffix, float AValue, float AMax) {
  FField = new TNumPanel(Panel1);  // owned by the panel
  FField->resize(kFieldWidth, kGoHeight);
  FField->SetCaption(ACaption);
  FField->SetSuffix(ASuffix);
  FField->SetDecimals(0);
  FField->SetFieldWidth(kFieldEditWidth);
  FField->SetRangeMax(AMax);
  FField->SetValue(AValue);
  Panel1Resize();
  return FField;
}

// Follows plan, farm and farm set; a missing link gives null, which PopupMenu1Popup takes as
// nothing to lock.
TModelLock* TfrmModify::ModelLock() const {
  const TFarm* farm = FPlan ? FPlan->GetOwnerFarm() : nullptr;
  TFarmData* set = farm ? farm->GetFarmSet() : nullptr;
  return set ? &set->GetModelLock() : nullptr;
}

// Needs a field from AddField. With a maximum of 50, an entry of 80 becomes 50 and -5 becomes 0,
// both in the field and in the result; a value already in range is not written back.
float TfrmModify::ClampField() {
  const float value = std::clamp(FField->GetValue(), 0.0f, FField->GetRangeMax());
  if (value != FField->GetValue()) FField->SetValue(value);
  return value;
}

void TfrmModify::SetHelp(const std::string& AText) {
  // The help texts break their lines with a carriage return.
  QString text = QString::fromStdString(AText);
  text.replace('\r', '\n');
  LabelHelp->setText(text);
}

void TfrmModify::SetLeftCaption(const std::string& ACaption) {
  PlotPanel1->Plot().AxisLeft().SetCaption1(ACaption);
  PlotPanel1->Invalidate();
}

void TfrmModify::SetRunning(bool ARunning) {
  // The callback is optional; without one the change of state goes unreported.
  if (OnSearchRunning) OnSearchRunning(ARunning);
}

void TfrmModify::PlotPanel1Paint(TQtCanvas& ACanvas, const TRect&) {
  const TModifyObject* item = Selected();
  const TCalendar* cal = FPlan ? FPlan->GetCal() : nullptr;
  if (!item || !cal) return;
  TPlotFrame& plot = PlotPanel1->Plot();
  const TPlotAxis& bottom = plot.AxisBottom();
  const TPlotAxis& left = plot.AxisLeft();
  const TMonthList& months = cal->GetDisplay().GetMonths();
  // Held until both lines are drawn, so that the worker cannot change a profile halfway through a
  // curve.
  std::lock_guard lock(FSession->GetTool()->GetProfileLock());
  const TModifyProfile& before = item->GetBefore();
  // An after value of exactly 0 stands one pixel above the axis where the before value is positive, so that the
  // after line does not hide in the axis.
  const auto y = [&](float AValue, float ABefore, bool AAfter) {
    // Pixel rows count downwards, so subtracting 1 raises the point.
    return left.Position(AValue) - (AAfter && AValue == 0 && ABefore > 0 ? 1 : 0);
  };
  const auto line = [&](const TModifyProfile& AProfile, TColour AColour, bool AAfter) {
    ACanvas.SetPenColour(plot.ProcessColor(AColour));
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenWidth(1);
    // Adds up the days before each month: after a month of 31 days, one of 28 runs from 31 to 59
    // on the axis.
    int days = 0;
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      // Profiles are looked up by the month's code, not by its place i in the display range.
      const int code = month.GetCode();
      const int x0 = bottom.Position(static_cast<float>(days));
      days += month.GetDays();
      const int x1 = bottom.Position(static_cast<float>(days));
      const int y0 = y(AProfile.GetStartValue(code), before.GetStartValue(code), AAfter);
      const int y1 = y(AProfile.GetEndValue(code), before.GetEndValue(code), AAfter);
      if (i == 0)
        ACanvas.MoveTo(x0, y0);
      else
        ACanvas.LineTo(x0, y0);
      // Each month is a straight line from its start value to its end value. Where the next month
      // starts at another value, the LineTo at its x0 draws a vertical step.
      ACanvas.LineTo(x1, y1);
    }
  };
  // The after line is drawn first, so the black before line lies on top where the two coincide.
  line(item->GetAfter(), kAfterColour, true);
  line(before, kBeforeColour, false);
}
