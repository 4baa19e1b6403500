/*
 * Constructing a TestRoom or a TestCanvas creates a whole tree of game objects as a side effect;
 * the struct then keeps raw pointers to a few objects that a caller may want to move or inspect.
 * Room pieces go through Part, which hangs a mesh on a parent transform, while HUD pieces go
 * through Box and Picture, with Label for text. Positions, sizes and colours are constants, so
 * extraProps is the only input that changes what is built. In SteadyRenderTest.cpp the Runtime and
 * the renderer are made before the room and are destroyed after it.
 */
#pragma once
// Test fixtures for drawing: a furnished room (floor, walls, furniture from
// primitives, a capsule player with an outline, a guide line, a hunter's
// view fan and a burst of particles) and a HUD canvas (rounded panels,
// bright labelled buttons, a radial timer, a slider, the joystick, a page
// list). Also used by the render benchmark.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/FovCone.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PageSnapList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace test {

// Colour channels run from 0 to 255 but alpha is already 0 to 1 and passes through unscaled:
// Rgb(255, 80, 60, 0.45f) gives about {1, 0.31, 0.24, 0.45}.
inline glm::vec4 Rgb(float r, float g, float b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// One material per kind of surface, shared by pointer: all the walenut-coloured furniture uses the
// same wood object, so changing a material here changes every part that holds it. The member
// initializers can call Make because it reads no other member.
struct RoomPalette {
  std::shared_ptr<engine::Material> Make(const std::string& name, glm::vec4 color, const std::string& texture = {}) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    // Without a texture name the material keeps whatever main texture it was constructed with.
    if (!texture.empty()) material->SetMainTexture(texture);
    return material;
  }
  std::shared_ptr<engine::Material> floor = Make("Floor", Rgb(222, 178, 128), "Wood");
  std::shared_ptr<engine::Material> wall = Make("Wall", Rgb(246, 228, 204));
  std::shared_ptr<engine::Material> trim = Make("Trim", Rgb(214, 150, 110));
  std::shared_ptr<engine::Material> sofa = Make("Sofa", Rgb(236, 112, 96), "Fabric");
  std::shared_ptr<engine::Material> wood = Make("Wood", Rgb(170, 112, 74), "Wood");
  std::shared_ptr<engine::Material> rug = Make("Rug", Rgb(112, 160, 214), "Carpet");
  std::shared_ptr<engine::Material> leaves = Make("Leaves", Rgb(118, 190, 98));
  std::shared_ptr<engine::Material> pot = Make("Pot", Rgb(226, 132, 80));
  std::shared_ptr<engine::Material> lamp = Make("Lamp", Rgb(255, 214, 120));
  std::shared_ptr<engine::Material> player = Make("Player", Rgb(90, 150, 240));
  std::shared_ptr<engine::Material> skin = Make("Skin", Rgb(255, 206, 170));
  std::shared_ptr<engine::Material> hunter = Make("Hunter", Rgb(220, 70, 80));
};

