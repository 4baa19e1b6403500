#pragma once
// ReactiveProperty<T>: a value that publishes its changes.
// - SetValue publishes only when the new value differs (operator==; floats and
//   vectors compare exactly); SetValueAndForceNotify always publishes.
// - Subscribe calls the observer with the current value at once, inside the
//   call, and then with every change, subscribers in subscription order.
// - A subscriber that sets the value during a publish starts a nested publish;
//   the subscribers after it in the outer one then see the newest value.
// - Dispose() ends publishing for good: subscribers hear nothing more, later
//   subscriptions get nothing, and SetValue only stores the value.
// Subscriptions outlive the property harmlessly.
#include <memory>

#include "engine/rx/Stream.h"

namespace engine {

template <class T>
class ReactiveProperty {
 public:
  using Observer = typename Stream<T>::Observer;

  explicit ReactiveProperty(T initial = T{}) : m_core(std::make_shared<Core>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return m_core->value; }
  void SetValue(T value) {
    if (m_core->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    auto core = m_core;  // stays alive even if a subscriber destroys this property
    core->value = std::move(value);
    if (!core->disposed) core->observers.Invoke(core->value);
  }

  Disposable Subscribe(Observer onNext) const { return AsStream().Subscribe(std::move(onNext)); }
  Stream<T> AsStream() const {
    return Stream<T>([weak = std::weak_ptr<Core>(m_core)](Observer onNext) {
      auto core = weak.lock();
      return core ? Core::Subscribe(core, std::move(onNext)) : Disposable();
    });
  }
  Stream<T> Where(std::function<bool(const T&)> predicate) const { return AsStream().Where(std::move(predicate)); }
  template <class F>
  auto Select(F selector) const {
    return AsStream().Select(std::move(selector));
  }

  void Dispose() {
    m_core->disposed = true;
    m_core->observers.Clear();
  }
  bool IsDisposed() const { return m_core->disposed; }

 private:
  struct Core {
    explicit Core(T initial) : value(std::move(initial)) {}
    T value;
    bool disposed = false;
    Event<const T&> observers;

    static Disposable Subscribe(const std::shared_ptr<Core>& core, Observer onNext) {
      if (core->disposed) return {};
      onNext(core->value);
      // The first call may have disposed the property.
      if (core->disposed) return {};
      // The subscription shares ownership of the core, weakly, through its list.
      return detail::Attach(std::shared_ptr<Event<const T&>>(core, &core->observers), std::move(onNext));
    }
  };
  std::shared_ptr<Core> m_core;
};

}  // namespace engine
