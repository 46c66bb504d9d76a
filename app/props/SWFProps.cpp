/*
 * Keeps the props of a clip and merges in those its document supplies. documentAttributes parses
 * and parks the record; applyDocumentProps later feeds it through setProp, triggered by the first
 * frame script or by an earlier getProp or setProp, whichever comes first.
 */
#include "app/props/SWFProps.h"

#include <stdexcept>
#include <string>

#include "book/consts/CommonProps.h"
#include "core/utils/log.h"
#include "platform/reflect/Json.h"

namespace tavrin {

using gr::vop::zerva::CommonProps;
using platform::Value;

SWFProps::SWFProps() {
  setVisible(false);
  addFrameScript(0, [this] { applyDocumentProps(); });
}

void SWFProps::documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element) {
  const std::string* text = element.find("props");
  if (!text) text = symbol.find("props");
  // The element's text wins over the symbol's, and an empty text on the element still counts, so
  // the symbol's is then not used.
  if (!text || text->empty()) return;
  Value props = platform::parseJson(*text);
  if (props.isNull()) return;
  if (!props.isRecord()) throw std::invalid_argument("The props of a props clip are not a JSON object");
  _documentProps = std::move(props);
  _documentPropsPending = true;
}

void SWFProps::applyDocumentProps() const {
  if (!_documentPropsPending) return;
  // Cleared before the loop because setProp calls back into this method; with the flag still set
  // it would recurse.
  _documentPropsPending = false;
  Value props = std::move(_documentProps);
  _documentProps = Value();
  // Setting is what the clip's own first frame does; the clip stays the same props object.
  auto& self = const_cast<SWFProps&>(*this);
  for (const auto& [key, value] : props.asRecord()) self.setProp(key, value);
}

Value SWFProps::getProp(std::string_view name) const {
  applyDocumentProps();
  if (name == CommonProps::HOME_DISABLED) return Value(_homeDisabled);
  if (name == CommonProps::BACK_DISABLED) return Value(_backDisabled);
  if (name == CommonProps::REFRESH_DISABLED) return Value(_refreshDisabled);
  if (name == CommonProps::AUDIO) return _audio;
  return {};
}

void SWFProps::setProp(std::string_view name, const Value& value) {
  // Document props go in first, so an explicit write made before the first frame is not
  // overwritten by them later.
  applyDocumentProps();
  try {
    if (name == CommonProps::HOME_DISABLED) {
      _homeDisabled = value.toBool();
    } else if (name == CommonProps::BACK_DISABLED) {
      _backDisabled = value.toBool();
    } else if (name == CommonProps::REFRESH_DISABLED) {
      _refreshDisabled = value.toBool();
    } else if (name == CommonProps::AUDIO) {
      // The check precedes the assignment, so a rejected value leaves the previous list in place.
      if (!value.isNull() && !value.isList()) throw platform::ValueError("not a list");
      _audio = value;
    } else {
      gr::vop::log("setProp failed: a props clip declares no prop \"" + std::string(name) + "\"");
    }
  } catch (const platform::ValueError& error) {
    gr::vop::log("setProp failed: \"" + std::string(name) + "\" cannot take " + value.describe() + ": " + error.what());
  }
}

}  // namespace tavrin
