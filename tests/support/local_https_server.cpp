/*
 * Runs a small HTTP/1.1 server on the loopback interface for tests, over TLS with a certificate
 * made at start, over plain sockets, or as a CONNECT proxy. The constructor binds the socket and
 * then starts one thread, which accepts clients in turn, reads one request from each, records it
 * and sends the next queued answer or relays a tunnel. The test's thread queues answers and reads
 * records while the server thread uses both, so one mutex guards them. A stop flag, looked at
 * between short waits, lets the destructor end the thread before it releases what the thread uses.
 */
#include "support/local_https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kWaitMs = 5000;  // the longest any one read, write or silence lasts

// Header names compare without regard to case through this. The cast to unsigned char is needed
// because tolower is undefined for negative values, which a plain char may hold.
std::string Lower(std::string AText) {
  for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return AText;
}

// A client that stalls makes the blocked call fail after 5000 / 1000 = 5 seconds. The callers
// treat that like a closed connection, so the single server thread moves on to the next client.
void SetTimeouts(int ASocket) {
  timeval tv{kWaitMs / 1000, 0};
  setsockopt(ASocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(ASocket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// A key and a self-signed certificate for the names, into the context; the certificate also as a PEM file.
std::string MakeCertificate(SSL_CTX* AContext, const std::vector<std::string>& ANames) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("The test server could not make its key.");
  // The field counts from zero: 2 means X.509 version 3, the version that allows the extensions
  // added below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::time(nullptr)));
  // Valid from an hour ago until a day ahead, so a small clock difference does not reject it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tovrel test server"),
                             -1, -1, 0);
  X509_set_issuer_name(cert, name);
  std::string names;
  for (const std::string& n : ANames) names += (names.empty() ? "" : ",") + n;
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, names.c_str())) {
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, NID_basic_constraints, "critical,CA:TRUE")) {
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes after every field and extension is set, since the signature covers them all.
  X509_sign(cert, key, EVP_sha256());
  // The context takes its own references to the certificate and key, so both can be freed below.
  SSL_CTX_use_certificate(AContext, cert);
  SSL_CTX_use_PrivateKey(AContext, key);

  char path[] = "/tmp/tovrel-test-cert-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("The test server could not write its certificate.");
  FILE* file = fdopen(fd, "w");
  PEM_write_X509(file, cert);
  // Closes the descriptor from mkstemp too, which fdopen handed over to the stream.
  std::fclose(file);
  X509_free(cert);
  EVP_PKEY_free(key);
  return path;
}

// The connection's bytes, through TLS or plain.
struct TChannel {
  int Socket = -1;
  SSL* Ssl = nullptr;
  int Read(char* ABuffer, int ASize) const {
    return Ssl ? SSL_read(Ssl, ABuffer, ASize) : static_cast<int>(recv(Socket, ABuffer, static_cast<size_t>(ASize), 0));
  }
  bool Write(const std::string& AData) const {
    size_t sent = 0;
    // One call may take only part of the data, so the loop goes on from the first unsent byte.
    while (sent < AData.size()) {
      const int n = Ssl ? SSL_write(Ssl, AData.data() + sent, static_cast<int>(AData.size() - sent))
                        : static_cast<int>(send(Socket, AData.data() + sent, AData.size() - sent, MSG_NOSIGNAL));
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
};

// Reads the request head and its body; false when the connection ends first.
bool ReadRequest(const TChannel& AChannel, TLocalHttpsServer::TRecord& ARecord) {
  std::string data;
  size_t headEnd = std::string::npos;
  char buffer[16384];
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const int n = AChannel.Read(buffer, sizeof buffer);
    // The size is tested before appending, so a head without its blank line is given up soon after
    // 1 MiB.
    if (n <= 0 || data.size() > (size_t(1) << 20)) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  const std::string head = data.substr(0, headEnd);
  // A read can run past the blank line; those bytes are the start of the body.
  std::string body = data.substr(headEnd + 4);
  size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const size_t b1 = requestLine.find(' ');
  const size_t b2 = requestLine.find(' ', b1 + 1);
  if (b1 == std::string::npos || b2 == std::string::npos) return false;
  ARecord.Method = requestLine.substr(0, b1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from
  // position 4.
  ARecord.Target = requestLine.substr(b1 + 1, b2 - b1 - 1);
  size_t length = 0;
  while (lineEnd != std::string::npos) {
    const size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    ARecord.Headers.push_back(line);
    // 15 is the length of "content-length:"; strtoul skips the blanks after it. Without this
    // header the length stays 0 and the body is empty.
    if (Lower(line.substr(0, 15)) == "content-length:") length = std::strtoul(line.c_str() + 15, nullptr, 10);
  }
  while (body.size() < length) {
    const int n = AChannel.Read(buffer, sizeof buffer);
    if (n <= 0) return false;
    body.append(buffer, static_cast<size_t>(n));
  }
  ARecord.Body = body.substr(0, length);
  return true;
}

}  // namespace

TLocalHttpsServer::TLocalHttpsServer() : TLocalHttpsServer(TOptions()) {}

TLocalHttpsServer::TLocalHttpsServer(TOptions AOptions) : FOptions(std::move(AOptions)) {
  // TLS writes to a client that has hung up (one that refused the certificate) must fail, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  if (FOptions.Mode == TMode::Tls) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (FOptions.MaxTlsVersion) {
      // OpenSSL 3 refuses TLS 1.0 and 1.1 above security level 0, so the level drops before an old
      // version can be the maximum. A minimum of 0 means the lowest version the library supports.
      SSL_CTX_set_security_level(context, 0);
      SSL_CTX_set_min_proto_version(context, 0);
      SSL_CTX_set_max_proto_version(context, FOptions.MaxTlsVersion);
    }
    FContext = context;
    FCertificateFile = MakeCertificate(context, FOptions.Names);
  }
  FListen = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(FListen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(FOptions.Port));
  if (bind(FListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(FListen, 16) != 0)
    throw std::runtime_error("The test server could not listen on 127.0.0.1.");
  // With port 0 the system picks a free port, so the real number is read back from the socket.
  socklen_t size = sizeof address;
  getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &size);
  FPort = ntohs(address.sin_port);
  // Started last: the thread uses the socket and context, and clients can connect once the
  // constructor returns.
  FThread = std::thread([this] { Run(); });
}

