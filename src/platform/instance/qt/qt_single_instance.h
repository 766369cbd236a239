#pragma once

#include <memory>
#include <string>

#include "platform/instance/single_instance.h"

class QLocalServer;

// The instance name as a local socket (QLocalServer) at a path: held while the server listens; another instance is
// running when a connection to it succeeds. A socket left by a program that ended without releasing it is taken
// over. Needs a QCoreApplication.
class TQtSingleInstance : public TSingleInstance {
public:
  explicit TQtSingleInstance(std::string AName = DefaultInstanceName());
  ~TQtSingleInstance() override;

  bool OtherInstanceRunning() const override;
  bool Claim() override;
  void Release() override;
  bool Claimed() const override;

private:
  std::string FName;
  std::unique_ptr<QLocalServer> FServer;
};
