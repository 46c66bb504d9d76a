#pragma once

#include <span>
#include <string_view>

namespace tavrin::content {

/** A per-child settings list: entry i configures the i-th direct child of the family childFamily. */
struct ChildList {
  std::string_view key;
  std::string_view childFamily;
};

/** One family of declaration kinds: the settings every kind of it carries and what it holds. */
struct DeclarationFamily {
  std::string_view name;
  /** tv:component: the fully qualified class name of the component. */
  std::string_view component;
  /** tv:controller: the component adopts the declaration's drawn children. */
  bool controller = false;
  /** tv:own-depth: the component takes the declaration's place in its parent. */
  bool ownDepth = false;
  /** An exercise wires exactly one solution button among its direct children. */
  bool exercise = false;
  /** At most two lists per family. */
  ChildList lists[2] = {};
};

/** Every family the content may declare, in no particular order. */
std::span<const DeclarationFamily> declarationFamilies();

/** The family of that name, or null. */
const DeclarationFamily* findFamily(std::string_view name);

/** The class every declaration kind is created as. */
inline constexpr std::string_view kPlaceholderClass = "gr.vop.zerva.display.components.Placeholder";
/** The class of a module's props clip. */
inline constexpr std::string_view kPropsClass = "tavrin.props.SWFProps";
/** The class of a module's root. */
inline constexpr std::string_view kModuleClass = "tavrin.swf.SWF";
/** The family of the solution-button declarations. */
inline constexpr std::string_view kSolutionButtonFamily = "SolutionButton";

}  // namespace tavrin::content
