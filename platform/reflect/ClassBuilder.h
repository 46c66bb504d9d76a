/*
 * Fills class definitions from ordinary C++ setters. The builder writes bases, interfaces, a
 * factory and properties into a ClassInfo, and its defining calls return the builder so they can
 * be chained. property finds the setter's value type at compile time through the detail traits,
 * then stores a function that checks the target's class, converts the Value with convertArg and
 * assigns it. propertyKind announces the kind for that same type, so a type added to one of the
 * two if-chains has to be added to the other.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"

namespace platform {

namespace detail {

// Recognizes std::shared_ptr and exposes what it points to, which convertArg needs for its cast.
template <class T>
struct SharedTarget {
  static constexpr bool value = false;
};
template <class T>
struct SharedTarget<std::shared_ptr<T>> {
  static constexpr bool value = true;
  using type = T;
};

template <class A>
constexpr bool kIsTextArg = std::same_as<A, std::string> || std::same_as<A, std::string_view>;

/** The Value kind a setter parameter of type A converts to; empty for Value itself (any value). */
template <class A>
constexpr std::optional<Value::Kind> propertyKind() {
  // Types must match exactly: a setter taking int16_t or an enum stops compilation at the final
  // static_assert. Its condition depends on A, so it is checked only when that branch is chosen.
  if constexpr (std::same_as<A, bool>)
    return Value::Kind::Bool;
  else if constexpr (std::same_as<A, std::int32_t>)
    return Value::Kind::Int;
  else if constexpr (std::same_as<A, std::uint32_t>)
    return Value::Kind::Uint;
  else if constexpr (std::floating_point<A>)
    return Value::Kind::Number;
  else if constexpr (kIsTextArg<A>)
    return Value::Kind::Text;
  else if constexpr (std::same_as<A, Value::List>)
    return Value::Kind::List;
  else if constexpr (std::same_as<A, Value::Record>)
    return Value::Kind::Record;
  else if constexpr (SharedTarget<A>::value)
    return Value::Kind::Object;
  else if constexpr (std::same_as<A, Value>)
    return std::nullopt;
  else
    static_assert(std::same_as<A, void>,
                  "a property takes bool, int32_t, uint32_t, a floating type, std::string, std::string_view, "
                  "Value::List, Value::Record, std::shared_ptr<T> or Value");
}

/** The value converted for a setter parameter of type A; throws ValueError when impossible. */
template <class A>
decltype(auto) convertArg(const Value& v) {
  if constexpr (std::same_as<A, bool>) {
    return v.toBool();
  } else if constexpr (std::same_as<A, std::int32_t>) {
    return v.toInt();
  } else if constexpr (std::same_as<A, std::uint32_t>) {
    return v.toUint();
  } else if constexpr (std::floating_point<A>) {
    return static_cast<A>(v.toNumber());
  } else if constexpr (kIsTextArg<A>) {
    // The text may be a temporary or belong to the value, so a setter that takes a string_view has
    // to copy what it keeps.
    return v.toText();
  } else if constexpr (std::same_as<A, Value::List>) {
    return v.asList();
  } else if constexpr (std::same_as<A, Value::Record>) {
    return v.asRecord();
  } else if constexpr (SharedTarget<A>::value) {
    // A null object is accepted and clears the property; only a real object of another class
    // throws.
    ObjectPtr object = v.toObject();
    auto typed = std::dynamic_pointer_cast<typename SharedTarget<A>::type>(object);
    if (object && !typed) throw ValueError("cannot convert " + v.describe() + " to the property's class");
    return typed;
  } else {
    // The return type is a const reference here, so the Value reaches the setter without a copy or
    // a conversion.
    return (v);
  }
}

// The primary template has no body, so a member function of another shape, such as one with two
// parameters, fails to compile.
template <class M>
struct MemberSetterArg;
template <class R, class C, class A>
struct MemberSetterArg<R (C::*)(A)> {
  using type = A;
};
// noexcept is part of a function's type, so such setters need a match of their own.
template <class R, class C, class A>
struct MemberSetterArg<R (C::*)(A) noexcept> {
  using type = A;
};

