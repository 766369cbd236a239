/*
 * Decides whether a start may go on beside a running copy, and at what price.
 */
#include "app/start_up.h"

#include "model/core/farm.h"
#include "platform/instance/single_instance.h"
#include "platform/prompt/message_prompt.h"

bool AsksWhenAnotherCopyRuns(const std::vector<std::string>& AArgs) {
  if (AArgs.empty()) return true;
  if (AArgs.size() > 1) return false;
  const std::string& arg = AArgs.front();
  // The empty test comes first because front() needs at least one character.
  return arg.empty() || (arg.front() != '-' && arg.front() != '/');
}

bool PassSingleInstanceTest(const TSingleInstance& AInstance, const std::vector<std::string>& AArgs,
                            TMessagePrompt& APrompt) {
  // A start that does not ask goes on without becoming a read-only session.
  if (!AInstance.OtherInstanceRunning() || !AsksWhenAnotherCopyRuns(AArgs)) return true;
  if (APrompt.Show(kAlreadyRunningText, TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}) !=
      TPromptButton::OK)
    return false;
  // Reached only after OK; any other answer has already ended the start.
  TFarm::SetReadOnlySession(true);
  return true;
}
