#pragma once
// The two singleton bases of the game's managers.
//
//   GameSingleton<T>:  one T for the whole run; its object survives scene loads.
//   SceneSingleton<T>: one T per scene; it dies with its scene (round controllers).
//
// Instance() returns the registered T; when none is registered it registers
// the first active T found in the loaded scenes, and failing that creates an
// object named "Singleton_" + T's qualified name (e.g. "Singleton_game::AudioManager")
// with a new T on it. The creation step (Awake) registers the first T created,
// makes a GameSingleton's object persistent, and destroys the object of any
// duplicate, which then never reaches OnAwake or Start. A registered T whose
// object has been destroyed counts as no registration at all.
//
// Every T alive is counted, so that asking for a T while none exists (the
// game manager during the loading screen) does not walk every object.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace services {

template <class T, bool kPersistent>
class SingletonBehaviour : public engine::Behaviour {
 public:
  static T& Instance() {
    engine::Ref<T>& registered = Registered();
    if (!registered && Alive() > 0) {
      if (T* found = engine::FindObjectOfType<T>()) registered = found;
    }
    if (!registered) {
      if constexpr (std::is_abstract_v<T>) {
        throw std::logic_error(std::string(T::kTypeName) +
                               " cannot be created on demand; a scene must hold it before Instance is used");
      } else {
        engine::GameObject& object = engine::GameObject::Create("Singleton_" + std::string(T::kTypeName));
        object.AddComponent<T>();  // its creation step registers it
      }
    }
    return *registered;
  }

  // The registered T, or the T a search would find, without creating or
  // registering anything (for read-only observers such as the automation
  // protocol); nullptr when there is none.
  static T* Peek() {
    if (T* registered = Registered().get()) return registered;
    return Alive() > 0 ? engine::FindObjectOfType<T>() : nullptr;
  }

  // The subclass's own set-up, run only on the object that stays registered.
  virtual void OnAwake() {}
  // A spare set-up hook; the bases never call it.
  virtual void Init() {}

 protected:
  SingletonBehaviour() { ++Alive(); }
  ~SingletonBehaviour() override { --Alive(); }

  // The creation step. A subclass may replace it (the loading manager does).
  void Awake() override {
    engine::Ref<T>& registered = Registered();
    T* self = static_cast<T*>(this);
    if (!registered) {
      registered = self;
      if constexpr (kPersistent) engine::DontDestroyOnLoad(gameObject());
    } else if (registered.get() != self) {
      engine::Destroy(gameObject());
      return;
    }
    OnAwake();
  }

 private:
  static engine::Ref<T>& Registered() {
    static engine::Ref<T> registered;
    return registered;
  }
  // Ts constructed and not yet destroyed, registered or not.
  static int& Alive() {
    static int alive = 0;
    return alive;
  }
};

template <class T>
using GameSingleton = SingletonBehaviour<T, true>;
template <class T>
using SceneSingleton = SingletonBehaviour<T, false>;

}  // namespace services
