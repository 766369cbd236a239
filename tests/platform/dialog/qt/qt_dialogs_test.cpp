/*
 * Tests the Qt file dialogs, message prompt and dialog runner by showing real modal dialogs. Such
 * a call blocks until the dialog closes, so each test first hands an action to WhenModal, and a
 * timer runs it inside the dialog's event loop. The action has to close the dialog, by a button, a
 * result or a rejection; the blocked call then returns and the test checks its answer.
 */
#include "platform/dialog/qt/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/prompt/qt/qt_message_prompt.h"
#include "support/fake_folders.h"

namespace {

// Acts on the modal dialog once it shows (polled by a timer, so nothing waits a fixed time).
void WhenModal(std::function<void(QWidget&)> AAction) {
  // The action is copied into the lambda, because this function returns long before the timer
  // fires.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, AAction] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      // Stopped before the action runs: an action may process events itself, and a timer still
      // running would then start it a second time.
      timer->stop();
      timer->deleteLater();
      AAction(*modal);
    }
  });
  timer->start();
}

// Clicks the button that Enter would press. If there is none, it records a failure and leaves the
// dialog open.
void PressDefault(QWidget& AModal) {
  for (QPushButton* button : AModal.findChildren<QPushButton*>())
    if (button->isDefault()) {
      button->click();
      return;
    }
  ADD_FAILURE() << "No default button";
}

}  // namespace

TEST(QtDialogs, FilterInQtForm) {
  // Patterns are split by semicolons in the program's form and by spaces in Qt's, where two
  // semicolons part the entries instead.
  EXPECT_EQ(QtFileFilter("Farm files|*.tvx;*.tvxg|All|*.*").toStdString(), "Farm files (*.tvx *.tvxg);;All (*.*)");
  EXPECT_EQ(QtFileFilter("").toStdString(), "");
}

TEST(QtDialogs, PromptAnswersWithTheDefaultButtonOrCancelWhenClosed) {
  TQtMessagePrompt prompt;
  WhenModal(PressDefault);
  EXPECT_EQ(prompt.Show("Save the farm?", TPromptKind::Confirmation,
                        {TPromptButton::Yes, TPromptButton::No, TPromptButton::Cancel}),
            TPromptButton::Yes);
  // Closing the window presses no button, and the prompt reports that as Cancel.
  WhenModal([](QWidget& AModal) { AModal.close(); });
  EXPECT_EQ(prompt.Show("Replace it?", TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}),
            TPromptButton::Cancel);
}

TEST(QtDialogs, RunnerShowsTheDialogAndGivesItsResult) {
  QDialog dialog;
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  WhenModal(PressDefault);
  // The same dialog object is shown three times, so the runner must leave it usable and not delete
  // it.
  EXPECT_EQ(ShowModalDialog(dialog, "TfrmTest"), TModalResult::mrOK);
  WhenModal([](QWidget& AModal) { AModal.close(); });
  EXPECT_EQ(ShowModalDialog(dialog, "TfrmTest"), TModalResult::mrCancel);
  // A result other than accept or reject is passed to done() as the number of the TModalResult and
  // has to come back unchanged.
  WhenModal([](QWidget& AModal) { static_cast<QDialog&>(AModal).done(static_cast<int>(TModalResult::mrYes)); });
  EXPECT_EQ(ShowModalDialog(dialog, "TfrmTest"), TModalResult::mrYes);
}

TEST(QtDialogs, SaveDialogAddsTheDefaultExtension) {
  TFakeFolders folders;
  TQtFileDialogs dialogs;
  WhenModal([](QWidget& AModal) {
    auto& dialog = static_cast<QFileDialog&>(AModal);
    // This is the object name of the name field in Qt's own file dialog, so the test needs that
    // dialog and not a native one.
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText("copy");
    // QFileDialog makes accept() protected; through QDialog it is public and, being virtual, still
    // runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();
  });
  const auto saved = dialogs.Save({"Save", "Farm files|*.tvx", folders.Temp(), "", "tvx", false});
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(std::filesystem::path(*saved).filename(), "copy.tvx");

  // With a file there to choose, the empty result below comes from the rejection and not from an
  // empty folder.
  std::ofstream(folders.Temp() + "/one.tvx") << "x";
  WhenModal([](QWidget& AModal) { static_cast<QDialog&>(AModal).reject(); });
  EXPECT_TRUE(dialogs.Open({"Open", "Farm files|*.tvx", folders.Temp(), "", "tvx", true}).empty());
}

// The file list's size, type and date columns are as wide as what they show; the name column takes the rest.
TEST(QtDialogs, TheFileListsDetailColumnsFitTheirTexts) {
  TFakeFolders folders;
  std::ofstream(folders.Temp() + "/demo-farm.tvx") << std::string(12345, 'x');
  TQtFileDialogs dialogs;
  // Set at the end of the action: a failed ASSERT in the lambda leaves only the lambda, so this
  // shows that the checks ran to the end.
  bool checked = false;
  WhenModal([&checked](QWidget& AModal) {
    auto* view = AModal.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    ASSERT_EQ(header->count(), 4);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
    // Once the folder is read, each detail column is at least as wide as its widest text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
    // Lets pending layout work run, so the column widths reflect the rows just loaded.
    QApplication::processEvents();
    for (int i = 1; i < 4; ++i) {
      SCOPED_TRACE(i);
      // sizeHintForColumn is protected in QTreeView but public in its base class; the virtual call
      // still gives the tree's own answer.
      EXPECT_GE(header->sectionSize(i), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(i));
    }
    checked = true;
    static_cast<QDialog&>(AModal).reject();
  });
  EXPECT_TRUE(dialogs.Open({"Open", "Farm files|*.tvx", folders.Temp(), "", "tvx", false}).empty());
  EXPECT_TRUE(checked);
}

// A file dialog is a dialog of the window it was opened from, and that window has the keyboard again once it closes.
TEST(QtDialogs, AFileDialogBelongsToTheActiveWindowWhichIsActiveAgainAfterIt) {
  TFakeFolders folders;
  QWidget main;
  main.resize(400, 300);
  main.show();
  main.activateWindow();
  QApplication::processEvents();
  // The dialog takes the active window as its owner, so opening it before main is active would
  // leave the parent undecided.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  TQtFileDialogs dialogs;
  QWidget* owner = nullptr;
  WhenModal([&owner](QWidget& AModal) {
    // Read while the dialog is open, since it may no longer exist once Open returns.
    owner = AModal.parentWidget();
    static_cast<QDialog&>(AModal).reject();
  });
  EXPECT_TRUE(dialogs.Open({"Open", "Farm files|*.tvx", folders.Temp(), "", "tvx", false}).empty());
  EXPECT_EQ(owner, &main);
  // Gives the change of active window back to main a chance to be handled before it is checked.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &main);
}
