#pragma once

// The vendor's download page of the remote-support program: the default of the text setting "RemoteSupportURL",
// which the Support menu opens in the browser when the text setting "RemoteSupportCommand" names no program.
inline constexpr const char* kRemoteSupportURL = "https://www.teamviewer.com/en/download/";
