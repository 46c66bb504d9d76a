#pragma once

#include <memory>
#include <string>

#include "book/interfaces/IExternalSWF.h"
#include "core/events/EventWithData.h"

namespace gr::vop::zerva {

/** The progress of a module load of SWFLoadManager. */
class LoadEvent : public EventWithData {
 public:
  /** Before every request that the kept modules do not answer; carries nothing. */
  static constexpr const char* IS_LOADING = "isLoading";
  /** A kept module answers the request: data "swf" holds it. */
  static constexpr const char* IS_LOADED = "isLoaded";
  /** A load ended: data "swf" holds the module just loaded, or null when the load failed. */
  static constexpr const char* COMPLETE = "complete";

  explicit LoadEvent(std::string type, platform::Value data = {}, bool bubbles = false, bool cancelable = false);
  /** An event whose data is the record {"swf": the module, or null}. */
  static LoadEvent withSWF(std::string type, const std::shared_ptr<IExternalSWF>& swf);

  /** data's "swf" as a module; null when the data holds none. */
  std::shared_ptr<IExternalSWF> swf() const;
  /** The same for any event whose data record holds "swf". */
  static std::shared_ptr<IExternalSWF> swfOf(const platform::Event& event);
};

}  // namespace gr::vop::zerva
