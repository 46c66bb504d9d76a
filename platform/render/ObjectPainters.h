#pragma once

#include <functional>
#include <typeindex>

struct _cairo;

namespace platform {

class DisplayObject;

/** Paints a kind of display object that the renderer does not know (a text field) in the object's
 *  own space; the context's transform is already the object's. */
using ObjectPainter = std::function<void(_cairo*, const DisplayObject&)>;

/** Registers the painter of objects of exactly that C++ type; a second registration replaces the
 *  first. */
void registerObjectPainter(std::type_index type, ObjectPainter painter);
/** The painter registered for the object's type, or null. */
const ObjectPainter* findObjectPainter(const DisplayObject& object);

}  // namespace platform
