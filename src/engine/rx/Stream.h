#pragma once
// Stream<T>: a description of values to come. Nothing happens until Subscribe,
// which attaches the observer to the source and returns the subscription;
// Where and Select describe new streams over the same source, so every
// subscription of a derived stream is its own subscription of the source.
//
//   input.MoveStream().Where(pass).Select(toVelocity).Subscribe(move).AddTo(this);
//
// Values are delivered synchronously, on the thread and inside the call that
// publishes them. An exception thrown by an observer, a predicate or a selector
// goes out to the publisher; the observers after it miss that value.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/rx/Disposable.h"

namespace engine {

template <class T>
class Stream {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  explicit Stream(SubscribeFunction subscribe) : m_subscribe(std::move(subscribe)) {}

  Disposable Subscribe(Observer onNext) const {
    if (!onNext) throw std::invalid_argument("Stream::Subscribe: the observer is empty");
    return m_subscribe(std::move(onNext));
  }

  // The values for which predicate holds.
  Stream<T> Where(std::function<bool(const T&)> predicate) const {
    if (!predicate) throw std::invalid_argument("Stream::Where: the predicate is empty");
    return Stream<T>([source = *this, predicate = std::move(predicate)](Observer onNext) {
      return source.Subscribe([predicate, onNext = std::move(onNext)](const T& value) {
        if (predicate(value)) onNext(value);
      });
    });
  }

  // Every value mapped through selector.
  template <class F>
  auto Select(F selector) const {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Stream<U>([source = *this, selector = std::move(selector)](typename Stream<U>::Observer onNext) {
      return source.Subscribe([selector, onNext = std::move(onNext)](const T& value) { onNext(selector(value)); });
    });
  }

 private:
  SubscribeFunction m_subscribe;
};

namespace detail {

// Subscribes handler to a shared observer list; the subscription holds the list
// weakly, so it may outlive the source (disposing it then does nothing).
template <class... Args>
Disposable Attach(const std::shared_ptr<Event<Args...>>& observers, std::function<void(Args...)> handler) {
  const EventToken token = observers->Subscribe(std::move(handler));
  return Disposable([weak = std::weak_ptr<Event<Args...>>(observers), token] {
    if (auto list = weak.lock()) list->Unsubscribe(token);
  });
}

}  // namespace detail
}  // namespace engine
