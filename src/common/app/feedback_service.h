#pragma once

// The feedback survey's service: the production and test hosts (HTTPS), the local development endpoint (plain HTTP on
// the loopback host only) and the access keys of its three requests. Each key is a text setting whose default is
// given here, so a changed key needs no new program; a key is never written to the log.
inline constexpr const char* kFeedbackProductionURL = "https://feedback.tovrel.example";
inline constexpr const char* kFeedbackTestURL = "https://feedback-test.tovrel.example";
inline constexpr const char* kFeedbackLocalURL = "http://127.0.0.1:7071";

struct TFeedbackKey {
  const char* Setting;   // key of section "GENERAL", lower case
  const char* Default;
};

inline constexpr TFeedbackKey kFeedbackKeys[] = {
    {"npstagskey", "Sh4Tg8Uf2Ve6Wd0Xc4Yb8Za2Ay6Bx0Cw4Dv8Eu2Ft6Gs0Hr4Iq8Jp2=="},
    {"npstagstestkey", "Ko3Ln7Mm1Nl5Ok9Pj3Qi7Rh1Sg5Tf9Ue3Vd7Wc1Xb5Ya9Zz3Ay7Bx1=="},
    {"npsresponseskey", "Cw5Dv9Eu3Ft7Gs1Hr5Iq9Jp3Ko7Ln1Mm5Nl9Ok3Pj7Qi1Rh5Sg9Tf3=="},
    {"npsresponsestestkey", "Ue7Vd1Wc5Xb9Ya3Zz7Ay1Bx5Cw9Dv3Eu7Ft1Gs5Hr9Iq3Jp7Ko1Ln5=="},
    {"npsdeferralskey", "Mm9Nl3Ok7Pj1Qi5Rh9Sg3Tf7Ue1Vd5Wc9Xb3Ya7Zz1Ay5Bx9Cw3Dv7=="},
    {"npsdeferralstestkey", "Eu1Ft5Gs9Hr3Iq7Jp1Ko5Ln9Mm3Nl7Ok1Pj5Qi9Rh3Sg7Tf1Ue5Vd9=="}};
