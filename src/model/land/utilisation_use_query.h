#pragma once

class TUtilisation;

// Whether a utilisation profile is in use: whether some pastoral block of some plan of the profile's farm refers to
// it. The farm's profile list asks the query it is given and answers no while it has none.
class TUtilisationUseQuery {
public:
  virtual ~TUtilisationUseQuery() = default;
  virtual bool GetIsInUse(const TUtilisation& AProfile) const = 0;
};
