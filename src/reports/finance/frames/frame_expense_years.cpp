/*
 * Shows the years of the selected expense plan as rows of a menu panel, with the chosen year in a
 * sub-frame editor beside it. The constructor builds every control once, and Refresh then decides
 * what is visible from the plan's benchmark flag and the farm's context. Refresh also renews FExp,
 * which the other methods test before they touch the model, so a null FExp turns them into no-ops.
 * Adding, duplicating and deleting change the model first and end in Refresh, which brings the
 * page back in line with it.
 */
#include "reports/finance/frames/frame_expense_years.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "reports/finance/frames/frame_expense_year.h"

namespace {

constexpr int kYearImage = 3;
constexpr int kBLHeaderHeight = 43;  // pixels
constexpr int kBLFooterHeight = 23;  // pixels
constexpr int kBLLogoWidth = 93;     // pixels
constexpr int kBLLogoHeight = 41;    // pixels
constexpr int kPlanNameCaption = 110;  // pixels
constexpr int kPlanNameField = 135;    // pixels
constexpr TColour kBLWhite = 0xFFFFFF;
constexpr TColour kBLBorderGrey = 0x808080;

// Sets the look only: the caller still has to add the panel to its parent's AlignLayout. A null
// caption leaves the caption untouched.
TCustomPanel* WhitePanel(QWidget* AParent, TAlign AAlign, const char* ACaption) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(kBLWhite);
  if (ACaption) panel->SetCaption(ACaption);
  return panel;
}

}  // namespace

TFrameExpenseYears::TFrameExpenseYears(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetHelpPage("expenses");
  FSubFrameClass = &TFrameExpenseYear::FrameExpenseYearClass();
  FSubCaption = "Expense Year";
  FImageIndex = kYearImage;
  SetShowPopout(false);
  btnPrint11->hide();
  btnNew11->resize(130, btnNew11->height());
  btnDuplicate11->SetCaption("Duplicate Year");
  btnDelete11->SetCaption("Delete Year");

  edtbeefandlamb = new QCheckBox(QStringLiteral("Beef and Lamb"), pnlHeader);
  edtbeefandlamb->setGeometry(4, 0, 110, 18);
  // toggled fires for setChecked from code as well as for a click, which is why Refresh raises
  // FLoading while it sets the box.
  connect(edtbeefandlamb, &QCheckBox::toggled, this, [this] { edtbeefandlambClick(); });

  // The body's panels: its name and mark above the list, its line at the bottom. The mark is drawn here, a framed
  // text, not a picture file.
  pnlBeefAndLamb = new TCustomPanel(PanelFrame);
  pnlBeefAndLamb->SetAlign(alTop);
  pnlBeefAndLamb->SetBevelOuter(bvNone);
  pnlBeefAndLamb->SetColor(kBLBorderGrey);
  pnlBeefAndLamb->SetHeight(kBLHeaderHeight);
  // The one-pixel margins let this panel's grey show round its white children as a border. The
  // height of 43 less the two margins leaves the 41 of kBLLogoHeight.
  pnlBeefAndLamb->AlignLayout().setContentsMargins(1, 1, 1, 1);
  pnlLogo = WhitePanel(pnlBeefAndLamb, alRight, nullptr);
  pnlLogo->resize(kBLLogoWidth, kBLLogoHeight);
  pnlBeefAndLamb->AlignLayout().addWidget(pnlLogo);
  imgLogo = new QLabel(QStringLiteral("BEEF + LAMB\nNEW ZEALAND"), pnlLogo);
  imgLogo->setFrameShape(QFrame::Box);
  imgLogo->setAlignment(Qt::AlignCenter);
  QFont logoFont = imgLogo->font();
  logoFont.setPixelSize(9);
  logoFont.setBold(true);
  imgLogo->setFont(logoFont);
  // In the panel of 93 by 41 this gives a label of 89 by 37, two pixels clear on each side.
  imgLogo->setGeometry(2, 2, kBLLogoWidth - 4, kBLLogoHeight - 4);
  pnlBeefAndLambHeader = WhitePanel(pnlBeefAndLamb, alClient, "Expense data supplied by Beef + Lamb New Zealand");
  pnlBeefAndLamb->AlignLayout().addWidget(pnlBeefAndLambHeader);
  pnlBeefAndLambBack2 = new TCustomPanel(PanelFrame);
  pnlBeefAndLambBack2->SetAlign(alBottom);
  pnlBeefAndLambBack2->SetBevelOuter(bvNone);
  pnlBeefAndLambBack2->SetColor(kBLBorderGrey);
  pnlBeefAndLambBack2->SetHeight(kBLFooterHeight);
  pnlBeefAndLambBack2->AlignLayout().setContentsMargins(1, 1, 1, 1);
  pnlBeefAndLamb2 = WhitePanel(pnlBeefAndLambBack2, alClient, "Beef + Lamb New Zealand:   By farmers.   For farmers.");
  pnlBeefAndLambBack2->AlignLayout().addWidget(pnlBeefAndLamb2);
  PanelFrame->AlignLayout().addWidget(pnlBeefAndLamb);
  PanelFrame->AlignLayout().addWidget(pnlBeefAndLambBack2);
  // Both panels stay hidden until Refresh finds a benchmark plan outside the UK.
  pnlBeefAndLamb->hide();
  pnlBeefAndLambBack2->hide();

  pnlName = new TCustomPanel(pnlButtons11);
  pnlName->SetAlign(alLeft);
  pnlName->SetBevelOuter(bvNone);
  // 110 + 135 + 12 makes 257 pixels: the field is 245 wide and starts at 6, so 6 remain free on
  // its right.
  pnlName->resize(kPlanNameCaption + kPlanNameField + 12, pnlButtons11->height());
  edtExpensePlanName = new TStringPanel(pnlName);
  edtExpensePlanName->SetCaption("Expense Plan Name");
  edtExpensePlanName->SetCaptionWidth(kPlanNameCaption);
  edtExpensePlanName->SetFieldWidth(kPlanNameField);
  edtExpensePlanName->setGeometry(6, 4, kPlanNameCaption + kPlanNameField, 22);
  edtExpensePlanName->SetOnValidate([this](QWidget&) { edtExpensePlanNameValidate(); });
}

