/*
 * Keeps the one installed survey connection in a plain pointer, without locking.
 */
#include "app/online/survey_connect.h"

namespace {

TSurveyConnect* surveyConnect = nullptr;

}  // namespace

TSurveyConnect* GetSurveyConnect() { return surveyConnect; }

void SetSurveyConnect(TSurveyConnect* AConnect) { surveyConnect = AConnect; }
