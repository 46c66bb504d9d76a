/*
 * Requests the home module once on stage and keeps the narration button and player in step with
 * the page shown. Module activation and page turns both lead to followNarration, which passes the
 * module's audio list on to updateAudioPlayer.
 */
#include "app/containers/DruvelaMasterContainer.h"

#include "book/audio/AudioManager.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/utils/NavigationManager.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;
using gr::vop::zerva::ButtonBarButtons;

void DruvelaMasterContainer::initWithStage(platform::Event* event) {
  MasterContainer::initWithStage(event);
  gr::vop::zerva::NavigationManager::commonLocationRequest(gr::vop::zerva::NavigationManager::LOCATION_HOME);
}

void DruvelaMasterContainer::swfActivated(platform::Event& event) {
  MasterContainer::swfActivated(event);
  followNarration();
}

void DruvelaMasterContainer::pageTurned() {
  // Sounds stop before the new page's narration is set, so nothing from the old page plays on.
  AudioManager::stopAll();
  followNarration();
}

void DruvelaMasterContainer::followNarration() {
  if (!swf()) return;
  const platform::Value list = swf()->getProp(gr::vop::zerva::CommonProps::AUDIO);
  if (list.isList()) updateAudioPlayer(list);
}

void DruvelaMasterContainer::updateAudioPlayer(const platform::Value& list) {
  const auto& bar = buttonBar();
  const auto player = AudioManager::audioPlayer();
  // Pages count from 1 and entries from 0: page 3 reads entry 2, while page 0 gives -1 and counts
  // as silent.
  const int entry = swf()->currentPage() - 1;
  const auto& items = list.asList();
  const bool hasNarration = entry >= 0 && entry < static_cast<int>(items.size()) && items[entry].isText() &&
                            !items[entry].asText().empty();
  if (!hasNarration) {
    if (bar) bar->deactivateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
    if (player) player->deactivate();
    return;
  }
  if (player) player->setSource(items[entry].asText());
  if (bar) bar->activateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
}

}  // namespace tavrin
