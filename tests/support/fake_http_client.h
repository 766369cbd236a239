#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_client.h"

// A client that answers from a script and records every request with the thread it ran on and the client's state
// at that moment. A request with no scripted reply left gets "HTTP/1.1 200 OK" and an empty body. OnSend, when set,
// runs inside each request (a test advances its clock there).
class TFakeHttpClient : public THttpClient {
public:
  struct TRequest {
    std::string Method;
    std::string URL;
    std::optional<std::string> Body;
    std::thread::id Thread;
    THttpClientState State;
  };

  void Script(THttpReply AReply) { FReplies.push_back(std::move(AReply)); }
  void ScriptStatus(int ACode, const std::string& AReason, std::string ABody = std::string()) {
    THttpReply reply;
    reply.Completed = true;
    reply.StatusCode = ACode;
    reply.StatusLine = "HTTP/1.1 " + std::to_string(ACode) + " " + AReason;
    reply.Body = std::move(ABody);
    Script(std::move(reply));
  }
  void ScriptFailure(const std::string& AKind, const std::string& AMessage) {
    THttpReply reply;
    reply.ErrorKind = AKind;
    reply.ErrorMessage = AMessage;
    Script(std::move(reply));
  }

  THttpReply Send(const std::string& AMethod, const std::string& AURL,
                  const std::optional<std::string>& ABody) override {
    FRequests.push_back({AMethod, AURL, ABody, std::this_thread::get_id(), State()});
    if (OnSend) OnSend();
    if (FReplies.empty()) {
      THttpReply reply;
      reply.Completed = true;
      reply.StatusCode = 200;
      reply.StatusLine = "HTTP/1.1 200 OK";
      return reply;
    }
    THttpReply reply = std::move(FReplies.front());
    FReplies.pop_front();
    return reply;
  }

  const std::vector<TRequest>& Requests() const { return FRequests; }
  std::function<void()> OnSend;

private:
  std::deque<THttpReply> FReplies;
  std::vector<TRequest> FRequests;
};

// Installs a factory whose clients all are one TFakeHttpClient that the installer owns (the connection owns a
// forwarding client), for its lifetime.
class TFakeHttpFactory {
public:
  TFakeHttpFactory() {
    SetHttpClientFactory([this] { return std::make_unique<TForward>(*this); });
  }
  ~TFakeHttpFactory() { SetHttpClientFactory({}); }
  TFakeHttpFactory(const TFakeHttpFactory&) = delete;
  TFakeHttpFactory& operator=(const TFakeHttpFactory&) = delete;

  TFakeHttpClient& Client() { return FClient; }

private:
  class TForward : public THttpClient {
  public:
    explicit TForward(TFakeHttpFactory& AOwner) : FOwner(AOwner) {}
    THttpReply Send(const std::string& AMethod, const std::string& AURL,
                    const std::optional<std::string>& ABody) override {
      FOwner.FClient.State() = State();
      return FOwner.FClient.Send(AMethod, AURL, ABody);
    }

  private:
    TFakeHttpFactory& FOwner;
  };
  TFakeHttpClient FClient;
};
