#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/ControllerWithPH.h"

namespace tavrin {

class LRCPair;

/** One sentence of a listen-read-choose exercise: its LRCPair children in child order are its
 *  gaps. Solved when every gap holds its right word; the module sound "sentence<n>.mp3" (n its
 *  position from 1) follows the word that completes it, when that word is heard to its end. */
class LRCSentence : public gr::vop::zerva::ControllerWithPH, public virtual ISolvable {
 public:
  LRCSentence() = default;

  /** One pair configuration per gap, joined by "|"; reaches the pairs also when they are set up
   *  after it came. Fewer parts than pairs is a content error: the pairs beyond stay inert. */
  void setConfig(std::string text);
  /** The position among the exercise's sentences, from 0. */
  void setId(int id) { _id = id; }

  /** Unsolved, and every pair back to its drawn state. */
  void reset();
  /** Every pair shows its right word. */
  void solveIt();
  /** Solved when every pair is; the exercise hears of it in every case. */
  void checkForCompleteness();
  /** When solved, says the whole sentence. */
  void checkEndOfSentence();

  /** Stops every sound but the narration; unsolved. The pairs reset themselves in their own refresh. */
  void refresh() override;
  /** Stops every sound but the narration, forgets the exercise and the pairs, then the base's. */
  void destroy() override;

  bool isSolved() const override { return _isSolved; }
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }
  int id() const { return _id; }
  const std::vector<std::shared_ptr<LRCPair>>& pairs() const { return _pairs; }

 protected:
  /** Takes the pairs, then passes on the configuration and the reset that came before. */
  void initWithComponents() override;

 private:
  void configurePairs();

  std::vector<std::shared_ptr<LRCPair>> _pairs;
  std::optional<std::string> _config;
  std::weak_ptr<IExerciseDelegate> _delegate;
  int _id = 0;
  bool _isSolved = false;
  bool _wasReset = false;
};

}  // namespace tavrin
