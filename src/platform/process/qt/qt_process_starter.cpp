/*
 * Converts the program path and each argument from UTF-8 to Qt strings, then returns whether
 * QProcess::startDetached launched them.
 */
#include "platform/process/qt/qt_process_starter.h"

#include <QProcess>
#include <QStringList>

bool TQtProcessStarter::StartDetached(const std::string& AProgram, const std::vector<std::string>& AArguments) {
  QStringList arguments;
  for (const std::string& argument : AArguments) arguments << QString::fromStdString(argument);
  return QProcess::startDetached(QString::fromStdString(AProgram), arguments);
}