// The size goes into the mesh and not into the transform's scale, so a child of a part is placed
// in plain units and is not stretched by its parent. Position and angles are local to the parent.
// The material is taken by value and moved on, which leaves the caller's pointer intact.
inline engine::GameObject& Part(const std::string& name, engine::Transform* parent, engine::MeshShape shape,
                                glm::vec3 size, glm::vec3 position, std::shared_ptr<engine::Material> material,
                                glm::vec3 euler = {0, 0, 0}) {
  auto& object = engine::GameObject::Create(name, parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(euler);
  object.AddComponent<engine::MeshRenderer>(engine::MeshRef{shape, size}).SetSharedMaterial(std::move(material));
  return object;
}

// The pointers do not own their objects, and there is no destructor that removes the scene. The
// palette is a member, so it is ready before the constructor body hands out its materials.
struct TestRoom {
  engine::Camera* camera = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* ball = nullptr;
  RoomPalette palette;

  // props: furniture pieces beyond the basic set, laid out in rows (the benchmark's 40).
  explicit TestRoom(int extraProps = 0) {
    using engine::MeshShape;
    // From 13.5 up and 9.7 in front of its target the camera looks down at about 54 degrees, since
    // atan(13.5 / 9.7) is about 54.
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 13.5f, -8.5f});
    cameraObject.transform().LookAt(glm::vec3{0, 0, 1.2f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetFieldOfView(50);
    camera->SetBackgroundColor(Rgb(250, 214, 170));

    auto& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({55, -35, 0});
    sun.AddComponent<engine::Light>();

    auto& room = engine::GameObject::Create("Room");
    engine::Transform* r = &room.transform();
    // The floor is 0.2 thick and centred at -0.1, which puts its top at y = 0; a piece that stands
    // on it therefore has y equal to half its height. The floor ends at x = 5 and z = 7, where the
    // inner faces of the walls begin: 5.15 - 0.15 = 5.
    Part("Floor", r, MeshShape::Box, {10, 0.2f, 14}, {0, -0.1f, 0}, palette.floor);
    Part("BackWall", r, MeshShape::Box, {10.6f, 3, 0.3f}, {0, 1.5f, 7.15f}, palette.wall);
    Part("LeftWall", r, MeshShape::Box, {0.3f, 3, 14}, {-5.15f, 1.5f, 0}, palette.wall);
    Part("RightWall", r, MeshShape::Box, {0.3f, 3, 14}, {5.15f, 1.5f, 0}, palette.wall);
    Part("FrontWall", r, MeshShape::Box, {10.6f, 1.2f, 0.3f}, {0, 0.6f, -7.15f}, palette.trim);
    // The rug's top is at 0.04. The view fan at 0.05 and the guide line at 0.1 lie above that, so
    // keep this order of heights when moving any of them.
    Part("Rug", r, MeshShape::Box, {4, 0.04f, 3}, {0, 0.02f, 1.5f}, palette.rug);
    // Sofa against the back wall.
    Part("SofaSeat", r, MeshShape::Box, {3.2f, 0.5f, 1.1f}, {-1.5f, 0.25f, 6.2f}, palette.sofa);
    Part("SofaBack", r, MeshShape::Box, {3.2f, 0.9f, 0.35f}, {-1.5f, 0.7f, 6.75f}, palette.sofa);
    Part("SofaArmL", r, MeshShape::Box, {0.35f, 0.75f, 1.1f}, {-3.1f, 0.37f, 6.2f}, palette.sofa);
    Part("SofaArmR", r, MeshShape::Box, {0.35f, 0.75f, 1.1f}, {0.1f, 0.37f, 6.2f}, palette.sofa);
    // Table with legs.
    Part("TableTop", r, MeshShape::Box, {2.0f, 0.12f, 1.2f}, {0, 0.8f, 1.5f}, palette.wood);
    // The low bit of i picks the side and the high bit the end: i = 1 gives x 0.85, z 1.05 and i =
    // 2 gives x -0.85, z 1.95. The legs reach y = 0.8, inside the table top, which spans 0.74 to
    // 0.86.
    for (int i = 0; i < 4; ++i)
      Part("TableLeg", r, MeshShape::Cylinder, {0.14f, 0.8f, 0.14f},
           {i % 2 ? 0.85f : -0.85f, 0.4f, 1.5f + (i / 2 ? 0.45f : -0.45f)}, palette.wood);
    // Plant, lamp, shelf, a ramp and a ball.
    Part("Pot", r, MeshShape::Cylinder, {0.7f, 0.7f, 0.7f}, {3.8f, 0.35f, 5.8f}, palette.pot);
    Part("Leaves", r, MeshShape::Sphere, {1.3f, 1.3f, 1.3f}, {3.8f, 1.2f, 5.8f}, palette.leaves);
    Part("LampStand", r, MeshShape::Cylinder, {0.12f, 1.6f, 0.12f}, {-4.2f, 0.8f, 3}, palette.wood);
    Part("LampShade", r, MeshShape::Cone, {0.8f, 0.6f, 0.8f}, {-4.2f, 1.8f, 3}, palette.lamp);
    Part("Shelf", r, MeshShape::Box, {0.6f, 2.2f, 2.2f}, {4.65f, 1.1f, 1.5f}, palette.wood);
    Part("Ramp", r, MeshShape::Wedge, {1.2f, 0.8f, 1.6f}, {-3.5f, 0.4f, -3.5f}, palette.trim);
    ball = &Part("Ball", r, MeshShape::Sphere, {0.6f, 0.6f, 0.6f}, {2.5f, 0.3f, -1.5f}, palette.lamp);
    Part("Crate", r, MeshShape::Box, {0.9f, 0.9f, 0.9f}, {2.8f, 0.45f, -4.5f}, palette.wood, {0, 20, 0});

    // Seven props to a row, 1.2 apart, with rows 1.0 apart: i = 8 lands at x -2.4, z -1.5. Zero or
    // a negative count adds nothing. Up to 70 props stay in front of the back wall; the next row
    // would be at z = 7.5, past its inner face at 7.
    for (int i = 0; i < extraProps; ++i) {
      const glm::vec3 at{-3.6f + 1.2f * static_cast<float>(i % 7), 0, -2.5f + 1.0f * static_cast<float>(i / 7)};
      // Materials repeat every 3 props and shapes every 4, so a pairing comes back only after 12.
      // Prop 5, for example, is a cylinder in the pot material.
      const auto& material = i % 3 == 0 ? palette.wood : i % 3 == 1 ? palette.sofa : palette.pot;
      const MeshShape shapes[] = {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Cone};
      auto& prop = Part("Prop", r, shapes[i % 4], {0.5f, 0.5f, 0.5f}, at + glm::vec3(0, 0.25f, 0), material);
      // Each prop is two objects, so 40 props add 80. The local height 0.3 is half the prop (0.25)
      // plus half the slab (0.05), which rests the slab on the prop's top at y = 0.5.
      Part("PropTop", &prop.transform(), MeshShape::Box, {0.6f, 0.1f, 0.6f}, {0, 0.3f, 0}, palette.trim);
    }

    // The player: a capsule with a head, outlined.
    auto& playerObject = engine::GameObject::Create("Player");
    // The root carries no mesh and stays at floor height, so moving it carries body and head
    // along. The outline is attached to this root too, while the meshes it concerns are on the
    // children.
    playerObject.transform().SetPosition({0, 0, -2.5f});
    Part("Body", &playerObject.transform(), MeshShape::Capsule, {0.7f, 1.3f, 0.7f}, {0, 0.65f, 0}, palette.player);
    Part("Head", &playerObject.transform(), MeshShape::Sphere, {0.55f, 0.55f, 0.55f}, {0, 1.45f, 0}, palette.skin);
    playerObject.AddComponent<engine::Outline>(glm::vec4{1, 1, 1, 1}, 6);
    player = &playerObject;

    auto& hunterObject = engine::GameObject::Create("Hunter");
    hunterObject.transform().SetPosition({-2.5f, 0, -5.5f});
    hunterObject.transform().SetEulerAngles({0, 35, 0});
    Part("Body", &hunterObject.transform(), MeshShape::Capsule, {0.8f, 1.5f, 0.8f}, {0, 0.75f, 0}, palette.hunter);
    // As a child of the hunter the fan follows its position and its 35 degree turn.
    auto& fan = engine::GameObject::Create("ViewFan", &hunterObject.transform());
    fan.transform().SetLocalPosition({0, 0.05f, 0});
    fan.AddComponent<engine::FovCone>(70.0f, 4.0f, Rgb(255, 80, 60, 0.45f));

    auto& guide = engine::GameObject::Create("GuideLine");
    auto& line = guide.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0.1f, -2.2f}, {1.2f, 0.1f, -0.5f}, {2.2f, 0.1f, 2.5f}});
    line.SetWidth(0.18f);
    line.SetColor(Rgb(255, 236, 90));

    auto& confetti = engine::GameObject::Create("WinParticles");
    confetti.transform().SetPosition({-1.5f, 1.5f, 3.5f});
    auto& particles = confetti.AddComponent<engine::ParticleSystem>();
    particles.main.startLifetime = 3;
    particles.main.startSpeed = 1.2f;
    particles.main.startSize = 0.25f;
    particles.main.startColor = Rgb(255, 200, 60);
    // With no steady rate, the burst of 60 is the only source of particles.
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, 60}};
    particles.Play();
    // Advancing to 0.6 of a lifetime of 3 spreads the burst out before the first draw while its
    // particles are still alive. The 70 frames of the steady test add about 1.17, which still ends
    // well short of 3.
    particles.Simulate(0.6f);
  }
};

