#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/online/survey_connect.h"

// A survey connection that answers from its fields and records each request as it was sent: the address, key,
// headers and redirect switch in force, and the body. Throw, when set, is raised by the next Get1 or Post1 instead.
// Installed for its lifetime.
class TFakeSurveyConnect : public TSurveyConnect {
public:
  struct TSent {
    std::string Method;  // "GET" or "POST"
    std::string URL;
    std::string Key;
    std::string Accept;
    std::string ContentType;
    bool Redirects = false;
    bool Authenticated = false;
    std::string Body;
  };

  TFakeSurveyConnect() { SetSurveyConnect(this); }
  ~TFakeSurveyConnect() override { SetSurveyConnect(nullptr); }
  TFakeSurveyConnect(const TFakeSurveyConnect&) = delete;
  TFakeSurveyConnect& operator=(const TFakeSurveyConnect&) = delete;

  int GetTargetDB() const override { return TargetDB; }
  void SetHandleRedirects(bool AValue) override { FRedirects = AValue; }
  void SetContentTypes(const std::string& AAccept, const std::string& AContentType) override {
    FAccept = AAccept;
    FContentType = AContentType;
  }
  void Authenticate() override { FAuthenticated = true; }
  void SetURLExt(const std::string& AURL) override { FURL = AURL; }
  std::string GetURLExt() const override { return FURL; }
  void SetURLKey(const std::string& AKey) override { FKey = AKey; }
  std::string GetURLKey() const override { return FKey; }
  bool Get1(std::string& AReply) override {
    Record("GET", "");
    AReply = Reply;
    return OK;
  }
  bool Post1(const std::string& ABody) override {
    Record("POST", ABody);
    return OK;
  }
  std::string GetErrMessage() const override { return ErrMessage; }
  void SetErrMessage(const std::string& AMessage) override { ErrMessage = AMessage; }

  int TargetDB = 0;
  bool OK = true;
  std::string Reply;
  std::string ErrMessage;
  std::function<void()> Throw;
  std::vector<TSent> Sent;

private:
  void Record(const std::string& AMethod, const std::string& ABody) {
    Sent.push_back({AMethod, FURL, FKey, FAccept, FContentType, FRedirects, FAuthenticated, ABody});
    if (Throw) Throw();
  }

  bool FRedirects = false;
  bool FAuthenticated = false;
  std::string FAccept;
  std::string FContentType;
  std::string FURL;
  std::string FKey;
};
