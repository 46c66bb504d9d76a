#pragma once

namespace gr::vop::zerva {

/** Something that goes back to its initial state when the child presses REFRESH. */
class IRefreshObserver {
 public:
  virtual ~IRefreshObserver() = default;

  virtual void refresh() = 0;
};

}  // namespace gr::vop::zerva
