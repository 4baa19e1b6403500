#pragma once
// RoomValidator: proves a room playable against its models, beyond what its
// settings file says on its own:
// - every model it names (room, items, springs, area volumes) exists, the
//   room model has a navigation surface and a door (tagged "Door"), and each
//   item's child 0 carries the item's collider;
// - every road can be walked by a runner: from the round's start spots (the
//   player's start, and the bots' circle of radius 2.5 around the player's
//   start + (0, 0, -2)) to the first point and on from point to point, a
//   standing runner never comes nearer to a solid collider of the room model
//   than its radius (colliders below knee height, 0.4 m, are floor);
// - every hiding spot (a road's last point) lies in its area's volume;
// - the tutorial's hide hint marker ("HideTutorialDetect") lies inside an
//   area's volume, far enough from its sides that the runner it stops stands
//   in the area;
// - the round camera's poses (the intro pair, the follow camera over the
//   player's start, the look at the hunter as it follows the hunter out, the
//   win zoom) and the straight blends between them keep clear of walls and
//   furniture;
// - every spring's jump reaches its landing point (a flight exists for its
//   SpringProperties) and the runner fits where it lands;
// - every normal item has areas at match values 100, 70, 50 and 30.
// Faults name the room file, the JSON pointer and what was expected.
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/assets/ModelLibrary.h"
#include "game/inventory/Room.h"

namespace game {

// A runner's upright capsule.
struct RunnerBody {
  float radius = 0;
  float height = 0;
};

class RoomValidator {
 public:
  RoomValidator(const engine::ModelLibrary& models, RunnerBody runner) : m_models(models), m_runner(runner) {}

  // roomNode is the "room" object of the settings file that room was read
  // from. Throws engine::ContentError at the first fault, or, with faults
  // given, appends every fault to it.
  void Check(const Room& room, const engine::ContentNode& roomNode, std::vector<std::string>* faults) const;

 private:
  const engine::ModelLibrary& m_models;
  RunnerBody m_runner;
};

}  // namespace game
