/*
 * Combines base-and-percent pairs by value and reads them, together with the operator names, from
 * content nodes.
 */
#include "sdk/skills/PercentAttribute.h"

namespace sdk {

PercentAttribute PercentAttribute::GetModifiedAttribute(ModifierOperator byModifier,
                                                        const PercentAttribute& withAttribute) const {
  switch (byModifier) {
    case ModifierOperator::Add:
      // The percents are summed, not compounded: (6, 50) with (2, 50) gives (8, 100), whose Point
      // is 16, while the two Points taken apart are 9 and 3.
      return {basePoint + withAttribute.basePoint, percent + withAttribute.percent};
    case ModifierOperator::Override:
      return withAttribute;
    default:
      // What multiplying should compute is not settled; until then it changes nothing.
      return *this;
  }
}

ModifierOperator ReadModifierOperator(const engine::ContentNode& node) {
  const std::string name = node.String();
  // Names are compared exactly, case included, so "add" ends in Fail.
  if (name == "Add") return ModifierOperator::Add;
  if (name == "Override") return ModifierOperator::Override;
  if (name == "Multiply") return ModifierOperator::Multiply;
  node.Fail("\"Add\", \"Override\" or \"Multiply\"");
}

PercentAttribute ReadPercentAttribute(const engine::ContentNode& node) {
  node.ExpectFields({"basePoint", "percent"});
  return {node["basePoint"].Float(), node.IntOr("percent", 0)};
}

}  // namespace sdk
