#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gr::vop {

/** One frame of the call stack, as far as the program's symbols tell. */
struct StackFrame {
  /** The demangled function name, as the debug information or the symbol table give it. */
  std::string qualifiedName;
  /** The class without its namespaces; empty for a function outside any class. */
  std::string className;
  std::string functionName;

  /** "Class/function()", or "function()" outside a class. */
  std::string text() const;
};

/** The current call stack. */
class CallStack {
 public:
  CallStack() = delete;

  /** The frames of the caller's stack, innermost first, starting with the caller of capture
   *  (calls inlined into others count as frames of their own); frames without a name are left out. */
  [[gnu::noinline]] static std::vector<StackFrame> capture();

  /** A frame from a demangled function name: parameters, qualifiers, a return type and template
   *  arguments dropped; a lambda counts as the function it is written in. */
  static StackFrame parse(std::string_view qualifiedName);
};

}  // namespace gr::vop
