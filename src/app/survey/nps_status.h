#pragma once

// How the survey ended: answered, "Don't ask me again", "Ask me later", or nothing usable happened (offline, no tags,
// a failed upload before the thank-you page closed).
enum TNPSStatus { npOK = 0, npNever = 1, npLater = 2, npError = 3 };
