#pragma once
// SkillLevelSettings<Level>: a settings asset that holds one level of a
// skill, authored as {"data": level}.
#include <string>

#include "engine/assets/ContentNode.h"

namespace sdk {

template <class Level>
struct SkillLevelSettings {
  std::string assetName;
  Level data;
};

// readLevel reads the level object under "data".
template <class Level>
SkillLevelSettings<Level> ReadSkillLevelSettings(const engine::ContentNode& node, std::string assetName,
                                                 Level (*readLevel)(const engine::ContentNode&)) {
  node.ExpectFields({"data"});
  return {std::move(assetName), readLevel(node["data"])};
}

}  // namespace sdk
