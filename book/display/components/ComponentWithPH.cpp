/*
 * Gives placed components their geometry, their params and their membership of the refresh list.
 * The component joins the list in its stage set-up and leaves it in destroy, so a subclass that
 * overrides either must call the base.
 */
#include "book/display/components/ComponentWithPH.h"

#include "book/consts/CommonProps.h"
#include "book/interfaces/IMainApplication.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/reflect/Params.h"

namespace gr::vop::zerva {

void ComponentWithPH::setBounds(const platform::Rectangle& rectangle) {
  setX(rectangle.x);
  setY(rectangle.y);
  setWidth(rectangle.width);
  setHeight(rectangle.height);
}

void ComponentWithPH::initWithParams(const platform::Value& params) {
  if (params.isNull()) return;
  platform::applyParams(*platform::ClassSpace::application(), *this, params);
}

void ComponentWithPH::refresh() {}

void ComponentWithPH::destroy() {
  // Leaves the list first, so that it is no longer registered when the base teardown runs.
  RefreshManager::unregister(this);
  CoreMC::destroy();
}

void ComponentWithPH::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  RefreshManager::registerObserver(self<ComponentWithPH>());
}

void ComponentWithPH::cacheAsBmpMatrix() {
  platform::Value touch = AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN);
  // A missing or non-boolean property counts as no touch screen; asBool is reached only for a real
  // boolean.
  if (!touch.isBool() || !touch.asBool()) return;
  platform::Value main = AppPropsManager::getProp(CommonProps::MAIN);
  auto application = main.isObject() ? std::dynamic_pointer_cast<IMainApplication>(main.asObject()) : nullptr;
  if (application) application->cacheObjectAsBmpMatrix(self<platform::DisplayObject>());
}

}  // namespace gr::vop::zerva
