/*
 * Claims the name by listening on a local socket and asks about it by trying to connect. Claim
 * first makes sure that nobody answers, since it then removes the socket file, which would cut off
 * a live owner.
 */
#include "platform/instance/qt/qt_single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

TQtSingleInstance::TQtSingleInstance(std::string AName) : FName(std::move(AName)) {}

TQtSingleInstance::~TQtSingleInstance() { Release(); }

bool TQtSingleInstance::OtherInstanceRunning() const {
  // Without this, a process that holds the name would reach its own server and report itself.
  if (Claimed()) return false;
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(FName));
  const bool connected = socket.waitForConnected(1000);
  socket.abort();
  return connected;
}

bool TQtSingleInstance::Claim() {
  if (Claimed()) return true;
  if (OtherInstanceRunning()) return false;
  // Nobody answers: a socket file left behind is stale.
  QLocalServer::removeServer(QString::fromStdString(FName));
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(QString::fromStdString(FName))) return false;
  // A later start only asks; its connection is closed at once.
  QLocalServer* listening = server.get();
  QObject::connect(listening, &QLocalServer::newConnection, listening, [listening] {
    while (QLocalSocket* connection = listening->nextPendingConnection()) {
      connection->abort();
      connection->deleteLater();
    }
  });
  // Stored only once it listens, so a failed Claim leaves nothing to release.
  FServer = std::move(server);
  return true;
}

void TQtSingleInstance::Release() {
  if (!FServer) return;
  FServer->close();
  FServer.reset();
}

bool TQtSingleInstance::Claimed() const { return FServer && FServer->isListening(); }
