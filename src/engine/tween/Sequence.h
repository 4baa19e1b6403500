#pragma once
// Sequence: a timeline of tweens, intervals and callbacks played as one tween.
// - Append places a tween at the current end, Join at the start of the item
//   placed last (intervals and callbacks count), Insert at a given time; a
//   tween's own delay moves it later on the timeline. AppendInterval adds empty
//   time, AppendCallback a call at the current end.
// - A placed tween belongs to the sequence: it must not have started, and it
//   cannot loop for ever. Content goes in before the sequence's first update.
// - The sequence's own ease (Linear unless set) and loops apply to the whole
//   timeline. Each placed tween captures its start value when the timeline
//   first reaches it; a Restart loop rewinds the tweens, a Yoyo loop plays the
//   timeline backwards. Callbacks run each time the timeline passes them.
// - Kill(true) plays the rest of the timeline at once: callbacks still ahead run.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  void Append(std::shared_ptr<Tween> tween);
  void Join(std::shared_ptr<Tween> tween);
  void Insert(float atSeconds, std::shared_ptr<Tween> tween);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> callback);

 private:
  struct Item {
    double start, end;
    std::shared_ptr<Tween> tween;  // or
    std::function<void()> callback;
  };

  void Place(double at, std::shared_ptr<Tween> tween, const char* what);
  void Render(double easedFraction) override;
  void BeginLoop(LoopType type) override;
  void PlayForward(double from, double to);
  void PlayBackward(double from, double to);

  std::vector<Item> m_items;
  double m_lastPlaced = 0;  // where the item placed last starts
  double m_position = -1;   // on the timeline; -1 before the start of a forward loop
};

}  // namespace engine
