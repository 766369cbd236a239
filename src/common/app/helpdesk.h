#pragma once

// The maker's helpdesk telephone number, which messages asking the user to call for help give.
inline constexpr const char* kHelpdeskTelephone = "0800 868 735";