// Both anchors and the pivot sit at the parent's top left corner, so the position is the offset
// between the two corners, with y growing downwards, and the size does not depend on the parent's.
inline engine::RectTransform& Box(const std::string& name, engine::Transform* parent, glm::vec2 topLeft,
                                  glm::vec2 size) {
  return engine::RectTransform::Create(
      name, parent,
      {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = size, .anchoredPosition = topLeft});
}

inline engine::Image& Picture(const std::string& name, engine::Transform* parent, glm::vec2 topLeft, glm::vec2 size,
                              const std::string& sprite, glm::vec4 color = {1, 1, 1, 1}) {
  return Box(name, parent, topLeft, size).gameObject().AddComponent<engine::Image>(sprite, color);
}

// The caller gets no say in the rectangle here: to place a text, pass the transform of a Box with
// the wanted position and size as the parent.
inline engine::Text& Label(const std::string& text, engine::Transform* parent, float size,
                           glm::vec4 color = {1, 1, 1, 1}) {
  auto& label =
      engine::RectTransform::Create("Text", parent).gameObject().AddComponent<engine::Text>(text, size, color);
  // A label often lies on top of a button, so it is kept out of pointer hits, which then reach the
  // image below.
  label.SetRaycastTarget(false);
  return label;
}

// The layout is drawn up for 1080 by 1920 units, as the joystick area shows: it starts at y = 960
// and is 960 high. Later siblings are drawn over earlier ones, so the order of creation matters.
struct TestCanvas {
  engine::Button* play = nullptr;
  engine::Image* timer = nullptr;
  engine::PageSnapList* pages = nullptr;

