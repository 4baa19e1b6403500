#pragma once
// Subject<T>: a hot source that the owner feeds with OnNext. Subscribers get
// the values published after they subscribed, in the order they subscribed;
// there is no replay. A subscriber added during a publish first hears the next
// one. Subscriptions outlive the subject harmlessly: they just hear nothing more.
#include <memory>

#include "engine/rx/Stream.h"

namespace engine {

template <class T>
class Subject {
 public:
  using Observer = typename Stream<T>::Observer;

  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    auto observers = m_observers;  // stays alive even if a subscriber destroys this subject
    observers->Invoke(value);
  }

  Disposable Subscribe(Observer onNext) const { return AsStream().Subscribe(std::move(onNext)); }
  Stream<T> AsStream() const {
    return Stream<T>([weak = std::weak_ptr<List>(m_observers)](Observer onNext) {
      auto observers = weak.lock();
      return observers ? detail::Attach(observers, std::move(onNext)) : Disposable();
    });
  }
  Stream<T> Where(std::function<bool(const T&)> predicate) const { return AsStream().Where(std::move(predicate)); }
  template <class F>
  auto Select(F selector) const {
    return AsStream().Select(std::move(selector));
  }

  bool HasObservers() const { return m_observers->Count() > 0; }

 private:
  using List = Event<const T&>;
  std::shared_ptr<List> m_observers = std::make_shared<List>();
};

}  // namespace engine
