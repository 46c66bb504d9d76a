#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/reflect/Value.h"

namespace gr::vop {

/** The text form of a value, as log and ObjectUtil print it: texts as they are; true and false;
 *  numbers in their shortest form ("3", "0.1", "NaN", "Infinity"); a list as its elements'
 *  forms joined by ","; a value with a toString() as what it gives; another object as
 *  "[object ClassName]" (its registry class, else its C++ class, without package); a record as
 *  "[object Object]"; null as "null"; an exception as its message. */
std::string textForm(std::string_view text);
std::string textForm(const char* text);
std::string textForm(const std::string& text);
std::string textForm(bool b);
std::string textForm(double n);
std::string textForm(const platform::Value& value);
std::string textForm(const platform::Object& object);
std::string textForm(const platform::Object* object);
std::string textForm(const std::exception& error);

template <class T>
concept HasToString = requires(const T& v) {
  { v.toString() } -> std::convertible_to<std::string>;
};

template <class T>
  requires std::integral<T> && (!std::same_as<T, bool>)
std::string textForm(T n) {
  return std::to_string(n);
}

template <class T>
  requires HasToString<T>
std::string textForm(const T& v) {
  return v.toString();
}

template <class T>
std::string textForm(const std::shared_ptr<T>& p) {
  if (!p) return "null";
  if constexpr (HasToString<T> || std::derived_from<T, platform::Object>)
    return textForm(*p);
  else
    return "[object]";
}

template <class T>
std::string textForm(const std::optional<T>& v) {
  return v ? textForm(*v) : std::string("null");
}

template <class R>
  requires std::ranges::range<R> && (!std::convertible_to<const R&, std::string_view>) &&
           (!std::same_as<R, platform::Value>) && (!HasToString<R>)
std::string textForm(const R& list) {
  std::string out;
  bool first = true;
  for (const auto& item : list) {
    if (!first) out += ',';
    first = false;
    out += textForm(item);
  }
  return out;
}

}  // namespace gr::vop
