#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "book/interfaces/IRefreshObserver.h"

namespace gr::vop::zerva {

/** Everything that goes back to its initial state on REFRESH, in registration order. Observers
 *  are held weakly: an observer that is gone is never called and drops out of the list. */
class RefreshManager {
 public:
  RefreshManager() = delete;

  /** Appends the observer unless it is listed already ("register" is a C++ keyword). */
  static void registerObserver(const std::shared_ptr<IRefreshObserver>& observer);
  /** Removes the observer if listed; one taken out during a pass is not called later in it. */
  static void unregister(const IRefreshObserver* observer);
  /** Calls refresh() on every observer in list order; one registered during the pass is called
   *  in the same pass. */
  static void refreshRequest();
  static void clear();

  /** The live observers, in order. */
  static std::vector<std::shared_ptr<IRefreshObserver>> observers();
  static bool isRegistered(const IRefreshObserver* observer);

 private:
  static std::vector<std::weak_ptr<IRefreshObserver>>& list();
  static std::size_t& passDepth();
  static void compact();
};

}  // namespace gr::vop::zerva
