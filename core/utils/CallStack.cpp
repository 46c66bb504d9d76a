/*
 * Captures the caller's stack as readable class and function names. capture collects raw names,
 * from libbacktrace when it is built in and from execinfo otherwise, demangles them, drops its own
 * frames and hands the rest to parse. parse works on text alone: it strips template bindings and
 * parameters, splits the name at "::", folds lambdas into their enclosing function and keeps the
 * last two components.
 */
#include "core/utils/CallStack.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(TAVRIN_HAVE_LIBBACKTRACE)
#include <backtrace.h>
#else
#include <execinfo.h>
#endif

namespace gr::vop {
namespace {

// A name that cannot be demangled, such as a plain C one, is returned unchanged; null gives an
// empty string. __cxa_demangle allocates with malloc, hence std::free.
std::string demangled(const char* name) {
  if (!name || !*name) return {};
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

bool opens(char c) { return c == '(' || c == '<' || c == '[' || c == '{'; }
bool closes(char c) { return c == ')' || c == '>' || c == ']' || c == '}'; }

/** The operator symbols after "operator" at s[i] ("()", "[]", "<<", "=="), or 0 characters. */
std::size_t operatorSymbols(std::string_view s, std::size_t i) {
  // These pairs are tested first because brackets are not in the symbol set below.
  if (s.substr(i, 2) == "()" || s.substr(i, 2) == "[]") return 2;
  std::size_t n = 0;
  while (i + n < s.size() && std::string_view("<>=!+-*/%&|^~,").find(s[i + n]) != std::string_view::npos) ++n;
  return n;
}

/** The name without a trailing parameter list and the qualifiers after it. */
std::string_view withoutParameters(std::string_view s) {
  // Each cut starts the search anew, since qualifiers can stack: "f() const &" loses "&", then the
  // blank, then " const", leaving "f()".
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    for (std::string_view q : {" const", " volatile", " noexcept", "&&", "&"}) {
      if (s.ends_with(q) && s.size() > q.size()) {
        s.remove_suffix(q.size());
        trimmed = true;
        break;
      }
    }
  }
  if (!s.ends_with(")")) return s;
  int depth = 0;
  // Walking back from the end finds the bracket that matches the last ")", past any nested ones:
  // "f(g<int>)" reaches depth 2 at ">" and returns to 0 at the first "(", giving "f".
  for (std::size_t i = s.size(); i-- > 0;) {
    if (closes(s[i])) ++depth;
    if (opens(s[i]) && --depth == 0) {
      // The parentheses of "operator()" itself stay.
      return s.substr(0, i).ends_with("operator") ? s : s.substr(0, i);
    }
  }
  // The brackets do not balance, so the name stays whole.
  return s;
}

/** The "::" components outside brackets; a return type before a blank is dropped. */
std::vector<std::string> components(std::string_view s) {
  std::vector<std::string> parts(1);
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Taken afresh for each character, because emplace_back may move the strings.
    std::string& current = parts.back();
    char c = s[i];
    // Operator symbols are copied before the bracket tests, or the "<" of "operator<" would raise
    // the depth and hide every later "::".
    if (depth == 0 && current.ends_with("operator")) {
      if (std::size_t n = operatorSymbols(s, i)) {
        current.append(s.substr(i, n));
        // The loop's own ++i accounts for the last symbol.
        i += n - 1;
        continue;
      }
    }
    if (depth == 0 && s.substr(i, 2) == "::") {
      parts.emplace_back();
      ++i;
      continue;
    }
    if (depth == 0 && c == ' ') {
      // "void gr::vop::log<int>": what came before the blank is the return type.
      parts.assign(1, std::string());
      continue;
    }
    if (opens(c)) ++depth;
    // A stray closing bracket must not push the depth below 0, where the depth == 0 tests would
    // stop matching.
    if (closes(c) && depth > 0) --depth;
    current.push_back(c);
  }
  return parts;
}

bool isAnonymousNamespace(std::string_view part) {
  // Compilers and demanglers spell the anonymous namespace differently.
  return part == "{anonymous}" || part == "(anonymous namespace)" || part == "`anonymous namespace'";
}

bool isLambda(std::string_view part) {
  return part.starts_with("{lambda") || part.starts_with("$_") || part.starts_with("'lambda") ||
         part.starts_with("<lambda") || part == "(anonymous class)";
}

#if defined(TAVRIN_HAVE_LIBBACKTRACE)

backtrace_state* state() {
  // Created on first use and kept for the whole run, as libbacktrace has no call to free a state.
  // Its error callback ignores failures.
  static backtrace_state* shared = backtrace_create_state(nullptr, 0, [](void*, const char*, int) {}, nullptr);
  return shared;
}

// Handed to libbacktrace's C callbacks as a void pointer, since they cannot capture variables.
struct Collect {
  std::vector<std::uintptr_t> pcs;
  std::vector<std::string> names;
};

#endif

}  // namespace

std::string StackFrame::text() const {
  return className.empty() ? functionName + "()" : className + "/" + functionName + "()";
}

