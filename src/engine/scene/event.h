#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace wd {

/// One stored callback. It belongs to a component, and reads as unset once that is destroyed.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Component& owner, std::function<void(Args...)> action) : _owner(owner), _action(std::move(action)) {}
  template <class Owner, class Declarer>
  Callback(Owner& owner, void (Declarer::*method)(Args...))
      : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

  explicit operator bool() const { return _owner && _action; }

  /// Does nothing when unset. The action may replace or clear the callback.
  void operator()(Args... args) const {
    if (*this) Guarded(*_owner, [&, action = _action] { action(args...); });
  }

 private:
  Ref<Component> _owner;
  std::function<void(Args...)> _action;
};

/// A multicast callback whose subscriptions end with their owners. One that is added while the event fires is
/// first called the next time; one that is removed is not called any more.
template <class... Args>
class Event {
 public:
  Event() = default;
  /// Bound methods follow their owners into a copied subtree. Lambdas stay behind: their captures could not.
  Event(const Event& original) {
    for (const auto& subscription : original._subscriptions) {
      if (subscription->IsMethod) _subscriptions.push_back(std::make_shared<Subscription>(*subscription));
    }
  }
  Event& operator=(const Event&) = delete;

  void Add(Component& owner, std::function<void(Args...)> action) {
    Subscribe({owner, [action = std::move(action)](Component&, Args... args) { action(args...); }, false});
  }
  template <std::derived_from<Component> Owner, class Declarer, class Result>
  void Add(Owner& owner, Result (Declarer::*method)(Args...)) {
    Subscribe({owner, [method](Component& self, Args... args) { (static_cast<Owner&>(self).*method)(args...); }, true});
  }

  /// Ends all of the owner's subscriptions.
  void Remove(const Component& owner) {
    for (const auto& subscription : _subscriptions) {
      if (subscription->Owner.Get() == &owner) subscription->Owner = nullptr;
    }
  }
  void Clear() {
    for (const auto& subscription : _subscriptions) subscription->Owner = nullptr;
  }
  bool IsEmpty() const { return std::ranges::all_of(_subscriptions, HasEnded); }

  void operator()(Args... args) const {
    const auto snapshot = _subscriptions;
    for (const auto& subscription : snapshot) {
      if (Component* owner = subscription->Owner.Get()) Guarded(*owner, [&] { subscription->Action(*owner, args...); });
    }
  }

 private:
  struct Subscription {
    Ref<Component> Owner;
    std::function<void(Component&, Args...)> Action;
    bool IsMethod;
  };

  static bool HasEnded(const std::shared_ptr<Subscription>& subscription) { return !subscription->Owner; }

  void Subscribe(Subscription subscription) {
    std::erase_if(_subscriptions, HasEnded);
    _subscriptions.push_back(std::make_shared<Subscription>(std::move(subscription)));
  }

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace wd
