#pragma once

#include <memory>
#include <string>

namespace platform {

class ClassInfo;

/** The root of every object the platform can create by name, dispatch events from or hold weakly.
 *  Always owned by std::shared_ptr (make_shared), so that anything may hold it weakly. */
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /** The class this object was created as, when it was created by name; null otherwise. */
  const ClassInfo* classInfo() const { return _classInfo; }
  void setClassInfo(const ClassInfo* info) { _classInfo = info; }

  /** A shared pointer of the wanted type to this object, or null when it is of another type. */
  template <class T>
  std::shared_ptr<T> self() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  std::shared_ptr<const T> self() const {
    return std::dynamic_pointer_cast<const T>(shared_from_this());
  }

 private:
  const ClassInfo* _classInfo = nullptr;
};

using ObjectPtr = std::shared_ptr<Object>;
using WeakObject = std::weak_ptr<const Object>;

}  // namespace platform
