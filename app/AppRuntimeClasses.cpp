/*
 * Makes the application's library root and props classes creatable by qualified name, on top of
 * the book runtime's definitions, then tells SWFLoader which class is the root of a package.
 */
#include "app/AppRuntimeClasses.h"

#include "app/library/Library.h"
#include "app/props/BrenlowProps.h"
#include "app/props/SWFProps.h"
#include "book/BookRuntimeClasses.h"
#include "book/utils/SWFLoader.h"

namespace tavrin {

void registerRuntimeClasses(platform::ClassSpace& space) {
  gr::vop::zerva::defineBookRuntimeClasses(space);
  space.define<Library>(LIBRARY_CLASS).base("gr.vop.display.core.CoreMC").implements("gr.vop.zerva.interfaces.ILibrary");
  space.define<BrenlowProps>("tavrin.props.BrenlowProps").implements("gr.vop.zerva.interfaces.IProps");
  space.define<SWFProps>("tavrin.props.SWFProps")
      .base("gr.vop.display.core.CoreMC")
      .implements("gr.vop.zerva.interfaces.IProps");
  // Uses the same constant as the definition above, so both name one class.
  gr::vop::zerva::SWFLoader::setPackageRootClass(LIBRARY_CLASS);
}

}  // namespace tavrin
