#pragma once
// AnimationEventReceiver: how a behaviour answers the animation events of the
// animator on its own object. The behaviour derives from it as well and names
// each event it answers with the action to run:
//
//   class HandsRig : public engine::Behaviour, public engine::AnimationEventReceiver {
//     ...
//     void RegisterAnimationEvents(engine::AnimationEvents& events) override {
//       events.On("OnCatch", [this] { Catch(); });
//       events.On("OnThrow", [this] { Throw(); });
//     }
//   };
//
// The animator asks every behaviour of its object (enabled or not) each time
// an event fires, so receivers added later are found and nothing outlives a
// behaviour; only the action of the firing event runs. An event that no
// behaviour answers logs one warning per animator and event name.
#include <string_view>
#include <utility>

namespace engine {

// The event being delivered, as RegisterAnimationEvents sees it.
class AnimationEvents {
 public:
  explicit AnimationEvents(std::string_view firing) : m_firing(firing) {}

  // Runs action when name is the firing event.
  template <class Action>
  void On(std::string_view name, Action&& action) {
    if (name != m_firing) return;
    m_answered = true;
    std::forward<Action>(action)();
  }

  std::string_view firing() const { return m_firing; }
  bool answered() const { return m_answered; }

 private:
  std::string_view m_firing;
  bool m_answered = false;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void RegisterAnimationEvents(AnimationEvents& events) = 0;
};

}  // namespace engine