// For example, "gr::vop::A<int>::run(int)::{lambda()#1}::operator()() const" splits into gr, vop,
// A<int>, run(int), the lambda and operator(). Cutting at the lambda leaves run, and dropping the
// template arguments leaves A, so text() gives "A/run()".
StackFrame CallStack::parse(std::string_view qualifiedName) {
  StackFrame frame;
  frame.qualifiedName = std::string(qualifiedName);
  std::string_view name = qualifiedName;
  // Names of template instances end in their bindings: "... [with T = int]" (GCC) or
  // "... [T = int]" (clang).
  if (auto open = name.rfind(" ["); open != std::string_view::npos && name.ends_with("]") &&
                                    name.substr(open).find(" = ") != std::string_view::npos) {
    name = name.substr(0, open);
  }
  std::vector<std::string> parts = components(withoutParameters(name));
  std::erase_if(parts, isAnonymousNamespace);
  // Happens when the name held nothing but anonymous namespaces; only qualifiedName is then set.
  if (parts.empty()) return frame;
  // A lambda stands for the function it is written in.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // The search starts at 1 because a lambda in first place has no enclosing function to stand
    // for it, and cutting there would leave no part at all.
    if (isLambda(parts[i])) {
      parts.resize(i);
      parts.back() = std::string(withoutParameters(parts.back()));
      break;
    }
  }
  for (auto& part : parts) {
    // A part that begins with "<" and operator names keep their angle brackets, which are not
    // template arguments there.
    auto angle = part.find('<');
    if (angle != std::string::npos && angle > 0 && !part.starts_with("operator")) part.erase(angle);
  }
  frame.functionName = parts.back();
  if (parts.size() >= 2) frame.className = parts[parts.size() - 2];
  return frame;
}

std::vector<StackFrame> CallStack::capture() {
  std::vector<std::string> names;
#if defined(TAVRIN_HAVE_LIBBACKTRACE)
  Collect collect;
  // Gathers the addresses first; returning 0 from the callback asks for the next frame.
  backtrace_simple(
      state(), 0,
      [](void* data, std::uintptr_t pc) {
        static_cast<Collect*>(data)->pcs.push_back(pc);
        return 0;
      },
      [](void*, const char*, int) {}, &collect);
  for (std::uintptr_t pc : collect.pcs) {
    // One address can yield several names when calls were inlined, so the old size tells whether
    // this address added any.
    std::size_t before = collect.names.size();
    backtrace_pcinfo(
        state(), pc,
        [](void* data, std::uintptr_t, const char*, int, const char* function) {
          if (function) static_cast<Collect*>(data)->names.push_back(demangled(function));
          return 0;
        },
        [](void*, const char*, int) {}, &collect);
    // The debug information may give a bare name (functions of an anonymous namespace); the
    // symbol table names the function that really runs here, the last of those at this address.
    bool bare = collect.names.size() == before || collect.names.back().find("::") == std::string::npos;
    if (bare) {
      std::string symbol;
      backtrace_syminfo(
          state(), pc,
          [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
            if (name) *static_cast<std::string*>(data) = demangled(name);
          },
          [](void*, const char*, int) {}, &symbol);
      // Without a debug name the symbol stands in, and with neither the frame is left out. A bare
      // debug name gives way only to a qualified symbol, so a plain function such as main keeps
      // its own.
      if (collect.names.size() == before) {
        if (!symbol.empty()) collect.names.push_back(symbol);
      } else if (symbol.find("::") != std::string::npos) {
        collect.names.back() = symbol;
      }
    }
  }
  names = std::move(collect.names);
#else
  // At most 256 frames are recorded on this path.
  void* pcs[256];
  int count = backtrace(pcs, 256);
  // backtrace_symbols returns one malloc block holding the strings too, so a single free releases
  // everything.
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(pcs, count), std::free);
  for (int i = 0; symbols && i < count; ++i) {
    // "file(mangled+0x12) [0x...]"
    std::string_view line = symbols.get()[i];
    auto open = line.find('('), plus = line.find('+', open);
    // "prog(_ZN1A1fEv+0x12)" yields "_ZN1A1fEv", which demangles to "A::f()"; "prog(+0x12)" has no
    // name and is skipped.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) continue;
    names.push_back(demangled(std::string(line.substr(open + 1, plus - open - 1)).c_str()));
  }
#endif
  // Drop this function's own frame and whatever was inlined into it.
  std::vector<StackFrame> frames;
  bool past = false;
  for (const auto& name : names) {
    if (!past) {
      // The matching frame itself is dropped as well; the frames after it are kept.
      past = name.starts_with("gr::vop::CallStack::capture");
      continue;
    }
    frames.push_back(parse(name));
  }
  // If capture's own name was not found, the first name is taken to be its frame and only that one
  // is dropped.
  if (!past) {
    for (std::size_t i = 1; i < names.size(); ++i) frames.push_back(parse(names[i]));
  }
  return frames;
}

}  // namespace gr::vop
