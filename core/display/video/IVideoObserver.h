#pragma once

#include <string>

namespace gr::vop {

/** Hears the video service's signals: "activated", "deactivated", "interaction", "finished". */
class IVideoObserver {
 public:
  virtual ~IVideoObserver() = default;
  virtual void notifyForVidEvent(const std::string& type) = 0;
};

}  // namespace gr::vop
