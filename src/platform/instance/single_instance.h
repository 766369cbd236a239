#pragma once

#include <string>

// Whether another instance of the program runs for this user: the running program holds a name (Claim) until it
// ends or releases it; a later start asks whether the name is held. Standard types only.
class TSingleInstance {
public:
  virtual ~TSingleInstance() = default;
  // True when another process holds the name.
  virtual bool OtherInstanceRunning() const = 0;
  // Holds the name for this process; false when another process holds it already.
  virtual bool Claim() = 0;
  virtual void Release() = 0;
  virtual bool Claimed() const = 0;
};

// The name of the program's instance for this user: "tovrel-quenlar.instance" in the user's runtime folder
// ($XDG_RUNTIME_DIR, private to the user), else "tovrel-quenlar-<user id>.instance" in the temporary folder.
std::string DefaultInstanceName();
