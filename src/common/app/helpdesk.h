#pragma once

// The maker's helpdesk as the help panel's footer and the cloud error dialog name it, with its opening hours.
inline constexpr const char* kHelpdeskName = "Tovrel Helpdesk";
inline constexpr const char* kHelpdeskHours = "7:30am-5pm Mon-Fri";

// The maker's helpdesk telephone number, which messages asking the user to call for help give.
inline constexpr const char* kHelpdeskTelephone = "0800 868 735";

// The help panel's outside pages, defaults of the text settings "HelpBRLUSDURL", "HelpNZDUSDURL" and "HelpTAXVALURL":
// the exchange rates of the Brazilian real and the New Zealand dollar against the US dollar, and the tax authority's
// livestock values. The helpdesk number is also the default of "HelpdeskTelephone", which the help panel's footer
// shows.
inline constexpr const char* kHelpBRLUSDURL = "https://www.xe.com/currencycharts/?from=BRL&to=USD";
inline constexpr const char* kHelpNZDUSDURL = "https://www.xe.com/currencycharts/?from=NZD&to=USD";
inline constexpr const char* kHelpTAXVALURL =
    "https://www.ird.govt.nz/income-tax/income-tax-for-businesses-and-organisations/types-of-business-income/"
    "livestock/valuing-livestock";
