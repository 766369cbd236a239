#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/land/block_area_check.h"
#include "model/land/block_area_dialog.h"

// The block-area dialog, installed for the fake's lifetime: each showing records the title and hint it opens with,
// then plays the user's part (OnShow) on the check.
class TFakeBlockAreaDialog : public TBlockAreaDialog {
public:
  TFakeBlockAreaDialog() { SetBlockAreaDialog(this); }
  ~TFakeBlockAreaDialog() override { SetBlockAreaDialog(nullptr); }
  TFakeBlockAreaDialog(const TFakeBlockAreaDialog&) = delete;
  TFakeBlockAreaDialog& operator=(const TFakeBlockAreaDialog&) = delete;

  void ShowModal(TBlockAreaCheck& ACheck) override {
    Titles.push_back(ACheck.GetTitle());
    Hints.push_back(ACheck.GetHint());
    if (OnShow) OnShow(ACheck);
  }

  std::function<void(TBlockAreaCheck&)> OnShow;
  std::vector<std::string> Titles;
  std::vector<std::string> Hints;
};
