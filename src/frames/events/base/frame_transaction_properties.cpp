/*
 * Adds to the event card a weight histogram, the means and counts before and after, and a comment.
 * Refresh drops the plots' old histogram pointers, lets the base find the event, loads the
 * comment, runs the mob's periods and hands the plots the event's histograms; RefreshViewOption
 * then styles the tabs and loads the values, and also runs when the view changes. The chosen view
 * lives in FViewOption and passes between editors through RememberedViewOption, read in the
 * constructor and written in the destructor. A typed comment only raises a flag and reaches the
 * event on loss of focus or through TidyUp.
 */
#include "frames/events/base/frame_transaction_properties.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>

#include "platform/canvas/system_colors.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/plot/plot_axis.h"
#include "frames/events/rules/transaction_view_rules.h"
#include "frames/plot/hist_panel.h"
#include "frames/title/frame_title.h"
#include "model/events/mob_event.h"
#include "model/periods/period_list.h"
#include "model/stock/hist.h"
#include "model/stock/mob.h"
#include "model/periods/stock_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

// The card of a transaction editor: PanelFront is 362 × 288 inside the one-pixel border.
constexpr int kTransactionCardWidth = 364;        // pixels
constexpr int kTransactionCardHeight = 290;       // pixels
constexpr int kLeftColumn = 180;       // pixels
constexpr int kTabsHeight = 15;        // pixels
constexpr int kAdultsTabWidth = 90;    // pixels
constexpr int kValuesHeight = 96;      // pixels
// The card's inside is 288 high: less the band's 30 and the comment's 38 that leaves 220, of which
// the values take 96 and the plot 124, or 109 when the 15-pixel tab row shows.
constexpr int kCommentHeight = 38;     // pixels
constexpr int kCommentHdrWidth = 54;   // pixels
constexpr int kValueCaption = 62;      // pixels: the captions left of the before column
constexpr int kValueWidth = 56;        // pixels: one value field
constexpr int kValueHeight = 21;       // pixels
constexpr TColour kPlotColor = 0xE0FFFF;

// The view last used in any transaction editor, for the next one to open on.
int RememberedViewOption = 0;

void StyleTab(TCustomPanel& ATab, bool APossible, bool ASelected) {
  const TViewTabStyle style = StyleViewTab(APossible, ASelected);
  ATab.setEnabled(style.Enabled);
  ATab.SetBevelOuter(style.Raised ? bvRaised : bvNone);
  ATab.SetColor(style.Color);
  TFont font = ATab.GetFont();
  font.Bold = style.Bold;
  font.Color = style.FontColor;
  ATab.SetFont(font);
}

void SetupPlot(THistPanel& APanel) {
  THistPlot& plot = APanel.Plot();
  plot.AxisBottom().SetCaption1("Live Weight (kg)");
  plot.AxisLeft().SetCaption1("No. of Animals");
  plot.AxisLeft().SetRotateCaptions(true);
  // Live weights fall in many narrow bins; black outlines round each would hide the bar colours.
  plot.SetFrameBars(false);
  plot.SetColorPlot(kPlotColor);
  plot.SetColor1(clMoneyGreen);
  plot.SetColor2(clSkyBlue);
  plot.SetGenerousRange(true);
}

// A caption width above 0 puts caption and field in one control, so the control is that much
// wider; with 0, ACaption is ignored and the field fills it. The edtSold field uses a caption of
// 120 from 2, which puts its value at 122, right under the After column.
TNumPanel* MakeValue(QWidget* AParent, int ALeft, int ATop, int ACaptionWidth, const char* ACaption) {
  auto* field = new TNumPanel(AParent);
  field->setGeometry(ALeft, ATop, ACaptionWidth + kValueWidth, kValueHeight);
  if (ACaptionWidth > 0) {
    field->SetCaption(ACaption);
    field->SetCaptionWidth(ACaptionWidth);
  } else {
    field->SetFieldWidth(kValueWidth);
  }
  field->SetReadOnly(true);
  return field;
}

void ShowMean(TNumPanel& AField, const TMeanDisplay& ADisplay) {
  AField.SetDecimals(ADisplay.Decimals);
  AField.SetSuffix(ADisplay.Suffix ? "kg" : "");
  AField.SetValue(static_cast<float>(ADisplay.Value));
}

}  // namespace

