/*
 * Connects a selector to a Qt button by way of an adapter object that lives as a child of that
 * button. SetButton finds or makes the adapter, and Bind has the selector push its caption and
 * menu into it. Clicks travel the other way, from the QMenu through Triggered to the selector's
 * MenuClick.
 */
#include "reports/summary/select/panel_select_button.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "controls/buttons/panel_button.h"
#include "reports/summary/select/button_select.h"
#include "reports/summary/select/select_menu.h"

TPanelSelectButton::TPanelSelectButton(TPanelButton& AButton) : QObject(&AButton), FButton(&AButton) {}

TPanelSelectButton::~TPanelSelectButton() {
  // Freed with the button: the button is half taken apart by now, so only the selector is told.
  if (FSelect) FSelect->ButtonGone(*this);
}

TPanelSelectButton* TPanelSelectButton::Find(TPanelButton& AButton) {
  for (QObject* child : AButton.children())
    if (auto* adapter = dynamic_cast<TPanelSelectButton*>(child)) return adapter;
  return nullptr;
}

void TPanelSelectButton::Bind(TButtonSelect& ASelect) {
  // The old selector answers by calling ReleaseMenu on this adapter, which clears FSelect and
  // FMenu; the new selector must therefore be stored afterwards.
  if (FSelect && FSelect != &ASelect) FSelect->SetButton(nullptr);
  FSelect = &ASelect;
  ASelect.SetButton(this);
}

void TPanelSelectButton::SetCaption(const std::string& ACaption) { FButton->SetCaption(ACaption); }

void TPanelSelectButton::ShowArrow() {
  FButton->SetArrow(true);
  FButton->SetArrowDir(adDown);
  FButton->SetArrowStyle(asMini);
  FButton->SetArrowPos(apRight);
}

void TPanelSelectButton::ShowMenu(const TSelectMenu& AMenu) {
  if (!FMenu) {
    FMenu = new QMenu(FButton);
    // Connected once, when the QMenu is made; later calls refill the same menu, so one click is
    // not handled twice.
    connect(FMenu, &QMenu::triggered, this, [this](QAction* AAction) { Triggered(AAction); });
  }
  FMenu->clear();
  for (const TSelectMenuEntry& entry : AMenu.GetEntries()) {
    QAction* action = FMenu->addAction(QString::fromStdString(entry.Caption));
    action->setCheckable(true);
    action->setChecked(entry.Checked);
    action->setVisible(entry.Visible);
    action->setData(entry.Tag);
  }
  FButton->SetPopupMenu(FMenu);
}

void TPanelSelectButton::ShowChecks(const TSelectMenu& AMenu) {
  if (!FMenu) return;
  const QList<QAction*> actions = FMenu->actions();
  const auto& entries = AMenu.GetEntries();
  for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(entries.size()); ++i)
    actions[i]->setChecked(entries[static_cast<size_t>(i)].Checked);
}

void TPanelSelectButton::ReleaseMenu() {
  FSelect = nullptr;
  if (!FMenu) return;
  // A popup menu that someone else has since put on the button is left in place.
  if (FButton->GetPopupMenu() == FMenu) FButton->SetPopupMenu(nullptr);
  // The menu lives on until the event loop deletes it, so it is disconnected now to keep late
  // clicks from arriving.
  FMenu->disconnect(this);
  FMenu->deleteLater();
  FMenu = nullptr;
}

void TPanelSelectButton::Triggered(QAction* AAction) {
  if (!FSelect) return;
  const QPointer<TPanelSelectButton> alive(this);
  // The tag is read before MenuClick runs, because a menu rebuild during the click deletes the
  // actions, AAction among them.
  FSelect->MenuClick(AAction->data().toInt());
  // The selector's OnSelChange may have freed the selector or the frame with its button.
  if (alive && FSelect) ShowChecks(FSelect->GetMenu());
}

void SetButton(TButtonSelect& ASelect, TPanelButton* AButton) {
  if (!AButton) {
    ASelect.SetButton(nullptr);
    return;
  }
  TPanelSelectButton* adapter = TPanelSelectButton::Find(*AButton);
  // The button, as QObject parent, owns the new adapter and frees it.
  if (!adapter) adapter = new TPanelSelectButton(*AButton);
  adapter->Bind(ASelect);
}
