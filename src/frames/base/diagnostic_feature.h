#pragma once

// Whether the user has the diagnostic feature switched on (help-page names and other developer aids); false while
// no set of open farms exists.
bool DiagnosticFeatureActive();