TFrameTransactionProperties::TFrameTransactionProperties(QWidget* AOwner) : TFrameEventProperties(AOwner) {
  PanelBack->resize(kTransactionCardWidth, kTransactionCardHeight);

  pnlComment = new TCustomPanel(PanelFront);
  pnlComment->SetAlign(alBottom);
  pnlComment->SetBevelOuter(bvNone);
  pnlComment->resize(kTransactionCardWidth, kCommentHeight);
  pnlCommentHdr = new TCustomPanel(pnlComment);
  pnlCommentHdr->SetAlign(alLeft);
  pnlCommentHdr->SetBevelOuter(bvNone);
  pnlCommentHdr->resize(kCommentHdrWidth, kCommentHeight);
  pnlCommentHdr->SetCaption("Comment:");
  edtComment = new QTextEdit(pnlComment);
  edtComment->setAcceptRichText(false);
  edtComment->setFrameShape(QFrame::NoFrame);
  edtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TAlignLayout::SetAlign(*edtComment, alClient);
  pnlComment->AlignLayout().addWidget(edtComment);
  edtComment->installEventFilter(this);
  connect(edtComment, &QTextEdit::textChanged, this, [this] { edtCommentChange(); });

  Panel1 = new TCustomPanel(PanelFront);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvNone);
  Panel3 = new TCustomPanel(Panel1);
  Panel3->SetAlign(alLeft);
  Panel3->SetBevelOuter(bvNone);
  Panel3->resize(kLeftColumn, Panel3->height());
  pnlRight = new TCustomPanel(Panel1);
  pnlRight->SetAlign(alClient);
  pnlRight->SetBevelOuter(bvNone);

  pnlShow = new TCustomPanel(pnlRight);
  pnlShow->SetAlign(alTop);
  pnlShow->SetBevelOuter(bvNone);
  pnlShow->resize(pnlShow->width(), kTabsHeight);
  pnlShowEwes = new TCustomPanel(pnlShow);
  pnlShowEwes->SetAlign(alLeft);
  pnlShowEwes->resize(kAdultsTabWidth, kTabsHeight);
  pnlShowEwes->SetCaption("Ewes");
  pnlShowEwes->installEventFilter(this);
  pnlShowLambs = new TCustomPanel(pnlShow);
  pnlShowLambs->SetAlign(alClient);
  pnlShowLambs->SetCaption("Lambs");
  pnlShowLambs->installEventFilter(this);
  pnlShow->hide();

  pnlBottomRight = new TCustomPanel(pnlRight);
  pnlBottomRight->SetAlign(alBottom);
  pnlBottomRight->SetBevelOuter(bvNone);
  pnlBottomRight->resize(pnlBottomRight->width(), kValuesHeight);
  // Comes to 2 + 62 + 56 + 2 = 122, so the After fields end at 178 of the right column's 362 - 180
  // = 182 pixels.
  const int postLeft = 2 + kValueCaption + kValueWidth + 2;
  lblBefore1 = new QLabel(QStringLiteral("Before"), pnlBottomRight);
  lblBefore1->setAlignment(Qt::AlignCenter);
  lblBefore1->setGeometry(2 + kValueCaption, 2, kValueWidth, 14);
  lblAfter1 = new QLabel(QStringLiteral("After"), pnlBottomRight);
  lblAfter1->setAlignment(Qt::AlignCenter);
  lblAfter1->setGeometry(postLeft, 2, kValueWidth, 14);
  edtPreMean = MakeValue(pnlBottomRight, 2, 18, kValueCaption, "Mean");
  edtPostMean = MakeValue(pnlBottomRight, postLeft, 18, 0, "");
  edtPreCount = MakeValue(pnlBottomRight, 2, 41, kValueCaption, "Count");
  edtPostCount = MakeValue(pnlBottomRight, postLeft, 41, 0, "");
  edtSold = MakeValue(pnlBottomRight, 2, 68, postLeft - 2, "Number Removed");

  pnlPlotEwes = new THistPanel(pnlRight);
  pnlPlotEwes->SetAlign(alClient);
  SetupPlot(*pnlPlotEwes);
  pnlPlotLambs = new THistPanel(pnlRight);
  pnlPlotLambs->SetAlign(alClient);
  SetupPlot(*pnlPlotLambs);
  // Both plots fill the same space, so RefreshViewOption keeps at most one of them visible at a
  // time.
  pnlPlotLambs->hide();

  Loaded();
  // The field colours match the bars: ShowHistograms gives the before histogram green and the
  // after one blue, whichever comes first.
  edtPreMean->SetReadOnlyColor(clMoneyGreen);
  edtPreCount->SetReadOnlyColor(clMoneyGreen);
  edtPostMean->SetReadOnlyColor(clSkyBlue);
  edtPostCount->SetReadOnlyColor(clSkyBlue);
  FEditable = true;
  // May name a view the next event does not allow; GetViewOption corrects that on reading.
  FViewOption = RememberedViewOption;
}

