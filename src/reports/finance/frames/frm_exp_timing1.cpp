/*
 * Edits an expense timing directly in the object given to SetTiming, which has to be set before
 * Execute for the controls to be filled. Each validation handler checks the timing and the lock,
 * stores the one changed value and calls UpdateControls, which reconciles the timing and writes it
 * back to all the controls. The month controls run from July while the timing is addressed by
 * calendar month, so every access goes through MonthOfIndex.
 */
#include "reports/finance/frames/frm_exp_timing1.h"

#include <QCheckBox>
#include <QPushButton>

#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "model/finance/expense_timing.h"
#include "platform/window/screen.h"
#include "reports/finance/expenses/expense_timing_rules.h"

namespace {

constexpr int kTimingHeight = 250;       // pixels
constexpr int kTimingRowHeight = 22;     // pixels
constexpr int kTimingPanelTop = 64;      // pixels
constexpr int kTimingColumnWidth = 110;  // pixels
constexpr TColour kCream = 0xF0FBFF;     // red 255, green 251, blue 240

// The calendar month of a control index from July.
int MonthOfIndex(int AIndex) { return AIndex <= 5 ? AIndex + 7 : AIndex - 5; }

}  // namespace

TfrmExpTiming1::TfrmExpTiming1(QWidget* AOwner) : TModalForm("TfrmExpTiming1", AOwner) {
  setWindowTitle(QStringLiteral("Expense Item Timing"));
  setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kTimingHeight);

  edtFreq = new TListPanel(this);
  edtFreq->SetCaptionWidth(0);
  edtFreq->SetFieldWidth(120);
  edtFreq->SetItems(TExpenseTimingRules::Frequencies());
  edtFreq->setGeometry(8, 8, 124, kTimingRowHeight);
  edtFreq->SetOnValidate([this](QWidget&) { edtFreqValidate(); });
  edtFrom = new TListPanel(this);
  edtFrom->SetCaption("from");
  edtFrom->SetCaptionWidth(40);
  edtFrom->SetFieldWidth(110);
  edtFrom->setGeometry(8, 36, 154, kTimingRowHeight);
  edtFrom->SetOnValidate([this](QWidget&) { edtFromValidate(); });

  // The percentages under the tick boxes: Panel1 lies at Panel2's place, one of them shown at a time.
  Panel2 = new TCustomPanel(this);
  Panel1 = new TCustomPanel(this);
  for (TCustomPanel* panel : {Panel1, Panel2}) {
    panel->SetBevelOuter(bvNone);
    panel->SetColor(kCream);
    panel->setGeometry(4, kTimingPanelTop, kWidth - 8, 6 * kTimingRowHeight + 8);
  }
  for (int i = 0; i < 12; ++i) {
    // Six months to a column. Index 8, March, falls in the second column, third row: x = 4 + 110 =
    // 114 and y = 4 + 2 × 22 = 48.
    const int x = 4 + (i / 6) * kTimingColumnWidth;
    const int y = 4 + (i % 6) * kTimingRowHeight;
    // Index 0 gives month 7 (July), 5 gives 12, 6 wraps to 1 (January) and 11 gives 6 (June).
    const std::string name = LongMonthName(MonthOfIndex(i));
    TNumPanel* field = new TNumPanel(Panel2);
    field->SetCaption(name);
    field->SetCaptionWidth(62);
    field->SetFieldWidth(40);
    field->SetSuffix("%");
    field->SetDecimals(0);
    field->SetDisplayZero(false);
    field->setGeometry(x, y, kTimingColumnWidth - 4, kTimingRowHeight - 2);
    // The field is captured along with the form so that the shared handler can look up which month
    // it stands for.
    field->SetOnValidate([this, field](QWidget&) { NumPanelValidate(*field); });
    edtMonth[static_cast<size_t>(i)] = field;
    auto* tick = new QCheckBox(QString::fromStdString(name), Panel1);
    // The ticks only display which months are due; they follow from the timing and are not for
    // clicking.
    tick->setEnabled(false);
    tick->setGeometry(x + 4, y, kTimingColumnWidth - 8, kTimingRowHeight - 2);
    chkMonth[static_cast<size_t>(i)] = tick;
  }
  Panel1->hide();

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnOK->setGeometry(kWidth - 170, kTimingHeight - 36, 78, 28);
  btnCancel->setGeometry(kWidth - 86, kTimingHeight - 36, 78, 28);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmExpTiming1::SetPosition(int AX, int AY) {
  // The bounds carry an origin as well as a size, because the virtual screen of several monitors
  // need not start at 0, 0.
  const TWindowBounds screen = GetScreen().VirtualScreen();
  const TExpenseTimingRules::TPlace place =
      TExpenseTimingRules::Place(AX, AY, width(), height(), screen.Left, screen.Top, screen.Width, screen.Height);
  move(place.Left, place.Top);
}

