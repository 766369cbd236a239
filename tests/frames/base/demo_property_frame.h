#pragma once

#include <array>
#include <string>

#include "common/persist/store_object.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/base/frame_properties.h"

// A card page as the property pages build theirs, for the tests and the frames demo: five cards of fields of
// different sizes ("Name", "Stock", "Dates", "Costs" and "Notes") laid out on every refresh, the first showing the
// selected object's name. A card can be hidden (Hidden) to drop out of the layout.
class TDemoPropertyFrame : public TFrameProperties {
public:
  // The fields per card and the field width, in card order.
  static constexpr std::array<int, 5> kFieldCounts{1, 3, 2, 2, 4};
  static constexpr std::array<int, 5> kFieldWidths{220, 180, 200, 150, 160};

  explicit TDemoPropertyFrame(QWidget* AOwner = nullptr) : TFrameProperties(AOwner) {
    static const char* const kCaptions[] = {"Name", "Stock", "Dates", "Costs", "Notes"};
    for (size_t c = 0; c < Panels.size(); ++c) {
      auto* card = new TCustomPanel(PanelFront);
      card->SetCaption("");
      for (int f = 0; f < kFieldCounts[c]; ++f) {
        auto* field = new TStringPanel(card);
        std::string caption = kCaptions[c];
        if (f > 0) {
          caption += ' ';
          caption += std::to_string(f + 1);
        }
        field->SetCaption(caption);
        field->SetCaptionWidth(70);
        field->setGeometry(6, 5 + 25 * f, kFieldWidths[c], 21);
        Fields[c].push_back(field);
      }
      Panels[c] = card;
    }
    Loaded();
  }

  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TDemoPropertyFrame",
                                        [](QWidget* AOwner) { return new TDemoPropertyFrame(AOwner); }};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }

  void Refresh() override {
    ++Refreshes;
    TFrameProperties::Refresh();
    const auto* object = dynamic_cast<const TStoreObject*>(GetSelObject());
    Fields[0][0]->SetText(object ? object->GetName() : "");
    for (size_t c = 0; c < Panels.size(); ++c) Panels[c]->setVisible(!Hidden[c]);
    ArrangeCards({Panels[0], Panels[1], Panels[2], Panels[3], Panels[4]});
  }
  void TidyUp() override {
    ++TidyUps;
    TFrameProperties::TidyUp();
  }

  std::array<TCustomPanel*, 5> Panels{};
  std::array<std::vector<TStringPanel*>, 5> Fields;
  std::array<bool, 5> Hidden{};
  int Refreshes = 0;
  int TidyUps = 0;
};
