#pragma once

#include <span>
#include <string_view>

#include "tools/content-builder/Declarations.h"

namespace tavrin::content {

/** A rule that only the declarations of one family follow; it reports through the report. */
using FamilyRule = void (*)(const DeclarationView& view, const Report& report);

/** The rules of a family beyond those that every family follows (settings, symbol numbers, where
 *  it stands, params keys, per-child lists); none for most families. Each family's rules live in
 *  a file of their own and are listed here. */
std::span<const FamilyRule> familyRules(std::string_view family);

/** The application props key that the home menu reads its folder paths from. */
inline constexpr std::string_view kHomeMenuPathsKey = "HOME_MENU_PATHS";
/** The units the home menu opens, one button each. */
inline constexpr int kUnits = 9;

/** The unit menu: its buttonPaths and one button per unit. */
void checkUnitMenu(const DeclarationView& view, const Report& report);

/** A unit's lesson menu: one button per activity of the unit. */
void checkLessonMenu(const DeclarationView& view, const Report& report);

/** A tap exercise: every slot can be filled from the answers that are no decoy. */
void checkTapExercise(const DeclarationView& view, const Report& report);

/** A colour exercise: every target is a colour of its palette. */
void checkTargetsOffered(const DeclarationView& view, const Report& report);
/** A palette: no colour twice. */
void checkPaletteColours(const DeclarationView& view, const Report& report);

}  // namespace tavrin::content
