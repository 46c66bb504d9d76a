#pragma once

#include "core/display/keyboard/MultiFunctionKey.h"

namespace gr::vop {

/** A letter key: it also follows the letter case; the final sigma stays "ς" in both cases. */
class LetterKey : public MultiFunctionKey {
 public:
  static constexpr int CASE_LOWER = 1;
  static constexpr int CASE_UPPER = 2;
  /** Class-wide; every construction sets it to CASE_LOWER. */
  static inline int currentCase = CASE_LOWER;

  LetterKey();
  LetterKey(double width, double height);

  static void swapCase();
  void updateCase();
  void updateFunction() override;
  std::optional<std::string> getChar() const override;

  /** The upper- or lower-case form of a letter (Greek with tonos and Latin); "ς" and others as
   *  they are. */
  static std::string toCase(const std::string& letter, int letterCase);
};

}  // namespace gr::vop
