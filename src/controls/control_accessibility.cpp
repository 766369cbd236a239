/*
 * Gives Qt's accessibility layer an interface for the program's own widgets. ControlInterface
 * picks a role from the widget's class, and TControlAccessible then reads name, value and state
 * from the live widget at each query, so it keeps no copy that could go stale. Both go by
 * dynamic_cast, which also matches derived classes, so a more specific class has to be tested
 * before its base.
 */
#include "controls/control_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <string>

#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_panel.h"

namespace {

QString Text(const std::string& AText) { return QString::fromStdString(AText); }

// Puts a space between the two captions only when both are set: "Save" and "As" give "Save As",
// while "Save" and an empty second caption give "Save" with no trailing space.
QString ItemCaption(const TButtonBarItem& AItem) {
  const std::string first = AItem.GetCaption1();
  const std::string second = AItem.GetCaption2();
  return Text(first.empty() || second.empty() ? first + second : first + " " + second);
}

// The menu panel's name when none is set: its caption, else its first header's.
QString MenuName(const TMenuPanel& APanel) {
  if (!APanel.GetCaption().empty()) return Text(APanel.GetCaption());
  for (int i = 0; i < APanel.Count(); ++i) {
    const TMenuPanelItem* item = APanel.Items(i);
    if (item->GetStyle() == isHeader || item->GetStyle() == isFlushHeader) return Text(item->GetCaption());
  }
  return {};
}

// Reports only the first selected item, even if several are selected, and an empty string when
// none is.
QString MenuValue(TMenuPanel& APanel) {
  const TMenuPanelItem* item = APanel.FirstSelected();
  return item ? Text(item->GetCaption()) : QString();
}

class TControlAccessible : public QAccessibleWidget {
public:
  TControlAccessible(QWidget* AWidget, QAccessible::Role ARole) : QAccessibleWidget(AWidget, ARole) {}

  QString text(QAccessible::Text AText) const override {
    QWidget* w = widget();
    if (AText == QAccessible::Name) {
      if (!w->accessibleName().isEmpty()) return w->accessibleName();
      if (auto* field = dynamic_cast<TEditPanel*>(w)) return Text(field->GetCaption());
      // A TPanelButton is also a TCustomPanel but keeps a caption of its own, so it must be caught
      // before the general panel case at the end.
      if (auto* button = dynamic_cast<TPanelButton*>(w)) return Text(button->GetCaption());
      if (auto* item = dynamic_cast<TButtonBarItem*>(w)) return ItemCaption(*item);
      if (auto* menu = dynamic_cast<TMenuPanel*>(w)) return MenuName(*menu);
      // The inner drawing widget has no caption to offer, so it borrows the name of the menu panel
      // it sits in, that panel's explicitly set name first.
      if (auto* inner = dynamic_cast<TMenuPanelDraw*>(w)) {
        auto* menu = dynamic_cast<TMenuPanel*>(inner->parentWidget());
        if (menu) return menu->accessibleName().isEmpty() ? MenuName(*menu) : menu->accessibleName();
      }
      if (auto* bar = dynamic_cast<TButtonBar*>(w)) {
        if (!bar->GetCaption().empty()) return Text(bar->GetCaption());
        QString names;
        // A bar without a caption is named after its items: "Day" and "Week" give "Day, Week".
        for (int i = 0; i < bar->Count(); ++i) names += (i ? ", " : "") + ItemCaption(bar->GetItem(i));
        return names;
      }
      if (auto* panel = dynamic_cast<TCustomPanel*>(w)) return Text(panel->GetCaption());
    }
    if (AText == QAccessible::Value) {
      // A field that hides its text answers with an empty value, so the text is not read out
      // either.
      if (auto* field = dynamic_cast<TEditPanel*>(w)) return field->GetHideText() ? QString() : Text(field->GetText());
      if (auto* menu = dynamic_cast<TMenuPanel*>(w)) return MenuValue(*menu);
      if (auto* inner = dynamic_cast<TMenuPanelDraw*>(w))
        if (auto* menu = dynamic_cast<TMenuPanel*>(inner->parentWidget())) return MenuValue(*menu);
      if (auto* bar = dynamic_cast<TButtonBar*>(w))
        return bar->GetItemIndex() >= 0 ? ItemCaption(bar->GetItem(bar->GetItemIndex())) : QString();
    }
    // Other kinds of text, and widgets that matched no case above, get Qt's standard answer.
    return QAccessibleWidget::text(AText);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Only a toggle or radio button has a lasting down state; a plain push button is left
    // uncheckable so that it is not announced as a check box.
    if (auto* button = dynamic_cast<TPanelButton*>(widget()); button && (button->GetToggle() || button->GetRadioButton())) {
      s.checkable = true;
      s.checked = button->GetDown();
    }
    if (auto* item = dynamic_cast<TButtonBarItem*>(widget())) {
      s.checkable = true;
      s.checked = item->GetDown();
    }
    if (auto* field = dynamic_cast<TEditPanel*>(widget())) s.readOnly = field->GetReadOnly();
    return s;
  }
};

// Ignores the class name Qt passes and goes by the object itself. Null means "not one of ours" and
// lets Qt try its other factories.
QAccessibleInterface* ControlInterface(const QString&, QObject* AObject) {
  auto* w = dynamic_cast<QWidget*>(AObject);
  if (!w) return nullptr;
  QAccessible::Role role;
  // TDatePanel derives from TEditPanel, so the combo box test has to stand before the editable
  // text one, or date fields would be announced as plain edits.
  if (dynamic_cast<TPanelButton*>(w) || dynamic_cast<TButtonBarItem*>(w))
    role = QAccessible::Button;
  else if (dynamic_cast<TButtonBar*>(w))
    role = QAccessible::Grouping;
  else if (dynamic_cast<TListPanel*>(w) || dynamic_cast<TDatePanel*>(w))
    role = QAccessible::ComboBox;
  else if (dynamic_cast<TEditPanel*>(w))
    role = QAccessible::EditableText;
  else if (dynamic_cast<TMenuPanel*>(w) || dynamic_cast<TMenuPanelDraw*>(w))
    role = QAccessible::List;
  else if (dynamic_cast<TQuorReport*>(w))
    role = QAccessible::Table;
  else if (dynamic_cast<TPlotPanel*>(w))
    role = QAccessible::Chart;
  else
    return nullptr;
  // Qt's accessibility cache takes ownership of the interface and deletes it.
  return new TControlAccessible(w, role);
}

}  // namespace

void EnsureControlAccessibility() {
  // The initializer of a local static runs once, on the first call; later calls do nothing.
  static const bool installed = [] {
    QAccessible::installFactory(ControlInterface);
    return true;
  }();
  (void)installed;
}
