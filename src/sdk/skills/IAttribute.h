#pragma once
// IAttribute: a number of a skill level that behaviours copy and combine
// (a speed, a damage).
#include <memory>

namespace sdk {

class IAttribute {
 public:
  virtual ~IAttribute() = default;
  // A new attribute equal to this one.
  virtual std::unique_ptr<IAttribute> Clone() const = 0;
};

}  // namespace sdk
