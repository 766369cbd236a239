#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/series/annual_single.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/tab_edit.h"
#include "frames/properties/monthly_popup.h"
#include "platform/dialog/dialog_runner.h"

// Types AText into the value cell of a data row and leaves the editor open, as a user who has not yet left the cell.
inline void TypeValue(TMonthlyPopup& APopup, int ARow, const char* AText) {
  if (!APopup.isVisible()) {
    APopup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&APopup));
  }
  // A second click on the selected cell opens its editor.
  APopup.QuorReport1->SelectCell(0, btData, 1, ARow);
  APopup.QuorReport1->SelectCell(0, btData, 1, ARow);
  TQuorReportEdit& editor = APopup.QuorReport1->Editor();
  ASSERT_TRUE(editor.Active()) << "row " << ARow;
  editor.EditBox().selectAll();
  QTest::keyClicks(&editor.EditBox(), AText);
}

// Types AText into a row and closes the cell, as leaving it does.
inline void EnterValue(TMonthlyPopup& APopup, int ARow, const char* AText) {
  TypeValue(APopup, ARow, AText);
  APopup.QuorReport1->FinishEditing();
}

inline std::array<float, 12> PatternOf(const TAnnualSingle& ASeries) {
  std::array<float, 12> values{};
  for (int m = 1; m <= 12; ++m) values[static_cast<size_t>(m - 1)] = ASeries.GetByMonth(m, 0);
  return values;
}

// Plays the user of a monthly popup, installed for its lifetime: when a popup is shown, Act gets it (set up and
// placed as the caller left it) and gives the answer; the class names shown are kept.
class TPopupUser : public TDialogRunner {
public:
  explicit TPopupUser(std::function<TModalResult(TMonthlyPopup&)> AAct) : Act(std::move(AAct)) {
    SetDialogRunner(this);
  }
  ~TPopupUser() override { SetDialogRunner(nullptr); }
  TPopupUser(const TPopupUser&) = delete;
  TPopupUser& operator=(const TPopupUser&) = delete;

  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown.push_back(AClassName);
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* popup = dynamic_cast<TMonthlyPopup*>(widget)) return Act(*popup);
    ADD_FAILURE() << "no popup for \"" << AClassName << "\"";
    return TModalResult::mrCancel;
  }

  std::function<TModalResult(TMonthlyPopup&)> Act;
  std::vector<std::string> Shown;
};
