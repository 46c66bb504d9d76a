/*
 * Fills in the steps MainSWF leaves to the application: props at construction, then an intro and a
 * master container of the application's own types.
 */
#include "app/Tavrin.h"

#include "app/containers/DruvelaMasterContainer.h"
#include "app/display/DruvelaIntro.h"
#include "app/props/BrenlowProps.h"
#include "book/utils/AppPropsManager.h"

namespace tavrin {

Tavrin::Tavrin() { gr::vop::zerva::AppPropsManager::setPropsObject(std::make_shared<BrenlowProps>()); }

void Tavrin::initIntro() {
  intro = DruvelaIntro::create();
  // The intro must be set first, because the base waits for its end.
  MainSWF::initIntro();
}

void Tavrin::initControls() {
  auto container = gr::vop::zerva::MasterContainer::create<DruvelaMasterContainer>();
  masterContainer = container;
  addChildAt(container, 0);
}

}  // namespace tavrin
