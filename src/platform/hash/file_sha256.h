#pragma once

#include <string>

// The SHA-256 digest of a file's bytes as 64 lower-case hexadecimal digits, through OpenSSL's EVP interface; empty
// when the file cannot be read. Raises THashError (platform/hash/md5.h) when the library fails.
std::string FileSHA256(const std::string& APath);
