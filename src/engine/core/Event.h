#pragma once
// Event<Args...>: a multicast list of handlers, raised with Invoke.
// Raising is re-entrant: a handler may subscribe, unsubscribe (itself or another), clear or raise
// the event again. A handler added during a raise is first called by the next raise; a handler
// removed during a raise is not called after its removal. The event must outlive its raises.
// Not thread-safe.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace engine {

// Identifies one subscription. 0 is never issued, so it can stand for "not subscribed".
using EventToken = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) {
    if (!handler) throw std::invalid_argument("Event::Subscribe: the handler is empty");
    m_handlers.push_back({++m_lastToken, std::move(handler)});
    ++m_count;
    return m_lastToken;
  }
  EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  // False when the token is not subscribed (any more).
  bool Unsubscribe(EventToken token) {
    if (token == 0) return false;
    for (Entry& entry : m_handlers) {
      if (entry.token != token) continue;
      entry.token = 0;
      --m_count;
      Compact();
      return true;
    }
    return false;
  }
  void operator-=(EventToken token) { Unsubscribe(token); }

  void Invoke(Args... args) {
    // Handlers are called by index up to the size at the start of the raise; removed ones are
    // only marked (token 0) until the outermost raise ends. A deque keeps the running handler
    // in place while others are appended.
    const std::size_t end = m_handlers.size();
    RaiseScope scope(*this);
    for (std::size_t i = 0; i < end; ++i) {
      if (m_handlers[i].token != 0) m_handlers[i].handler(args...);
    }
  }

  void Clear() {
    for (Entry& entry : m_handlers) entry.token = 0;
    m_count = 0;
    Compact();
  }

  // Handlers currently subscribed.
  std::size_t Count() const { return m_count; }

 private:
  struct Entry {
    EventToken token;  // 0 once removed
    Handler handler;
  };

  struct RaiseScope {
    explicit RaiseScope(Event& owner) : event(owner) { ++event.m_raising; }
    ~RaiseScope() {
      --event.m_raising;
      event.Compact();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    Event& event;
  };

  void Compact() {
    if (m_raising == 0) std::erase_if(m_handlers, [](const Entry& entry) { return entry.token == 0; });
  }

  std::deque<Entry> m_handlers;
  EventToken m_lastToken = 0;
  std::size_t m_count = 0;
  int m_raising = 0;
};

}  // namespace engine
