/*
 * Starts the running test executable again as a child process with a changed environment and waits
 * for its exit code.
 */
#include "support/qt/system_fonts_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

int RunWithSystemFonts(const std::string& AFilter, const std::string& AOutput) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("FONTCONFIG_FILE");
  environment.insert(kSystemFontsVariable, QString::fromStdString(AOutput));
  child.setProcessEnvironment(environment);
  // The child's output goes straight to this program's own, so its test failures show in the log.
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromStdString("--gtest_filter=" + AFilter)});
  // Waits at most two minutes; a failed start, a timeout and a crash all give -1.
  if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) return -1;
  return child.exitCode();
}
