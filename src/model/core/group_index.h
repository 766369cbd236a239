#pragma once

#include <string>
#include <string_view>
#include <vector>

// Group files of farms, recognised by the file name's extension in any letter case: a group index (".tvxi", and the
// predecessor's ".pvg") is an INI text naming farm files, one per key "Farm<i>" of the section "Farms"; a group file
// (".tvxg") holds the farms themselves as one stream of the list of open farms.
bool IsGroupIndexFile(std::string_view APath);
bool IsGroupFile(std::string_view APath);

// The member paths of a group index, in key order: the values of "Farm0" ... "Farm<n-1>", where n is the number of
// key lines of the section "Farms" (so keys after a gap are never reached). A value names a farm file relative to the
// index's folder unless it is absolute; "\" separates folders as "/" does; ".." stays as written. A missing key or an
// empty value gives an empty path. A missing section gives no members. Raises TReadError when the index cannot be
// read.
std::vector<std::string> ReadGroupIndex(const std::string& AFileName);