  TestCanvas() {
    auto& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform* c = &canvasObject.transform();

    // Top bar: coins and the level.
    auto& bar = Picture("TopBar", c, {40, 50}, {1000, 150}, "Panel", Rgb(255, 255, 255, 0.92f));
    Picture("CoinIcon", &bar.transform(), {30, 25}, {100, 100}, "Coin");
    auto& coins =
        Label("<b>1,250</b>", &Box("Coins", &bar.transform(), {150, 25}, {300, 100}).transform(), 64, Rgb(70, 60, 80));
    // The coin and level boxes overlap between x = 430 and 450; aligning one text left and the
    // other right keeps them apart.
    coins.SetAlignment(engine::TextAlignment::Left);
    auto& level = Label("Level <b>3</b>\n<size=34><color=#E8743B>Hide before time's up!</color></size>",
                        &Box("Level", &bar.transform(), {430, 10}, {540, 130}).transform(), 48, Rgb(70, 60, 80));
    level.SetAlignment(engine::TextAlignment::Right);

    // A radial timer with its seconds.
    Picture("TimerBack", c, {440, 250}, {200, 200}, "Circle", Rgb(60, 50, 70, 0.55f));
    // The offset of 15 and the 30 smaller size leave an even rim of 15 of the backing disc around
    // the timer.
    timer = &Picture("Timer", c, {455, 265}, {170, 170}, "Circle", Rgb(255, 196, 60));
    timer->SetType(engine::ImageType::Filled);
    timer->SetFillMethod(engine::FillMethod::Radial360);
    timer->SetFillAmount(0.65f);
    // The number is fixed text, so changing the fill amount does not change it.
    Label("<b>13</b>", &Box("Seconds", c, {440, 250}, {200, 200}).transform(), 80, Rgb(60, 50, 70));

    // The floating joystick over the lower half, drawn below the buttons.
    auto& area = Box("Joystick", c, {0, 960}, {1080, 960});
    // Alpha 0 keeps this image invisible while it covers the whole joystick area.
    area.gameObject().AddComponent<engine::Image>("", glm::vec4{1, 1, 1, 0});
    auto& ring = Picture("Background", &area.transform(), {380, 420}, {320, 320}, "JoystickBase");
    auto& knob = engine::RectTransform::Create(
        "Handle", &ring.transform(), {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {150, 150}});
    knob.gameObject().AddComponent<engine::Image>("JoystickKnob");
    auto& joystick = area.gameObject().AddComponent<engine::Joystick>(engine::JoystickMode::Fixed);
    joystick.SetBackground(ring.rectTransform());
    joystick.SetHandle(&knob);
    // Set after the ring and the knob are attached, so the deflection has a knob to move and the
    // joystick is drawn off centre.
    joystick.SetAxes(0.5f, 0.3f);

    // Buttons: a bright one, a pressed-looking one and a disabled one.
    auto button = [&](const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color, const std::string& text,
                      const std::string& icon) -> engine::Button& {
      auto& image = Picture(name, c, at, size, "Button", color);
      auto& b = image.gameObject().AddComponent<engine::Button>();
      // An icon takes the first 0.6 of the button's height from the label's width. For the 500 by
      // 170 play button the label starts at x = 102 and is 398 wide; without an icon it would
      // start at 0 and use the full width.
      auto& labelBox = Box("Label", &image.transform(), {icon.empty() ? 0 : size.y * 0.6f, 0},
                           {size.x - (icon.empty() ? 0 : size.y * 0.6f), size.y - 12});
      Label(text, &labelBox.transform(), size.y * 0.4f).SetBold(true);
      if (!icon.empty())
        Picture("Icon", &image.transform(), {size.y * 0.25f, size.y * 0.18f}, {size.y * 0.56f, size.y * 0.56f}, icon);
      return b;
    };
    play = &button("PlayButton", {290, 1580}, {500, 170}, Rgb(92, 200, 90), "PLAY", "Play");
    button("ShopButton", {60, 1350}, {300, 130}, Rgb(255, 160, 50), "Shop", "House");
    auto& locked = button("LockedButton", {720, 1350}, {300, 130}, Rgb(80, 160, 240), "Skins", "Lock");
    locked.SetInteractable(false);

    // A slider (volume) in a rounded panel.
    auto& panel = Picture("SettingsPanel", c, {60, 500}, {960, 150}, "Panel", Rgb(255, 255, 255, 0.92f));
    Picture("GearIcon", &panel.transform(), {25, 30}, {90, 90}, "Gear", Rgb(120, 110, 140));
    auto& track = Box("Slider", &panel.transform(), {150, 55}, {760, 40});
    track.gameObject().AddComponent<engine::Image>("RoundedRect", Rgb(225, 218, 230));
    auto& fill = engine::RectTransform::Create("Fill", &track.transform());
    fill.gameObject().AddComponent<engine::Image>("RoundedRect", Rgb(255, 150, 60));
    auto& handle = engine::RectTransform::Create(
        "Handle", &track.transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .sizeDelta = {80, 80}});
    handle.gameObject().AddComponent<engine::Image>("JoystickKnob");
    auto& slider = track.gameObject().AddComponent<engine::Slider>(0.0f, 1.0f, 0.0f);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    // The value leaves 0 only once the fill and the handle are attached, so this change has both
    // to act on.
    slider.SetValue(0.7f);

