#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// How the imports read a value of a service's JSON reply by key: as its text. A string without its quotes, a number
// or Boolean as JSON writes it ({"StatusCode":200} reads as "200"), null as "null", an object or array as its JSON
// text. Both the FarmIQ reader and the Vuru Vevivi catalogue read through it, so that a reply reads the same in both.
std::string ReplyValueText(const nlohmann::json& AValue);

// The text under AKey of an object; empty when the key is missing or AObject is no object.
std::string ReplyMemberText(const nlohmann::json& AObject, const char* AKey);