bool TfrmExpTiming1::Execute() {
  FormShow();
  FOK = ShowModal() == TModalResult::mrOK;
  return FOK;
}

void TfrmExpTiming1::FormShow() {
  if (FTiming) edtFreq->SetItemIndex(FTiming->GetFrequency());
  UpdateControls();
}

// Brings every control into line with the timing. It is the one place where the lock, the
// frequency and the month values reach the screen, so whatever changes the timing here calls it
// afterwards. Without a timing the controls stay as they were.
void TfrmExpTiming1::UpdateControls() {
  if (!FTiming) return;
  const TExpFreq freq = FTiming->GetFrequency();
  edtFreq->SetReadOnly(FLocked);
  edtFrom->SetReadOnly(FLocked);
  edtFreq->SetItemIndex(freq);
  edtFrom->setEnabled(TExpenseTimingRules::FromEnabled(freq));
  edtFrom->SetCaption(TExpenseTimingRules::FromCaption(freq));
  const int choices = TExpenseTimingRules::FromChoiceCount(freq);
  // The list is replaced only when the number of choices differs, and before the index is set
  // below, so that the index refers to the new list.
  if (static_cast<int>(edtFrom->GetItems().size()) != choices) edtFrom->SetItems(TExpenseTimingRules::FromChoices(choices));
  if (TExpenseTimingRules::FromEnabled(freq))
    edtFrom->SetItemIndex(TExpenseTimingRules::ChoiceOfMonth(FTiming->GetFrom(), freq));
  // Reconciled before the months are read, so that the loop below shows the settled figures and
  // not those from before the change.
  FTiming->Reconcile();
  const bool ticks = TExpenseTimingRules::TicksShown(freq);
  Panel1->setVisible(ticks);
  Panel2->setVisible(!ticks);
  for (int i = 0; i < 12; ++i) {
    const int month = MonthOfIndex(i);
    chkMonth[static_cast<size_t>(i)]->setChecked(FTiming->GetByMonth(month));
    TNumPanel* field = edtMonth[static_cast<size_t>(i)];
    field->SetValue(FTiming->GetPctByMonth(month));
    // Percentages can be typed only for an unlocked custom timing; otherwise the fields just show
    // the timing.
    field->SetReadOnly(freq != efCustom || FLocked);
  }
  btnOK->setEnabled(true);
}

void TfrmExpTiming1::edtFreqValidate() {
  if (!FTiming || FLocked) return;
  const int index = edtFreq->GetItemIndex();
  // The list index is cast straight to TExpFreq, so the items must stand in the order of the enum;
  // an index outside its range is dropped and the timing is left alone.
  if (index < efMonth || index > efCustom) return;
  FTiming->SetFrequency(static_cast<TExpFreq>(index));
  UpdateControls();
}

void TfrmExpTiming1::edtFromValidate() {
  if (!FTiming || FLocked) return;
  const int choice = edtFrom->GetItemIndex();
  // No selection or an index beyond twelve choices stores nothing; the rest are turned into a
  // month by the same rules class that makes the list.
  if (choice < 0 || choice > 11) return;
  FTiming->SetFrom(TExpenseTimingRules::MonthOfChoice(choice));
  UpdateControls();
}

void TfrmExpTiming1::NumPanelValidate(TNumPanel& ASender) {
  if (!FTiming || FLocked || FTiming->GetFrequency() != efCustom) return;
  // The sender is found by its address; a field that is not in edtMonth would store nothing.
  for (int i = 0; i < 12; ++i)
    if (edtMonth[static_cast<size_t>(i)] == &ASender) FTiming->SetPctByMonth(MonthOfIndex(i), ASender.GetValue());
  // All the months are written back, not just the one typed in, as reconciling may alter another.
  UpdateControls();
}

void TfrmExpTiming1::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmExpTiming1::btnCancelClick() {
  // The edits already made stay in the timing; it is for the caller to act on this result.
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}