// The static is built on the first call and kept for the run, so its address can be stored, as the
// constructor does with the editor's class in FSubFrameClass.
const TViewFrameClass& TFrameExpenseYears::FrameExpenseYearsClass() {
  static const TViewFrameClass kClass{"TFrameExpenseYears",
                                      [](QWidget* AOwner) { return new TFrameExpenseYears(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameExpenseYears::GetFrameClass() const { return FrameExpenseYearsClass(); }

TStoreList* TFrameExpenseYears::GetList() {
  auto* plan = dynamic_cast<TExpensePlan*>(GetSelObject());
  return plan ? &plan->GetYears() : nullptr;
}

void TFrameExpenseYears::AddItem(QObject* /*ASender*/) {
  if (!FExp || GetLocked() || FExp->GetSystemBL()) return;
  LogListStep("Add", "Expense Season");
  // The snapshot has to come before the list changes, so that it holds the plan without the new
  // year.
  if (FFarm) FFarm->SaveSnapshot();
  TExpenseYearList& years = FExp->GetYears();
  // The name is worked out before the blank year joins the list, so the new year is not among
  // those it is compared with.
  const std::string name = years.UniqueName("Season ", true);
  TExpenseYear* year = years.AddBlankYear();
  year->SetName(name);
  // Set ahead of Refresh, because LoadList selects the row whose year is FSubObject, wherever the
  // sorting puts it.
  FSubObject = year;
  Refresh();
}

// The benchmark test stands before the base call, since the base method does the actual deleting;
// DuplicateItem follows the same pattern.
void TFrameExpenseYears::DeleteItem(QObject* ASender) {
  if (!FExp || FExp->GetSystemBL()) return;
  TFrameList::DeleteItem(ASender);
  Refresh();
}

void TFrameExpenseYears::DuplicateItem(QObject* ASender) {
  if (!FExp || FExp->GetSystemBL()) return;
  TFrameList::DuplicateItem(ASender);
  Refresh();
}

void TFrameExpenseYears::LoadList() {
  // Cleared before the plan is tested, so that no rows of an earlier plan remain when there is
  // none now.
  MenuPanel1->Clear();
  if (!FExp) return;
  TExpenseYearList& years = FExp->GetYears();
  // This sorts the model's own list, not a copy, so year indexes taken before this call may no
  // longer fit.
  years.SortByYear();
  for (int i = 0; i < years.GetCount(); ++i) {
    TExpenseYear* year = years.GetYear(i);
    TMenuPanelItem* row = MenuPanel1->Add(year->YearRangeAsString());
    // The pointer is handed over as a TStoreObject, so code reading the row's data must take it as
    // that type before casting down to a year.
    row->SetData(static_cast<TStoreObject*>(year));
    row->SetImageIndex(FImageIndex);
    row->SetBold(year->GetIsInUse());
    if (year == FSubObject) row->SetSelected(true);
    row->OnSelect = [this](TMenuPanelItem* ASender) { ItemSelect(ASender); };
  }
}

void TFrameExpenseYears::ForgetPlan() {
  // With FExp null the name and check box handlers return at once, and LoadList leaves the list
  // empty, until the next Refresh reads the selected object again.
  FExp = nullptr;
  if (auto* year = dynamic_cast<TFrameExpenseYear*>(GetSubFrame())) year->ForgetYear();
}

void TFrameExpenseYears::Refresh() {
  FExp = dynamic_cast<TExpensePlan*>(GetSelObject());
  // A year an undo took away must not be tidied by its editor when the list moves on.
  if (auto* year = dynamic_cast<TFrameExpenseYear*>(GetSubFrame()); year && year->GetYear()) {
    TStoreList* years = GetList();
    // When the selected object is no expense plan there is no list at all, and the editor's year
    // counts as gone too.
    if (!years || years->IndexOf(year->GetYear()) < 0) year->ForgetYear();
  }
  TFrameList::Refresh();
  const bool benchmark = FExp && FExp->GetSystemBL();
  const bool uk = FContext && FContext->GetUK();
  edtExpensePlanName->SetText(FExp ? FExp->GetName() : std::string());
  edtExpensePlanName->SetReadOnly(GetLocked());
  pnlBeefAndLamb->setVisible(benchmark && !uk);
  pnlBeefAndLambBack2->setVisible(benchmark && !uk);
  // The tool bar goes by the benchmark flag alone, as does the context menu: a benchmark plan in
  // the UK shows no panels but still has neither of these.
  pnlToolBar1->setVisible(!benchmark);
  MenuPanel1->Inner().setContextMenuPolicy(benchmark ? Qt::NoContextMenu : Qt::CustomContextMenu);
  edtbeefandlamb->setVisible(DiagnosticFeatureActive());
  // Without the flag, merely showing a plan could run edtbeefandlambClick and write to the model
  // as if the user had clicked.
  FLoading = true;
  edtbeefandlamb->setChecked(benchmark);
  FLoading = false;
  FrameResize();
}

void TFrameExpenseYears::TidyUp() {
  TFrameList::TidyUp();
  // Stores a plan name that was typed but not yet validated.
  if (GetSelObject()) edtExpensePlanNameValidate();
}

void TFrameExpenseYears::FrameResize() {
  TFrameList::FrameResize();
  // Keeps two pixels free at the right: a panel 93 wide and a label 89 wide give x = 2. The lower
  // bound of 0 keeps the label's left edge in view when the panel is narrower than that.
  imgLogo->move(std::max(0, pnlLogo->width() - imgLogo->width() - 2), 2);
}

void TFrameExpenseYears::edtbeefandlambClick() {
  if (FLoading || !FExp || GetLocked()) return;
  FExp->SetSystemBL(edtbeefandlamb->isChecked());
}

void TFrameExpenseYears::edtExpensePlanNameValidate() {
  // An unchanged name returns early, so TidyUp can call this each time without touching the model.
  if (!FExp || GetLocked() || edtExpensePlanName->GetText() == FExp->GetName()) return;
  FExp->SetName(edtExpensePlanName->GetText());
}
