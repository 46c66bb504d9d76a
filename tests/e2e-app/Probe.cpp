/*
 * Records arrivals, refreshes and destructions of its components in one journal shared by all
 * instances, so entries of different modules stand in the order they happened. On arrival a
 * component looks up the display tree for its module and has it numbered. The journal and the list
 * of modules outlive the components, so reset() must come before a run that is to count from 1.
 */
#include "Probe.h"

#include "book/audio/AudioManager.h"
#include "book/audio/SoundObject.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "platform/display/Container.h"
#include "platform/reflect/ClassSpace.h"

namespace e2e_test {
namespace {

std::vector<std::string>& entries() {
  static std::vector<std::string> list;
  return list;
}

// Weak, so that numbering keeps no module alive; expired entries keep their place, so later
// numbers do not shift.
std::vector<std::weak_ptr<platform::Object>>& modulesSeen() {
  static std::vector<std::weak_ptr<platform::Object>> list;
  return list;
}

/** Whether any sound of the registry, the shown module's own or a global one, is playing. */
bool anySoundPlaying() {
  using gr::vop::zerva::AudioManager;
  const platform::Value current = gr::vop::zerva::AppPropsManager::getProp(gr::vop::zerva::CommonProps::CURRENT_SWF_PATH);
  const std::string modulePrefix = (current.isText() ? current.asText() : std::string()) + "_";
  for (const std::string& id : AudioManager::registeredIDs()) {
    // With the path "a" the id "a_x.mp3" is looked up as the module's own "x.mp3"; an id without
    // that prefix is looked up whole, as a global one.
    const bool own = id.rfind(modulePrefix, 0) == 0;
    auto sound = AudioManager::findSound(own ? id.substr(modulePrefix.size()) : id, !own);
    if (sound && sound->state() == gr::vop::zerva::SoundObject::IS_PLAYING) return true;
  }
  return false;
}

}  // namespace

void Probe::define(platform::ClassSpace& space) {
  space.define<Probe>(CLASS_NAME)
      .base("gr.vop.zerva.display.components.ComponentWithPH")
      .property("label", &Probe::setLabel);
}

void Probe::reset() {
  entries().clear();
  modulesSeen().clear();
}

const std::vector<std::string>& Probe::journal() { return entries(); }

void Probe::refresh() {
  // The base goes first, so the entry tells whether sound is left after its refresh.
  ComponentWithPH::refresh();
  entries().push_back("refresh " + _label + (anySoundPlaying() ? " sounding" : " silent"));
}

void Probe::destroy() {
  // A repeated destroy adds no second entry, though the base is still called.
  if (!_destroyed) entries().push_back("destroy " + _label);
  _destroyed = true;
  ComponentWithPH::destroy();
}

void Probe::initWithStage(platform::Event* event) {
  ComponentWithPH::initWithStage(event);
  std::shared_ptr<platform::Object> module;
  for (platform::Container* above = parent(); above; above = above->parent()) {
    if (dynamic_cast<gr::vop::zerva::IExternalSWF*>(above)) {
      module = above->shared_from_this();
      break;
    }
  }
  entries().push_back("new " + _label + " in module " + std::to_string(moduleNumber(module)));
}

int Probe::moduleNumber(const std::shared_ptr<platform::Object>& module) {
  auto& seen = modulesSeen();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // A null module matches nothing, so each one takes a new number.
    if (module && seen[i].lock() == module) return static_cast<int>(i) + 1;
  }
  seen.push_back(module);
  return static_cast<int>(seen.size());
}

}  // namespace e2e_test
