#pragma once

#include <string>
#include <string_view>

class TMobOwnerQuery;

// What a transfer's references ask of an enterprise (the object its enterprise part resolves to): its name, its
// mobs, and a new mob copying another. The enterprise implements it; tests use a fake. Month codes are yyyymm.
class TMobEnterpriseQuery {
public:
  virtual ~TMobEnterpriseQuery() = default;

  virtual std::string GetEnterpriseName() const = 0;
  virtual int GetMobCount() const = 0;
  virtual TMobOwnerQuery* GetMobAt(int AIndex) const = 0;
  // The mob named so at a month code; none when none is.
  virtual TMobOwnerQuery* FindMobByName(std::string_view AName, int ACode) const = 0;
  // The mob whose extended name (its names across the plan's years) is the text; none when none is.
  virtual TMobOwnerQuery* FindMobByExtendedName(std::string_view AName) const = 0;
  // The name, made unique among the enterprise's mobs when one already has it.
  virtual std::string UniqueMobName(std::string_view AName) const = 0;
  // Adds a mob of the enterprise's species, a copy of AMob, and answers it.
  virtual TMobOwnerQuery* AddSpeciesMob(const TMobOwnerQuery& AMob) = 0;
};