TLocalHttpsServer::~TLocalHttpsServer() {
  // The order matters: the thread must have ended before its socket and context go.
  FStop = true;
  if (FThread.joinable()) FThread.join();
  if (FListen >= 0) close(FListen);
  if (FContext) SSL_CTX_free(static_cast<SSL_CTX*>(FContext));
  if (!FCertificateFile.empty()) std::remove(FCertificateFile.c_str());
}

void TLocalHttpsServer::Answer(TAnswer AAnswer) {
  std::lock_guard lock(FMutex);
  FAnswers.push_back(std::move(AAnswer));
}

std::vector<TLocalHttpsServer::TRecord> TLocalHttpsServer::Records() const {
  std::lock_guard lock(FMutex);
  return FRecords;
}

std::string TLocalHttpsServer::HeaderOf(const TRecord& ARecord, const std::string& AName) {
  const std::string want = Lower(AName) + ":";
  for (const std::string& line : ARecord.Headers)
    if (Lower(line.substr(0, want.size())) == want) {
      size_t start = want.size();
      while (start < line.size() && line[start] == ' ') ++start;
      return line.substr(start);
    }
  return "<none>";
}

void TLocalHttpsServer::Run() {
  int connection = 0;
  while (!FStop) {
    pollfd fd{FListen, POLLIN, 0};
    // Waits at most 50 ms, so a stop request is noticed even when no client comes.
    if (poll(&fd, 1, 50) <= 0) continue;
    const int client = accept(FListen, nullptr, nullptr);
    if (client < 0) continue;
    SetTimeouts(client);
    // Numbers start at 1 and count each accepted connection, so a failed handshake uses one up
    // without leaving a record.
    Serve(client, ++connection);
    close(client);
  }
}

void TLocalHttpsServer::Serve(int ASocket, int AConnection) {
  TChannel channel;
  channel.Socket = ASocket;
  if (FContext) {
    channel.Ssl = SSL_new(static_cast<SSL_CTX*>(FContext));
    SSL_set_fd(channel.Ssl, ASocket);
    if (SSL_accept(channel.Ssl) <= 0) {
      ERR_clear_error();
      SSL_free(channel.Ssl);
      return;
    }
  }
  TRecord record;
  record.Connection = AConnection;
  const bool read = ReadRequest(channel, record);
  if (read) {
    std::lock_guard lock(FMutex);
    // Stored before the reply goes out, so a test that has its answer also finds the request in
    // Records.
    FRecords.push_back(record);
  }
  if (read && FOptions.Mode == TMode::Proxy) {
    if (FOptions.RefuseConnect || record.Method != "CONNECT") {
      channel.Write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    // Only the port of the CONNECT target counts: "host.test:8443" leads to port 8443 on loopback,
    // whatever the host name.
    const size_t colon = record.Target.rfind(':');
    const int port = colon == std::string::npos ? 0 : std::atoi(record.Target.c_str() + colon + 1);
    const int target = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(target, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      channel.Write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (channel.Write("HTTP/1.1 200 Connection established\r\n\r\n")) {
      Relay(ASocket, target);
    }
    close(target);
    return;
  }
  if (read) {
    TAnswer answer;
    {
      std::lock_guard lock(FMutex);
      if (!FAnswers.empty()) {
        answer = std::move(FAnswers.front());
        FAnswers.pop_front();
      }
    }
    // A silent answer holds the connection open without a byte, in 20 ms steps so that a stop can
    // cut it short, then closes it.
    if (answer.Silent) {
      for (int waited = 0; waited < kWaitMs && !FStop; waited += 20) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else {
      if (answer.DelayMs) std::this_thread::sleep_for(std::chrono::milliseconds(answer.DelayMs));
      std::string reply = "HTTP/1.1 " + std::to_string(answer.Status) + " " + answer.Reason + "\r\n";
      for (const std::string& line : answer.Headers) reply += line + "\r\n";
      reply += "Content-Length: " + std::to_string(answer.Body.size()) + "\r\nConnection: close\r\n\r\n";
      reply += answer.Body;
      channel.Write(reply);
    }
  }
  if (channel.Ssl) {
    SSL_shutdown(channel.Ssl);
    SSL_free(channel.Ssl);
    ERR_clear_error();
  }
}

// Copies bytes both ways unread, so TLS inside the tunnel stays between its two ends. It stops
// when either side closes or fails, on a stop request, or after 2 * 5000 ms = 10 seconds in total.
void TLocalHttpsServer::Relay(int AClient, int ATarget) {
  char buffer[16384];
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kWaitMs);
  while (!FStop && std::chrono::steady_clock::now() < until) {
    pollfd fds[2] = {{AClient, POLLIN, 0}, {ATarget, POLLIN, 0}};
    if (poll(fds, 2, 50) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      // Hang-ups and errors go on to recv as well, which hands over remaining data first and then
      // reports the end.
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = recv(fds[i].fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      if (send(fds[1 - i].fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) return;
    }
  }
}