    // A page list of skin cards, the second page peeking in (clipped).
    auto& list = Box("SkinList", c, {90, 700}, {900, 230});
    list.gameObject().AddComponent<engine::Image>("RoundedRect", Rgb(60, 50, 80, 0.35f));
    // Anchored to the top and bottom of the left edge with a zero height delta, the content takes
    // the list's height and a fixed width of 900, the same as the list. Each page below is set up
    // likewise.
    auto& content = engine::RectTransform::Create(
        "Content", &list.transform(),
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {900, 0}});
    for (int i = 0; i < 3; ++i) {
      auto& page = engine::RectTransform::Create(
          "Page", &content.transform(),
          {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {900, 0}});
      for (int k = 0; k < 4; ++k) {
        // Cards start at x = 20, 240, 460 and 680; the last ends at 880, which leaves the same
        // margin of 20 on both sides of the 900 wide page. Only the first card of the first page
        // is tinted.
        auto& card = Picture("Card", &page.transform(), {20 + 220.0f * static_cast<float>(k), 15}, {200, 200}, "Panel",
                             i == 0 && k == 0 ? Rgb(255, 230, 120) : Rgb(255, 255, 255));
        Picture("Star", &card.transform(), {50, 35}, {100, 100}, k % 2 ? "Star" : "Coin");
        Label(std::to_string(100 * (k + 1)), &Box("Price", &card.transform(), {0, 135}, {200, 60}).transform(), 40,
              Rgb(70, 60, 80))
            .SetBold(true);
      }
    }
    pages = &list.gameObject().AddComponent<engine::PageSnapList>();
    // No page was given a position of its own above, so the content is handed over only when all
    // three pages are in it.
    pages->SetContent(&content);
  }
};

}  // namespace test
