/*
 * Runs posted tasks and timed calls on a clock that moves only when advanced. An advance first
 * runs the posted tasks, then fires each due call in turn, with another round of posted tasks
 * after each. A reset from inside a call raises the epoch, which the running loops compare to know
 * they must stop.
 */
#include "platform/time/Loop.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

// Tells an owner that was never given from one that has expired; a failed lock() alone could not.
bool isEmpty(const WeakObject& owner) {
  WeakObject none;
  return !owner.owner_before(none) && !none.owner_before(owner);
}

/** Runs fn unless it has an owner that is gone; the owner stays alive until fn returns. */
void runOwned(const std::function<void()>& fn, const WeakObject& owner) {
  if (isEmpty(owner)) {
    guarded(fn);
    return;
  }
  if (auto alive = owner.lock()) guarded(fn);
}

/** Refuses a re-entrant turn: time and queues move only from the top of the loop. */
class TurnGuard {
 public:
  explicit TurnGuard(bool& running) : _running(running) {
    // Throwing before the flag is set leaves it to the outer turn, since this destructor will not
    // run.
    if (_running) throw std::logic_error("The loop cannot be advanced from inside one of its own calls.");
    _running = true;
  }
  ~TurnGuard() { _running = false; }
  TurnGuard(const TurnGuard&) = delete;
  TurnGuard& operator=(const TurnGuard&) = delete;

 private:
  bool& _running;
};

}  // namespace

Loop& Loop::main() {
  static Loop loop;
  return loop;
}

void Loop::post(std::function<void()> task, WeakObject owner) {
  if (!task) return;
  _posted.push_back({std::move(task), std::move(owner)});
}

void Loop::runPosted() {
  TurnGuard guard(_running);
  runTurn();
}

void Loop::runTurn() {
  std::deque<Task> turn;
  // Tasks posted during the turn land in the emptied queue and wait for the next turn, so a task
  // that reposts itself cannot keep this one going.
  turn.swap(_posted);
  const auto epoch = _epoch;
  for (auto& task : turn) {
    if (_epoch != epoch) return;
    runOwned(task.fn, task.owner);
  }
}

CallId Loop::schedule(double dueMs, std::function<void()> fn, WeakObject owner, std::uint64_t order) {
  // Written as a negation so that NaN is refused too.
  if (!(dueMs > _now)) throw std::invalid_argument("A call must be scheduled after the current time.");
  if (!fn) throw std::invalid_argument("A scheduled call needs a function.");
  CallId id{++_lastId};
  // An order of 0 means none was given, and the next one is taken.
  Key key{dueMs, order ? order : takeOrder(), id.value};
  _queue.insert(key);
  _calls.emplace(id.value, Call{std::move(fn), std::move(owner), key});
  return id;
}

void Loop::cancel(CallId id) {
  auto it = _calls.find(id.value);
  if (it == _calls.end()) return;
  // The queue and the map hold the same calls, so both entries go together.
  _queue.erase(it->second.key);
  _calls.erase(it);
}

void Loop::advanceTo(double ms) {
  if (std::isnan(ms) || std::isinf(ms)) throw std::invalid_argument("The loop's clock only moves to finite times.");
  TurnGuard guard(_running);
  const auto epoch = _epoch;
  runTurn();
  // The queue is read afresh each time, so a call scheduled on the way runs in this same advance
  // if it is due by ms.
  while (_epoch == epoch && !_queue.empty() && _queue.begin()->due <= ms) {
    fireFirst();
    if (_epoch == epoch) runTurn();
  }
  // An earlier ms leaves the clock alone, and after a reset it stays as the reset left it.
  if (_epoch == epoch && ms > _now) _now = ms;
}

void Loop::fireFirst() {
  Key key = *_queue.begin();
  _queue.erase(_queue.begin());
  // The call leaves both containers before it runs, so it may cancel itself or reset the loop
  // while the node keeps its function alive.
  auto node = _calls.extract(key.id);
  // The clock stands at the due time during the call: one due at 30 that asks for a delay of 20
  // gets 50, even when advancing to 100.
  if (key.due > _now) _now = key.due;
  runOwned(node.mapped().fn, node.mapped().owner);
}

double Loop::nextDue() const {
  return _queue.empty() ? std::numeric_limits<double>::infinity() : _queue.begin()->due;
}

void Loop::reset() {
  // Only the epoch goes up; the id counter is kept, so an id from before the reset cannot cancel a
  // later call.
  ++_epoch;
  _posted.clear();
  _queue.clear();
  _calls.clear();
  _now = 0;
}

}  // namespace platform