TFrameTransactionProperties::~TFrameTransactionProperties() {
  RememberedViewOption = FViewOption;
  // The histograms' change slots were cleared once drawn, and the event may be gone by now.
  ForgetHistograms();
  // The child widgets are destroyed by QWidget's destructor, after this class's part of the object
  // is gone. Without the filters a late focus loss or mouse event cannot reach a half-destroyed
  // editor.
  edtComment->removeEventFilter(this);
  pnlShowEwes->removeEventFilter(this);
  pnlShowLambs->removeEventFilter(this);
}

const TViewFrameClass& TFrameTransactionProperties::FrameTransactionPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameTransactionProperties",
                                      [](QWidget* AOwner) { return new TFrameTransactionProperties(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameTransactionProperties::GetFrameClass() const { return FrameTransactionPropertiesClass(); }

void TFrameTransactionProperties::SetCanShowEwes(bool AValue) {
  if (AValue == FCanShowEwes) return;
  FCanShowEwes = AValue;
  RefreshViewOption();
}

void TFrameTransactionProperties::SetCanShowLambs(bool AValue) {
  if (AValue == FCanShowLambs) return;
  FCanShowLambs = AValue;
  RefreshViewOption();
}

int TFrameTransactionProperties::GetViewOption() const {
  return CorrectViewOption(FViewOption, FCanShowEwes, FCanShowLambs);
}

void TFrameTransactionProperties::SetViewOption(int AValue) {
  const bool possible = (AValue == kAdultsView && FCanShowEwes) || (AValue == kOffspringView && FCanShowLambs);
  // The comparison is with the view shown, not the one chosen: if offspring was chosen and the
  // event allows only adults, a click on the adults tab changes nothing and the offspring choice
  // survives.
  if (!possible || AValue == GetViewOption()) return;
  FViewOption = AValue;
  RefreshViewOption();
}

// Needs both FCanShow flags settled first. It ends in the virtual RefreshValues, so a subclass's
// per-age fields follow a change of view too.
void TFrameTransactionProperties::RefreshViewOption() {
  const int view = GetViewOption();
  StyleTab(*pnlShowEwes, FCanShowEwes, view == kAdultsView);
  StyleTab(*pnlShowLambs, FCanShowLambs, view == kOffspringView);
  pnlShow->setVisible(FCanShowEwes && FCanShowLambs);
  pnlPlotEwes->setVisible(view == kAdultsView);
  pnlPlotLambs->setVisible(view == kOffspringView);
  RefreshValues();
}

void TFrameTransactionProperties::ClearSelObject() {
  ForgetHistograms();
  TFrameEventProperties::ClearSelObject();
}

void TFrameTransactionProperties::ForgetHistograms() {
  pnlPlotEwes->Plot().ForgetHists();
  pnlPlotLambs->Plot().ForgetHists();
}

void TFrameTransactionProperties::Refresh() {
  // The plots still point at the last event's histograms, which may be gone.
  ForgetHistograms();
  TFrameEventProperties::Refresh();
  // Runs before the test for an event, so the reduced card, without band, comment or values, takes
  // shape even when none is selected.
  if (FHalfHeight) {
    PanelBack->SetAlign(alClient);
    Panel1->SetAlign(alClient);
    PanelFront->SetBevelOuter(bvNone);
    pnlComment->hide();
    pnlBottomRight->hide();
    pnlEventHeader->hide();
  }
  if (!FEvent || !FMob) return;

  const TViewTabCaptions captions = ViewTabCaptions(FMob->GetSpecies());
  pnlShowEwes->SetCaption(captions.Adults);
  pnlShowLambs->SetCaption(captions.Offspring);
  // Set directly rather than through the setters, which would refresh the tabs and values before
  // the histograms are in place.
  FCanShowEwes = true;
  TMobSubEvent& lamb = FEvent->GetLamb();
  // Either side is enough: an event that takes the last 40 offspring away has 40 before and 0
  // after, and still offers the view.
  FCanShowLambs = lamb.GetHistPre().GetCount() != 0 || lamb.GetHistPost().GetCount() != 0;

  Title().SetPageName(FEvent->GetDatedCaption());
  {
    // The setPlainText call raises textChanged, which would mark the comment as changed by the
    // user; the blocker's scope ends right after the text is in.
    const QSignalBlocker blocker(edtComment);
    edtComment->setPlainText(QString::fromStdString(FEvent->GetComment()));
  }
  const bool readOnly = GetLocked() || !GetEditable() || !FEvent->CanEdit;
  edtComment->setReadOnly(readOnly);
  QPalette palette = edtComment->palette();
  palette.setColor(QPalette::Base, ToQColor(readOnly ? edtDate->GetReadOnlyColor() : clWhite));
  edtComment->setPalette(palette);
  // The text now equals the event's comment, so leaving the field untouched writes nothing back.
  FCommentChanged = false;

  // The event's histograms are filled by the run of the mob's periods.
  if (TPeriodList* periods = FMob->GetStockPeriods().GetAllUnits()) periods->ForceRun(false);
  if (FCanShowEwes) ShowHistograms(*pnlPlotEwes, FEvent->GetMain());
  if (FCanShowLambs) ShowHistograms(*pnlPlotLambs, lamb);
  // The plots watched the histograms while they were given them; the model must not call into them afterwards.
  for (TMobSubEvent* part : {&FEvent->GetMain(), &lamb}) {
    part->GetHistPre().SetOnChange(nullptr);
    part->GetHistPost().SetOnChange(nullptr);
  }
  // Styles the tabs, shows the view's plot and loads the values.
  RefreshViewOption();
}

void TFrameTransactionProperties::ShowHistograms(THistPanel& APanel, TMobSubEvent& APart) {
  THistPlot& plot = APanel.Plot();
  // For an incoming event the first histogram is the one after it, in blue, and the second the one
  // before, in green; a disposal has them the other way round. The plot receives pointers to the
  // event's own histograms, which is why ForgetHistograms must run before the event goes.
  THist& first = FIncoming ? APart.GetHistPost() : APart.GetHistPre();
  THist& second = FIncoming ? APart.GetHistPre() : APart.GetHistPost();
  plot.SetColor1(FIncoming ? clSkyBlue : clMoneyGreen);
  plot.SetColor2(FIncoming ? clMoneyGreen : clSkyBlue);
  plot.SetHist1(&first);
  plot.SetHist2(&second);
}

void TFrameTransactionProperties::RefreshValues() {
  // The setters can reach this through RefreshViewOption before an event is shown, so both
  // pointers are tested here.
  if (!FMob || !FEvent) return;
  const TMeanFieldsShown shown = MeanFieldsShown(FHideMeans);
  edtPreMean->setVisible(shown.Before);
  edtPreCount->setVisible(shown.Before);
  edtPostMean->setVisible(shown.After);
  edtPostCount->setVisible(shown.After);
  lblBefore1->setVisible(shown.Labels);
  lblAfter1->setVisible(shown.Labels);

  const bool adults = GetViewOption() != kOffspringView;
  const TMobSubEvent& part = adults ? FEvent->GetMain() : FEvent->GetLamb();
  const double preCount = part.GetHistPre().GetCount();
  const double postCount = part.GetHistPost().GetCount();
  const int decimals = FMob->GetDisplayLwtDecimals();
  ShowMean(*edtPreMean, MeanDisplay(adults, part.GetMeanPre(), preCount, decimals));
  ShowMean(*edtPostMean, MeanDisplay(adults, part.GetMeanPost(), postCount, decimals));
  edtPreCount->SetValue(static_cast<float>(preCount));
  edtPostCount->SetValue(static_cast<float>(postCount));
}

// Leaving the field and TidyUp can both end up here; the flag, cleared after the write, makes the
// second call do nothing.
void TFrameTransactionProperties::edtCommentExit() {
  if (!FEvent || !FCommentChanged) return;
  FEvent->SetComment(edtComment->toPlainText().toStdString());
  FCommentChanged = false;
}

void TFrameTransactionProperties::TidyUp() {
  TFrameEventProperties::TidyUp();
  if (GetSelObject()) edtCommentExit();
}

// The event is not consumed for the comment or the tabs: it goes on to the base, which also serves
// the band's double click. The tabs need no test of their own, as SetViewOption refuses a view
// that is not possible.
bool TFrameTransactionProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == edtComment && AEvent->type() == QEvent::FocusOut) {
    GuardEvent([this] { edtCommentExit(); });
  } else if (AEvent->type() == QEvent::MouseButtonRelease) {
    if (AWatched == pnlShowEwes) GuardEvent([this] { pnlShowEwesClick(); });
    if (AWatched == pnlShowLambs) GuardEvent([this] { pnlShowLambsClick(); });
  }
  return TFrameEventProperties::eventFilter(AWatched, AEvent);
}
