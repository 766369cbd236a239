#include "platform/dialog/qt/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/prompt/message_prompt.h"

namespace {

// Each file dialog is owned by the window it was opened from (the active one), as a dialog of that window: it stands
// over it, and once it closes that window has the keyboard again (ShowModalDialog).

void Prepare(QFileDialog& ADialog, const TFileDialogOptions& AOptions) {
  ADialog.setOption(QFileDialog::DontUseNativeDialog);
  ADialog.setWindowTitle(QString::fromStdString(AOptions.Title));
  if (!AOptions.Filter.empty()) ADialog.setNameFilter(QtFileFilter(AOptions.Filter));
  if (!AOptions.InitialDir.empty()) ADialog.setDirectory(QString::fromStdString(AOptions.InitialDir));
  if (!AOptions.FileName.empty()) ADialog.selectFile(QString::fromStdString(AOptions.FileName));
  ADialog.setDefaultSuffix(QString::fromStdString(AOptions.DefaultExt));
  // Qt's own dialog opens its detail columns narrower than their texts ("12....KiB", "19 Dec...:28:24"): size, type
  // and date fit what they show, and the name takes the rest.
  if (auto* view = ADialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < header->count(); ++i) header->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  }
}

}  // namespace

TModalResult ShowModalDialog(QDialog& ADialog, const std::string& AClassName) {
  return GetDialogRunner().ShowModal(AClassName, [&ADialog] {
    const QWidget* owner = ADialog.parentWidget();
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
      FitDialogInto(ADialog, screen->availableGeometry());
    const int code = ADialog.exec();
    // The window it was opened from takes the keyboard back (a window manager would hand it back; without one the
    // keyboard stays with no window).
    if (QWidget* owner = ADialog.parentWidget(); owner && owner->isVisible()) owner->window()->activateWindow();
    if (code == QDialog::Accepted) return TModalResult::mrOK;
    if (code == QDialog::Rejected) return TModalResult::mrCancel;
    return static_cast<TModalResult>(code);
  });
}

void FitDialogInto(QDialog& ADialog, const QRect& AArea) {
  if (AArea.isEmpty()) return;
  // A window that was never sized takes its layout's size when it shows: take it now to measure it.
  if (!ADialog.testAttribute(Qt::WA_Resized)) ADialog.adjustSize();
  const QSize size = ADialog.size().boundedTo(AArea.size());
  if (size != ADialog.size()) {
    ADialog.setMinimumSize(ADialog.minimumSize().boundedTo(size));
    ADialog.resize(size);
  }
  // Unplaced dialogs are centred on their owner and kept on the screen as they show; a placed one is kept here.
  if (ADialog.testAttribute(Qt::WA_Moved)) {
    const int left = std::clamp(ADialog.x(), AArea.left(), AArea.right() + 1 - size.width());
    const int top = std::clamp(ADialog.y(), AArea.top(), AArea.bottom() + 1 - size.height());
    if (left != ADialog.x() || top != ADialog.y()) ADialog.move(left, top);
  }
}

QString QtFileFilter(const std::string& AFilter) {
  const QStringList parts = QString::fromStdString(AFilter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  return filters.join(";;");
}

std::vector<std::string> TQtFileDialogs::Open(const TFileDialogOptions& AOptions) {
  QFileDialog dialog(QApplication::activeWindow());
  Prepare(dialog, AOptions);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(AOptions.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  std::vector<std::string> files;
  if (ShowModalDialog(dialog, "TOpenDialog") != TModalResult::mrOK) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(file.toStdString());
  return files;
}

std::optional<std::string> TQtFileDialogs::ChooseFolder(const std::string& ATitle, const std::string& AInitialFolder) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(ATitle));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setDirectory(QString::fromStdString(AInitialFolder));
  if (ShowModalDialog(dialog, "TFolderDialog") != TModalResult::mrOK) return std::nullopt;
  const QStringList folders = dialog.selectedFiles();
  if (folders.isEmpty()) return std::nullopt;
  const std::string folder = folders.front().toStdString();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    if (GetMessagePrompt().Show("The folder \"" + folder + "\" does not exist. Create it?", TPromptKind::Confirmation,
                                {TPromptButton::Yes, TPromptButton::No}) != TPromptButton::Yes)
      return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (error) {
      GetMessagePrompt().Show("Unable to create the folder \"" + folder + "\".", TPromptKind::Error,
                              {TPromptButton::OK});
      return std::nullopt;
    }
  }
  return folder;
}

std::optional<std::string> TQtFileDialogs::Save(const TFileDialogOptions& AOptions) {
  QFileDialog dialog(QApplication::activeWindow());
  Prepare(dialog, AOptions);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog asks before replacing an existing file.
  if (ShowModalDialog(dialog, "TSaveDialog") != TModalResult::mrOK) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return WithDefaultExtension(files.front().toStdString(), AOptions.DefaultExt);
}
