#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <unordered_map>

#include "platform/base/Object.h"

namespace platform {

/** Names one scheduled call of a loop; ids are never reused, and the default names none. */
struct CallId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(CallId, CallId) = default;
};

/** The main loop's clock and queues. Time moves only when the host advances it (the headless host
 *  runs a virtual clock), so everything scheduled here fires at exact, repeatable times. */
class Loop {
 public:
  /** The one loop the application runs on. */
  static Loop& main();

  Loop() = default;
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  /** Queues a task for a later turn, never inside this call; skipped if its owner is gone by then. */
  void post(std::function<void()> task, WeakObject owner = {});
  /** One turn: runs the tasks queued so far; tasks they post wait for the next turn. */
  void runPosted();

  /** Calls fn once at dueMs (which must lie after now()), unless cancelled or its owner is gone.
   *  Calls due at the same time run in the order of their `order` keys (0: a fresh key). */
  CallId schedule(double dueMs, std::function<void()> fn, WeakObject owner = {}, std::uint64_t order = 0);
  /** A fresh order key, for a timer that keeps its place among equal due times across its ticks. */
  std::uint64_t takeOrder() { return ++_lastOrder; }
  /** Harmless for a call that has run or was cancelled already. */
  void cancel(CallId id);

  /** Moves the clock forward to ms: a turn of posted tasks, then each due call in time order with
   *  now() at its due time, each followed by a turn of posted tasks. An earlier ms changes nothing. */
  void advanceTo(double ms);
  /** Milliseconds since the loop started. */
  double now() const { return _now; }
  /** The due time of the earliest scheduled call; infinity when there is none. */
  double nextDue() const;
  bool isScheduled(CallId id) const { return _calls.contains(id.value); }

  /** For tests: drops every task and call and puts the clock back to 0. */
  void reset();

 private:
  struct Key {
    double due;
    std::uint64_t order;
    std::uint64_t id;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Call {
    std::function<void()> fn;
    WeakObject owner;
    Key key;
  };
  struct Task {
    std::function<void()> fn;
    WeakObject owner;
  };
  void runTurn();
  void fireFirst();

  double _now = 0;
  std::deque<Task> _posted;
  // An ordered set serves as the priority queue: earliest first, and removal in O(log n).
  std::set<Key> _queue;
  std::unordered_map<std::uint64_t, Call> _calls;
  std::uint64_t _lastId = 0;
  std::uint64_t _lastOrder = 0;
  std::uint64_t _epoch = 0;
  bool _running = false;
};

}  // namespace platform
