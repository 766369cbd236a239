#pragma once

#include <functional>
#include <string>

class TCloudCache;
class TCloudConnect;
class TFarm;

// The cloud cache's farm files (model versions and price files): 12 digits from "0" to "8", no extension, drawn
// from a generator of their own seeded from the system (never the program's fixed-seed one), and drawn again while a
// file of the cache folder or of its archive already carries the name.
std::string DrawCacheFileName(const TCloudCache& ACache);

// Writes AFarm with one padding word to APath without ever leaving the path half-written or empty: the farm goes to
// a new file beside it first; only then ABeforeReplace runs (the caller archives the previous copy) and the new file
// is renamed into place. A failure leaves the previous copy where it was, removes the new file, writes "Could not
// save to the cloud cache: " and the error to the log (when a connection is given) and answers false.
bool WriteCacheFarm(TFarm& AFarm, const std::string& APath, const std::function<void()>& ABeforeReplace,
                    const TCloudConnect* ALog);
