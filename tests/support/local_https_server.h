#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTPS (or plain HTTP) server on 127.0.0.1, on a port the system picks, run on one thread of the test process.
// At start it makes an EC P-256 key and a self-signed certificate (valid from an hour ago for a day) for the names
// given (IP 127.0.0.1 and DNS localhost unless a test names others), written as PEM to a temporary file that a test
// gives its client as the trusted certificates.
//
// Each connection carries one request (request line, header lines, a body of Content-Length bytes), which is
// recorded and answered from the script, in order, always with "Connection: close"; without a scripted answer left
// it answers "200 OK" with an empty body. In proxy mode it reads a CONNECT request, records it and either refuses it
// or answers 200 and relays bytes both ways to the requested port of 127.0.0.1. Every wait is bounded (a few
// seconds), so no test hangs on it; the destructor stops and joins the thread.
class TLocalHttpsServer {
public:
  enum class TMode { Tls, Plain, Proxy };

  struct TOptions {
    TMode Mode = TMode::Tls;
    std::vector<std::string> Names = {"IP:127.0.0.1", "DNS:localhost"};  // subject alternative names
    int MaxTlsVersion = 0;  // an OpenSSL version constant (TLS1_1_VERSION); 0: the library's highest
    bool RefuseConnect = false;  // proxy mode: answer "403 Forbidden" to CONNECT
    int Port = 0;  // 0: the system picks one
  };

  struct TAnswer {
    int Status = 200;
    std::string Reason = "OK";
    std::vector<std::string> Headers;  // header lines without CR LF
    std::string Body;
    int DelayMs = 0;
    bool Silent = false;  // read the request, never answer, close after a few seconds or at stop
  };

  struct TRecord {
    int Connection = 0;  // 1 for the first connection
    std::string Method;
    std::string Target;
    std::vector<std::string> Headers;  // header lines in order, without CR LF
    std::string Body;
  };

  TLocalHttpsServer();
  explicit TLocalHttpsServer(TOptions AOptions);
  ~TLocalHttpsServer();
  TLocalHttpsServer(const TLocalHttpsServer&) = delete;
  TLocalHttpsServer& operator=(const TLocalHttpsServer&) = delete;

  int Port() const { return FPort; }
  // "127.0.0.1:<port>".
  std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(FPort); }
  const std::string& CertificateFile() const { return FCertificateFile; }

  void Answer(TAnswer AAnswer);
  std::vector<TRecord> Records() const;
  // The value of the first header named AName (case-insensitive) of a record, or "<none>".
  static std::string HeaderOf(const TRecord& ARecord, const std::string& AName);

private:
  void Run();
  void Serve(int ASocket, int AConnection);
  void Relay(int AClient, int ATarget);

  TOptions FOptions;
  int FListen = -1;
  int FPort = 0;
  std::string FCertificateFile;
  void* FContext = nullptr;  // SSL_CTX
  std::atomic<bool> FStop{false};
  mutable std::mutex FMutex;
  std::deque<TAnswer> FAnswers;
  std::vector<TRecord> FRecords;
  std::thread FThread;
};
