#pragma once
// AbstractInventory<T>: the items of one kind and which one is in use.
//
// Items are the objects held by the settings assets (they live for the whole
// run); the inventory keeps pointers to them and sets their flags. The
// activated item's Id is stored under ActivatedItemKey(); which item is in use
// is decided by that stored id, not by the isActivated flags.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/inventory/AbstractItem.h"

namespace sdk {

template <class T>
class AbstractInventory {
 public:
  virtual ~AbstractInventory() = default;

  virtual std::string ActivatedItemKey() const = 0;
  // Fills the items from the settings assets, loads their ownership and ends
  // with LoadActivatedItem(default id).
  virtual void Load() = 0;

  // The items, loading them first when there is no list yet (an empty list
  // counts as loaded).
  const std::vector<T*>& Items() {
    if (!_items) Load();
    return *_items;
  }
  void SetItems(std::vector<T*> items) { _items = std::move(items); }

  // On a first launch the default item becomes owned and activated. A stored
  // id that names no item (the item was renamed or removed from the content)
  // falls back to the default item with a warning.
  void LoadActivatedItem(int32_t defaultId) {
    int32_t id = defaultId;
    if (engine::Prefs::HasKey(ActivatedItemKey())) {
      id = engine::Prefs::GetInt(ActivatedItemKey());
      if (!Find(id)) {
        engine::Log::Warning("stored " + ActivatedItemKey() + " " + std::to_string(id) +
                             " names no item; the default item is activated");
        id = defaultId;
      } else {
        Activate(id);
        return;
      }
    }
    if (T* item = Find(defaultId)) item->Owned();
    Activate(id);
  }

  int32_t ActivatingItemId() const { return engine::Prefs::GetInt(ActivatedItemKey(), 0); }

  // The item whose Id is stored as activated, else the first item.
  virtual T* ActivatingItem() {
    const auto& items = Items();
    if (T* stored = Find(ActivatingItemId())) return stored;
    if (items.empty()) throw std::logic_error("inventory " + ActivatedItemKey() + " has no items");
    return items.front();
  }

  // Stores the item's Id as activated and sets its flag; other flags are left
  // as they are (callers Deactivate first).
  virtual void Activate(int32_t itemId) {
    T* item = Find(itemId);
    if (!item)
      throw std::logic_error("inventory " + ActivatedItemKey() + " has no item with id " + std::to_string(itemId));
    AbstractItem::Save(ActivatedItemKey(), item->Id());
    item->isActivated = true;
  }

  // Clears the first activated flag and returns that item (nullptr when none
  // is activated); the stored key is not changed.
  virtual IEntity* Deactivate() {
    for (T* item : Items()) {
      if (!item->isActivated) continue;
      item->isActivated = false;
      return item;
    }
    return nullptr;
  }

 protected:
  T* Find(int32_t id) {
    for (T* item : Items())
      if (item->Id() == id) return item;
    return nullptr;
  }

  std::optional<std::vector<T*>> _items;
};

}  // namespace sdk
