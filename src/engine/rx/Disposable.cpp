#include "engine/rx/Disposable.h"

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"

namespace engine {
namespace {

// Hidden behaviour that holds the subscriptions tied to its object. They end in
// its OnDestroy, while the object is still whole; an object that never became
// active gets no OnDestroy, so the destructor ends them when the object is freed.
class DisposeOnDestroy final : public Behaviour {
  ENGINE_COMPONENT(engine::DisposeOnDestroy)
  ~DisposeOnDestroy() override { m_subscriptions.Dispose(); }
  void Add(Disposable item) { m_subscriptions.Add(std::move(item)); }

 protected:
  void OnDestroy() override { m_subscriptions.Dispose(); }

 private:
  CompositeDisposable m_subscriptions;
};

}  // namespace

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_dispose = std::exchange(other.m_dispose, nullptr);
  }
  return *this;
}

void Disposable::Dispose() {
  // Cleared before running, so that the action may dispose this handle again.
  if (auto dispose = std::exchange(m_dispose, nullptr)) dispose();
}

void Disposable::AddTo(CompositeDisposable& group) && { group.Add(std::move(*this)); }

void Disposable::AddTo(const Ref<GameObject>& object) && {
  GameObject* target = object.get();
  if (!target) {
    Dispose();
    return;
  }
  // Look through every component, those already marked for destruction too:
  // an object destroyed this frame keeps its trigger until the flush.
  for (const auto& component : target->components()) {
    if (auto* trigger = dynamic_cast<DisposeOnDestroy*>(component.get())) {
      trigger->Add(std::move(*this));
      return;
    }
  }
  target->AddComponent<DisposeOnDestroy>().Add(std::move(*this));
}

void Disposable::AddTo(const Ref<Component>& component) && {
  Component* target = component.get();
  if (!target) {
    Dispose();
    return;
  }
  std::move(*this).AddTo(Ref<GameObject>(target->gameObject()));
}

}  // namespace engine
