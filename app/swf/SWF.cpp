/*
 * Connects a module's root to this application's props, offered on construction, and to the
 * titlebar class named by Library.
 */
#include "app/swf/SWF.h"

#include <memory>

#include "app/library/Library.h"
#include "app/props/BrenlowProps.h"
#include "book/utils/AppPropsManager.h"

namespace tavrin {

SWF::SWF() { gr::vop::zerva::AppPropsManager::setPropsObject(std::make_shared<BrenlowProps>()); }

std::string_view SWF::titlebarClass() const { return Library::TITLEBAR; }

}  // namespace tavrin
