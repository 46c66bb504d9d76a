#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/doc/Document.h"
#include "platform/doc/Element.h"
#include "platform/loader/ModuleImages.h"

namespace platform::loader {

/** Whether a relative path stays inside the folder it is relative to: not empty, not absolute and
 *  without "..". Only such an image path is loaded. */
bool isContained(const std::filesystem::path& relative);

/** A text element as a text field: its text, face, size, weight and colour, with its baseline at
 *  the element's position and its box from tv:width and tv:height (the text's own size without
 *  them). tv:type "dynamic" or "input" makes the field of that type. */
std::shared_ptr<DisplayObject> makeTextElement(const doc::Element& element);

/** An image element as a bitmap at the corner of the element's box that shows the picture once it
 *  has loaded, scaled to the box. Only a relative path inside the document's folder is loaded;
 *  anything else is reported and gives an empty bitmap. */
std::shared_ptr<DisplayObject> makeImageElement(const doc::Element& element, const doc::Document& document,
                                                ModuleImages& images);

}  // namespace platform::loader
