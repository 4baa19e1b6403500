/*
 * Turns a content node into a ColorLayout, failing the node on an unknown colour or an empty list
 * of spots. The route table's field is accepted but not resolved, so roomRouteQualitySettings
 * stays null until ReadColorLayoutSettings fills it.
 */
#include "game/colorlayouts/ColorLayout.h"

#include "engine/core/Math.h"

namespace game {

ColorLayout ReadColorLayoutFields(const engine::ContentNode& data) {
  data.ExpectFields({"room", "layoutElements", "startPosition", "winPosition", "hunterPosition", "hunterRotation",
                     "overviewCameraPosition", "roomRouteQualitySettings"});
  ColorLayout layout;
  layout.room = data["room"].String();
  for (const auto& entry : data["layoutElements"].Elements()) {
    entry.ExpectFields({"name", "position", "color"});
    const auto color = ColorLayoutFromString(entry["color"].String());
    // The next line dereferences the colour, so this relies on Fail not returning.
    if (!color) entry["color"].Fail("a colour name (Red, Orange, Blue, Pink, Purple, Yellow, Green)");
    layout.layoutElements.emplace_back(entry["position"].Vec3(), *color, entry["name"].String());
  }
  if (layout.layoutElements.empty()) data["layoutElements"].Fail("at least one coloured spot");
  layout.startPosition = data["startPosition"].Vec3();
  layout.winPosition = data["winPosition"].Vec3();
  layout.hunterPosition = data["hunterPosition"].Vec3();
  // Authored as Euler angles, kept as a quaternion.
  layout.hunterRotation = engine::math::Euler(data["hunterRotation"].Vec3());
  layout.overviewCameraPosition = data["overviewCameraPosition"].Vec3();
  return layout;
}

}  // namespace game
