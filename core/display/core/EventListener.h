#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Object.h"
#include "platform/events/Event.h"

namespace gr::vop {

/** A listener for CoreMC's listener book. One made for an owner never keeps it alive and does
 *  nothing once it is gone. Copies are the same listener; two listeners made for the same method
 *  of the same owner are the same listener too, so a handler can be removed by naming it again:
 *
 *    button->addEventListener(MouseEvent::CLICK, listener(&Menu::onClick));     // inside Menu
 *    button->removeEventListener(MouseEvent::CLICK, listener(&Menu::onClick));
 *
 *  A handler may take the event as platform::Event&, as a subclass of it (checked when called:
 *  another event throws std::bad_cast), or take nothing. */
class EventListener {
 public:
  /** Calls nothing. */
  EventListener() = default;

  /** A method of an owner held by shared_ptr. */
  template <class Owner, class Class, class E>
    requires std::derived_from<Owner, Class> && std::derived_from<Owner, platform::Object>
  EventListener(const std::shared_ptr<Owner>& owner, void (Class::*method)(E&));
  template <class Owner, class Class>
    requires std::derived_from<Owner, Class> && std::derived_from<Owner, platform::Object>
  EventListener(const std::shared_ptr<Owner>& owner, void (Class::*method)());

  /** A callable bound to an owner. */
  template <class Fn>
  EventListener(const platform::WeakObject& owner, Fn fn);
  /** A callable with no owner: it lives as long as its registrations. */
  template <class Fn>
    requires(!std::same_as<std::remove_cvref_t<Fn>, EventListener>)
  explicit EventListener(Fn fn);

  /** Runs the handler unless its owner is gone. */
  void operator()(platform::Event& event) const;

  /** Whether it was made for an owner (which may be gone by now). */
  bool hasOwner() const { return _hasOwner; }
  const platform::WeakObject& owner() const { return _owner; }
  explicit operator bool() const { return static_cast<bool>(_callback); }

  friend bool operator==(const EventListener& a, const EventListener& b);

 private:
  struct Callback {
    virtual ~Callback() = default;
    virtual void call(platform::Event& event) const = 0;
    /** Another callback that counts as the same listener (the same method of the same owner). */
    virtual bool sameAs(const Callback&) const { return false; }
  };
  /** A method of Target (the class that declares it), called on an owner held weakly. */
  template <class Target, class Method>
  struct MethodCallback;
  template <class Fn>
  struct FunctionCallback;

  template <class Fn>
  static std::shared_ptr<const Callback> wrap(Fn fn);

  std::shared_ptr<const Callback> _callback;
  platform::WeakObject _owner;
  bool _hasOwner = false;
};

namespace detail {

template <class Fn>
struct CallOperatorArg;
template <class R, class C, class A>
struct CallOperatorArg<R (C::*)(A) const> {
  using type = std::remove_cvref_t<A>;
};
template <class R, class C, class A>
struct CallOperatorArg<R (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};

/** Calls a handler with the event it takes: Event&, a subclass of it, or nothing. */
template <class Fn>
void callWithEvent(const Fn& fn, platform::Event& event) {
  if constexpr (std::invocable<const Fn&, platform::Event&>) {
    fn(event);
  } else if constexpr (std::invocable<const Fn&>) {
    fn();
  } else {
    using E = typename CallOperatorArg<decltype(&Fn::operator())>::type;
    static_assert(std::derived_from<E, platform::Event>, "a listener takes an event, or nothing");
    fn(dynamic_cast<E&>(event));
  }
}

}  // namespace detail

template <class Target, class Method>
struct EventListener::MethodCallback final : Callback {
  MethodCallback(std::weak_ptr<Target> owner, Method method) : owner(std::move(owner)), method(method) {}

  void call(platform::Event& event) const override {
    if (auto alive = owner.lock()) invoke(*alive, event, method);
  }

  static void invoke(Target& target, platform::Event&, void (Target::*m)()) { (target.*m)(); }
  template <class E>
  static void invoke(Target& target, platform::Event& event, void (Target::*m)(E&)) {
    if constexpr (std::same_as<std::remove_cv_t<E>, platform::Event>)
      (target.*m)(event);
    else
      (target.*m)(dynamic_cast<E&>(event));
  }

  bool sameAs(const Callback& other) const override {
    auto* o = dynamic_cast<const MethodCallback*>(&other);
    return o && o->method == method && !o->owner.owner_before(owner) && !owner.owner_before(o->owner);
  }

  std::weak_ptr<Target> owner;
  Method method;
};

template <class Fn>
struct EventListener::FunctionCallback final : Callback {
  explicit FunctionCallback(Fn fn) : fn(std::move(fn)) {}
  void call(platform::Event& event) const override { detail::callWithEvent(fn, event); }
  Fn fn;
};

template <class Fn>
std::shared_ptr<const EventListener::Callback> EventListener::wrap(Fn fn) {
  return std::make_shared<const FunctionCallback<Fn>>(std::move(fn));
}

template <class Owner, class Class, class E>
  requires std::derived_from<Owner, Class> && std::derived_from<Owner, platform::Object>
EventListener::EventListener(const std::shared_ptr<Owner>& owner, void (Class::*method)(E&))
    : _callback(
          std::make_shared<const MethodCallback<Class, void (Class::*)(E&)>>(std::weak_ptr<Class>(owner), method)),
      _owner(owner),
      _hasOwner(true) {
  static_assert(std::derived_from<E, platform::Event>, "a listener method takes an event, or nothing");
}

template <class Owner, class Class>
  requires std::derived_from<Owner, Class> && std::derived_from<Owner, platform::Object>
EventListener::EventListener(const std::shared_ptr<Owner>& owner, void (Class::*method)())
    : _callback(
          std::make_shared<const MethodCallback<Class, void (Class::*)()>>(std::weak_ptr<Class>(owner), method)),
      _owner(owner),
      _hasOwner(true) {}

template <class Fn>
EventListener::EventListener(const platform::WeakObject& owner, Fn fn)
    : _callback(wrap(std::move(fn))), _owner(owner), _hasOwner(true) {}

template <class Fn>
  requires(!std::same_as<std::remove_cvref_t<Fn>, EventListener>)
EventListener::EventListener(Fn fn) : _callback(wrap(std::move(fn))) {}

}  // namespace gr::vop
