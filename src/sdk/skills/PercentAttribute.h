#pragma once
// PercentAttribute: a base value with a bonus in whole percent; its Point is
// basePoint + basePoint * percent / 100, so (6, 50) is 9.
// GetModifiedAttribute combines two attributes into a new one and changes
// neither: Add sums both fields, Override takes the other's fields, and
// Multiply (or any other operator value) leaves a copy of this one.
#include <cstdint>
#include <memory>

#include "engine/assets/ContentNode.h"
#include "sdk/skills/IAttribute.h"

namespace sdk {

enum class ModifierOperator : int32_t { Add = 0, Override = 1, Multiply = 2 };

class PercentAttribute : public IAttribute {
 public:
  PercentAttribute() = default;
  PercentAttribute(float base, int32_t percentage) : basePoint(base), percent(percentage) {}

  float basePoint = 0;
  int32_t percent = 0;

  float Point() const { return basePoint + basePoint * (static_cast<float>(percent) / 100.0f); }
  std::unique_ptr<IAttribute> Clone() const override { return std::make_unique<PercentAttribute>(*this); }
  PercentAttribute GetModifiedAttribute(ModifierOperator byModifier, const PercentAttribute& withAttribute) const;

  bool operator==(const PercentAttribute& other) const {
    return basePoint == other.basePoint && percent == other.percent;
  }
};

// Reads "Add", "Override" or "Multiply".
ModifierOperator ReadModifierOperator(const engine::ContentNode& node);
// Reads {"basePoint": number, "percent": whole number (default 0)}.
PercentAttribute ReadPercentAttribute(const engine::ContentNode& node);

}  // namespace sdk
