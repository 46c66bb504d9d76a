#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class LRCSentence;
class SoundButton;

/** A listen-read-choose exercise: its LRCSentence items are sentences with gaps, over each gap two
 *  words to choose from. `config` holds one text per sentence (see LRCSentence and LRCPair); its
 *  first SoundButton child plays the recording of the whole text, `masterAudio`, which also plays
 *  when the solution is shown. The feedback and completion flags of the base have no effect. */
class ListenReadChoose : public DruvelaExercise {
 public:
  ListenReadChoose() = default;

  /** One text per sentence, in child order; reaches the sentences also after set-up. A list
   *  shorter than the sentences is a content error: the sentences beyond stay inert. */
  void setConfig(platform::Value::List config);
  void setMasterAudio(std::string value) { _masterAudio = std::move(value); }

  /** Stops every sound but the narration, forgets the configuration and the sentences, then the
   *  base's. */
  void destroy() override;

  const std::vector<std::shared_ptr<LRCSentence>>& sentences() const { return _sentences; }
  const std::shared_ptr<SoundButton>& soundButton() const { return _soundButton; }
  const std::string& masterAudio() const { return _masterAudio; }

 protected:
  /** The base's, then numbers and configures the sentences, listens to the sound button and
   *  resets every sentence, which makes the words react. */
  void initWithComponents() override;
  /** Stops every sound but the narration, places every right word and plays masterAudio. */
  void showExerciseSolution() override;
  /** Stops every sound but the narration and resets every sentence. */
  void hideExerciseSolution() override;

 private:
  void configureSentences();
  void soundButtonClicked();

  platform::Value::List _settings;
  bool _hasSettings = false;
  std::vector<std::shared_ptr<LRCSentence>> _sentences;
  std::shared_ptr<SoundButton> _soundButton;
  std::string _masterAudio;
};

}  // namespace tavrin
