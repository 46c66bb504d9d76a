/*
 * The layout holds a letter in one form, and the shared case is applied on top of it, both to the
 * label shown and to the character typed. Both go through toCase, so what a key shows and what it
 * types stay in step. Case matters on the letters layer alone; on the other layer the layout's
 * symbols pass through as they are.
 */
#include "core/display/keyboard/LetterKey.h"

#include <array>
#include <utility>

namespace gr::vop {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 31> GREEK = {{
    {"α", "Α"}, {"ά", "Ά"}, {"β", "Β"}, {"γ", "Γ"}, {"δ", "Δ"}, {"ε", "Ε"}, {"έ", "Έ"}, {"ζ", "Ζ"},
    {"η", "Η"}, {"ή", "Ή"}, {"θ", "Θ"}, {"ι", "Ι"}, {"ί", "Ί"}, {"κ", "Κ"}, {"λ", "Λ"}, {"μ", "Μ"},
    {"ν", "Ν"}, {"ξ", "Ξ"}, {"ο", "Ο"}, {"ό", "Ό"}, {"π", "Π"}, {"ρ", "Ρ"}, {"σ", "Σ"}, {"τ", "Τ"},
    {"υ", "Υ"}, {"ύ", "Ύ"}, {"φ", "Φ"}, {"χ", "Χ"}, {"ψ", "Ψ"}, {"ω", "Ω"}, {"ώ", "Ώ"},
}};

}  // namespace

LetterKey::LetterKey() { currentCase = CASE_LOWER; }

LetterKey::LetterKey(double width, double height) : MultiFunctionKey(width, height, " ") { currentCase = CASE_LOWER; }

void LetterKey::swapCase() { currentCase = currentCase == CASE_LOWER ? CASE_UPPER : CASE_LOWER; }

std::string LetterKey::toCase(const std::string& letter, int letterCase) {
  for (const auto& [lower, upper] : GREEK) {
    if (letterCase == CASE_UPPER && letter == lower) return upper;
    if (letterCase == CASE_LOWER && letter == upper) return lower;
  }
  // In UTF-8 a Greek letter takes two bytes, so a one-byte string is ASCII and plain letter
  // arithmetic is enough.
  if (letter.size() == 1) {
    char c = letter[0];
    if (letterCase == CASE_UPPER && c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    if (letterCase == CASE_LOWER && c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 'a'));
  }
  return letter;
}

// The new label is made from the present one, so calling this again without a change of case
// alters nothing.
void LetterKey::updateCase() { setLabel(toCase(label(), currentCase)); }

void LetterKey::updateFunction() {
  // The base call puts the layout's own form on the key, so the case has to be applied after it.
  MultiFunctionKey::updateFunction();
  if (activeFunction == DEFAULT) updateCase();
}

std::optional<std::string> LetterKey::getChar() const {
  auto c = MultiFunctionKey::getChar();
  if (c && activeFunction == DEFAULT) return toCase(*c, currentCase);
  return c;
}

}  // namespace gr::vop
