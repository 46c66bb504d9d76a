#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tavrin::content {

/** What one entry of a per-child settings list is. */
enum class EntryKind {
  /** A colour 0xRRGGBB written as a number from 1 (0 stands for no colour). */
  Colour,
  /** A record of TapAnswer.settings. */
  Answer,
  /** A record of TapSlot.settings. */
  Slot,
  /** A record of MChoiceSentence.settings. */
  Sentence,
};

/** A per-child settings list: entry i configures the i-th direct child of the family childFamily. */
struct ChildList {
  std::string_view key;
  std::string_view childFamily;
  EntryKind entry = EntryKind::Colour;
};

/** What a params value other than a per-child list is. */
enum class ParamType { Text, Flag, Record };

/** A params key that is no per-child list. */
struct ParamKey {
  std::string_view key;
  ParamType type = ParamType::Text;
};

/** Stands for the page among the families a declaration may stand in. */
inline constexpr std::string_view kPage = "page";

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
  /** The symbol numbers its kinds may carry, as "none, 2-15, 17": "none" for no number, a bound
   *  written with a leading zero fixes the number of digits ("01-05"). */
  std::string_view numbers = "none";
  /** The units whose modules declare it, first to last; 0 to 0 is the home module. */
  int firstUnit = 0;
  int lastUnit = 0;
  /** Declared by the module of a unit folder ("{Unit u}", module id Un<u>) rather than by its activities. */
  bool unitModule = false;
  /** The component that takes it as a part, among its direct children: a family name, or kPage. */
  std::array<std::string_view, 3> standsIn = {};
  /** At most two lists per family. */
  ChildList lists[2] = {};
  /** The params keys besides the lists. */
  ParamKey param = {};

  /** Its components stand directly on the page. */
  bool outermost() const { return standsIn[0] == kPage; }
  /** Whether a declaration of this family may stand directly in one of the family named (or kPage). */
  bool standsDirectlyIn(std::string_view parent) const;
  /** Whether its kinds may carry the number, as written ("" for none). */
  bool takesNumber(std::string_view number) const;
  /** Whether the module of that unit (0 for the home module) may declare it; unitModule says
   *  whether that module is the unit folder's own or one of its activities. */
  bool belongsTo(int unit, bool ofUnitFolder) const {
    return unit >= firstUnit && unit <= lastUnit && ofUnitFolder == unitModule;
  }
  /** Whether the params key is one of the family's. */
  bool takesParam(std::string_view key) const;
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
/** The class of a drawn page clip. */
inline constexpr std::string_view kPageClass = "gr.vop.zerva.display.components.Page";
/** The family of the solution-button declarations. */
inline constexpr std::string_view kSolutionButtonFamily = "SolutionButton";

}  // namespace tavrin::content
