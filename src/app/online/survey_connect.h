#pragma once

#include <string>

// What the feedback survey uses of the cloud connection: the choice of service (TargetDB), the request's settings and
// one GET or POST to the address put into URLExt, with the access key of URLKey appended as the query parameter "code"
// ("?code=" + key, or "&code=" + key when the address already holds "?") when the key is not empty. Whether the
// program is offline and the signed-in user's id are read from the installed cloud status (common/app/cloud_status.h),
// not from here. The cloud layer implements it and installs one instance; the survey holds it by pointer and does not
// own it. An implementation writes the address to the application log without its query string, never the key.
class TSurveyConnect {
public:
  virtual ~TSurveyConnect() = default;

  // 0 production, 1 staging, 2 test, 3 the local development endpoint.
  virtual int GetTargetDB() const = 0;
  // The HTTP client follows redirects.
  virtual void SetHandleRedirects(bool AValue) = 0;
  // The request's Accept and Content-Type headers.
  virtual void SetContentTypes(const std::string& AAccept, const std::string& AContentType) = 0;
  // Basic authorisation over the signed-in user, and the proxy settings.
  virtual void Authenticate() = 0;
  virtual void SetURLExt(const std::string& AURL) = 0;
  virtual std::string GetURLExt() const = 0;
  virtual void SetURLKey(const std::string& AKey) = 0;
  virtual std::string GetURLKey() const = 0;
  // The GET: true when the service answered, with the reply's body (UTF-8) in AReply.
  virtual bool Get1(std::string& AReply) = 0;
  // The POST of ABody (UTF-8): true when the service accepted it.
  virtual bool Post1(const std::string& ABody) = 0;
  // The text of the last error; a caught exception's message is stored here.
  virtual std::string GetErrMessage() const = 0;
  virtual void SetErrMessage(const std::string& AMessage) = 0;
};

// The cloud layer's connection, or nullptr when there is none (the survey then answers offline). Not owned.
TSurveyConnect* GetSurveyConnect();
void SetSurveyConnect(TSurveyConnect* AConnect);
