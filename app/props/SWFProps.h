#pragma once

#include <string_view>

#include "book/interfaces/IProps.h"
#include "core/display/core/CoreMC.h"
#include "platform/doc/Attributes.h"
#include "platform/loader/DocumentAware.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** A module's props clip, drawn in the module's first frame and invisible. It declares four keys:
 *  "homeDisabled", "backDisabled" and "refreshDisabled" (false until set) and "audio" (the
 *  narration file of page p at entry p - 1; none until set). Placed by a module document, its
 *  first frame sets the record of tv:props, key by key in order; a read before that frame has
 *  run sets them first. */
class SWFProps : public gr::vop::CoreMC, public gr::vop::zerva::IProps, public platform::loader::DocumentAware {
 public:
  SWFProps();

  /** Throws platform::JsonError when tv:props is no JSON, std::invalid_argument when it is no object. */
  void documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element) override;

  /** The declared key's value; null, without a log, for any other key and for "audio" unset. */
  platform::Value getProp(std::string_view name) const override;
  /** Stores the value under a declared key ("audio": a list, or null for none); another key, or a
   *  value the key cannot take, is logged and changes nothing. */
  void setProp(std::string_view name, const platform::Value& value) override;

 private:
  /** Sets the document's props, once. */
  void applyDocumentProps() const;

  bool _homeDisabled = false;
  bool _backDisabled = false;
  bool _refreshDisabled = false;
  platform::Value _audio;
  mutable platform::Value _documentProps;
  mutable bool _documentPropsPending = false;
};

}  // namespace tavrin
