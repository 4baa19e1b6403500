#pragma once
// ISkill: the shared, static description of an ability (moving, jumping,
// turning the view, ...). Its Id is the item identity hash of the skill
// class's name; the skill's levels and slots report the same id.
#include "sdk/inventory/IEntity.h"

namespace sdk {

class ISkill : public IEntity {};

}  // namespace sdk
