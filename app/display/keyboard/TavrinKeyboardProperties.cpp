/*
 * Fills the base's layout with two lists of 32 keys, so each letter has a symbol at its position,
 * as α has 1.
 */
#include "app/display/keyboard/TavrinKeyboardProperties.h"

namespace tavrin {

TavrinKeyboardProperties::TavrinKeyboardProperties() {
  fill({"α", "ά", "β", "γ", "δ", "ε", "έ", "ζ", "η", "ή", "θ", "ι", "ί", "κ", "λ", "μ",
        "ν", "ξ", "ο", "ό", "π", "ρ", "σ", "τ", "υ", "ύ", "φ", "χ", "ψ", "ω", "ώ", "ς"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "@", "#", "$", "%", "*", "-",
        "+", "(", ")", "!", "\"", "/", ":", ";", ",", "~", "?", "<", ">", "{", "}", "|"});
}

}  // namespace tavrin
