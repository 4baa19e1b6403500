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
        handlers_.push_back({++lastToken_, std::move(handler)});
        ++count_;
        return lastToken_;
    }
    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    // False when the token is not subscribed (any more).
    bool Unsubscribe(EventToken token) {
        if (token == 0) return false;
        for (Entry& entry : handlers_) {
            if (entry.token != token) continue;
            entry.token = 0;
            --count_;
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
        const std::size_t end = handlers_.size();
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < end; ++i) {
            if (handlers_[i].token != 0) handlers_[i].handler(args...);
        }
    }

    void Clear() {
        for (Entry& entry : handlers_) entry.token = 0;
        count_ = 0;
        Compact();
    }

    // Handlers currently subscribed.
    std::size_t Count() const { return count_; }

private:
    struct Entry {
        EventToken token;  // 0 once removed
        Handler handler;
    };

    struct RaiseScope {
        explicit RaiseScope(Event& event) : event(event) { ++event.raising_; }
        ~RaiseScope() {
            --event.raising_;
            event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Event& event;
    };

    void Compact() {
        if (raising_ == 0) std::erase_if(handlers_, [](const Entry& entry) { return entry.token == 0; });
    }

    std::deque<Entry> handlers_;
    EventToken lastToken_ = 0;
    std::size_t count_ = 0;
    int raising_ = 0;
};

}  // namespace engine
