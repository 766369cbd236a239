#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/zip/zip_archive.h"

// Where an entry of an archive goes when the archive is unpacked into AFolder: AFolder followed by the entry name's
// parts ("/" and "\" both separate them; empty and "." parts are passed over). A name that is empty, starts with "/"
// or "\", starts with a drive letter ("C:") or holds a ".." part raises TZipError::UnsafeEntryName(): an entry is
// never written outside the folder it belongs to.
std::filesystem::path ZipEntryPath(const std::filesystem::path& AFolder, const std::string& AEntryName);

// Unpacks every entry of AArchive into AFolder (created when missing), creating sub-folders as the names ask and
// replacing files of the same name. Every name is checked before anything is written; a file or folder on the way
// that is a symbolic link is refused as well, since it could lead outside. Each entry obeys AMaxEntrySize.
void ExtractZipToFolder(TZipArchive& AArchive, const std::filesystem::path& AFolder,
                        uint64_t AMaxEntrySize = kZipDefaultMaxEntrySize);