template <class M>
struct FieldType;
template <class M, class C>
struct FieldType<M C::*> {
  using type = M;
};

// The parameter types are read by letting std::function deduce its signature from the callable.
// That needs a single, non-template call operator, so a lambda with auto parameters is not
// accepted.
template <class F>
struct CallableSetterArg;
template <class R, class Target, class A>
struct CallableSetterArg<std::function<R(Target, A)>> {
  using type = A;
};

/** The value parameter's type of a setter: a member function, a field, or a callable (target, value). */
template <class Setter>
auto setterArg() {
  // The type travels inside a type_identity value, and if constexpr instantiates only the trait
  // that fits the setter.
  if constexpr (std::is_member_object_pointer_v<Setter>)
    return std::type_identity<typename FieldType<Setter>::type>{};
  else if constexpr (std::is_member_function_pointer_v<Setter>)
    return std::type_identity<typename MemberSetterArg<Setter>::type>{};
  else
    return std::type_identity<typename CallableSetterArg<decltype(std::function{std::declval<Setter>()})>::type>{};
}
// Stripping const and the reference makes a setter that takes const std::string& count as
// std::string; otherwise the exact matches above would reject it.
template <class Setter>
using SetterArg = std::remove_cvref_t<typename decltype(setterArg<Setter>())::type>;

}  // namespace detail

/** Fills one class's definition fluently; returned by ClassSpace::define. A builder of a class whose
 *  name was already taken fills a definition that is thrown away. */
template <class T>
class ClassBuilder {
 public:
  // The definition belongs to the caller and must outlive the builder.
  explicit ClassBuilder(ClassInfo& stored) : _info(&stored) {}
  // _info has to be declared before _discarded: members are initialized in that order, so the
  // pointer is read before the unique_ptr is moved from.
  explicit ClassBuilder(std::unique_ptr<ClassInfo> discarded) : _info(discarded.get()), _discarded(std::move(discarded)) {}

  ClassBuilder& base(std::string name) {
    _info->addBase(std::move(name));
    return *this;
  }

  ClassBuilder& implements(std::string name) {
    _info->addInterface(std::move(name));
    return *this;
  }

  ClassBuilder& factory(ClassInfo::Factory make) {
    _info->setFactory(std::move(make));
    return *this;
  }

  /** setter: a member setter (&Button::setSpeed), a field (&Button::speed) or a callable taking
   *  (T& or a base of it, value). Its value type fixes the kind the value is converted to. */
  template <class Setter>
  ClassBuilder& property(std::string name, Setter setter) {
    using A = detail::SetterArg<Setter>;
    // The conversion finishes before the target is touched, so a ValueError leaves the property as
    // it was.
    auto assign = [setter = std::move(setter)](T& target, const Value& value) {
      if constexpr (std::is_member_object_pointer_v<Setter>)
        target.*setter = detail::convertArg<A>(value);
      else if constexpr (std::is_member_function_pointer_v<Setter>)
        (target.*setter)(detail::convertArg<A>(value));
      else
        setter(target, detail::convertArg<A>(value));
    };
    // The stored function outlives this call, so it owns copies of both names for its error
    // message. name is also needed by the property record, so it is copied, not moved.
    std::string className = _info->name();
    _info->addProperty({name, detail::propertyKind<A>(),
                        [assign = std::move(assign), className = std::move(className), name](Object& object,
                                                                                            const Value& value) {
                          // The property is called with a plain Object, so the class is checked on
                          // each assignment. Casting a pointer gives null on a mismatch, which
                          // allows an error that names the property and the class.
                          T* target = dynamic_cast<T*>(&object);
                          if (!target)
                            throw std::invalid_argument("Property \"" + name + "\" of " + className +
                                                        " set on an object of another class");
                          assign(*target, value);
                        }});
    return *this;
  }

  const ClassInfo& info() const { return *_info; }

 private:
  ClassInfo* _info;
  // Set only when the name was already taken; the definition is then destroyed with the builder.
  std::unique_ptr<ClassInfo> _discarded;
};

}  // namespace platform
