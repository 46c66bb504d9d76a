/*
 * Checks the entries of one per-child list, choosing the test by the list's EntryKind.
 * checkListEntries makes one EntryCheck and feeds it the entries in order; entry() first sets
 * _where, the start of the message that fault() completes for whichever check fails. Faults do not
 * stop the loop, so one run covers the whole list.
 */
#include "tools/content-builder/ListEntries.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "platform/reflect/Json.h"

namespace tavrin::content {
namespace {

using platform::Value;

constexpr long long kLargestColour = 0xFFFFFF;

/** The value as a whole number, or nothing. */
std::optional<long long> wholeNumber(const Value& value) {
  if (value.isInt()) return value.asInt();
  if (value.isUint()) return value.asUint();
  // A number such as 3.0 passes as 3 while 3.5 does not. The bound of 1e15 keeps the cast within
  // long long and within the range where a double holds whole numbers exactly.
  if (value.isNumber() && std::isfinite(value.asNumber()) && std::trunc(value.asNumber()) == value.asNumber() &&
      std::abs(value.asNumber()) < 1e15)
    return static_cast<long long>(value.asNumber());
  return std::nullopt;
}

/** What a value is, as its author wrote it. */
std::string written(const Value& value) { return platform::toJson(value); }

/** The checks of one list's entries. */
class EntryCheck {
 public:
  // Only references are kept, so the view, the list and the report must outlive this object;
  // checkListEntries keeps it as a local for that reason.
  EntryCheck(const DeclarationView& view, const ChildList& list, const Report& report)
      : _view(view), _list(list), _report(report) {}

  void entry(std::size_t index, const Value& value) {
    _where = std::string(_list.key) + " entry " + std::to_string(index + 1) + " of " + inQuotes(_view.kind.id);
    // Colours are handled before the record test because they are plain numbers; the other entry
    // kinds must be records, which lets their checks call find and asRecord without asking again.
    if (_list.entry == EntryKind::Colour) return colour(value);
    if (!value.isRecord()) return fault(" is " + written(value) + ", not a record");
    switch (_list.entry) {
      case EntryKind::Answer: return answer(value);
      case EntryKind::Slot: return slot(value);
      case EntryKind::Sentence: return sentence(index, value);
      case EntryKind::Colour: break;
    }
  }

 private:
  void fault(const std::string& what) { _report(_view.line, _where + what); }

  void colour(const Value& value) {
    auto number = wholeNumber(value);
    if (!number || *number < 1 || *number > kLargestColour) {
      fault(" is " + written(value) +
            ", not a colour; a colour is a number from 1 to 16777215 (0xRRGGBB, black is 1, 0 is no colour)");
    }
  }

  /** Every key of the record is one of the known, and the required one is there. */
  bool keys(const Value& record, std::initializer_list<std::string_view> known, std::string_view required,
            std::string_view takes) {
    // The scan goes on after an unknown key, so an entry with two of them gets two messages, plus
    // one more if the required key is absent.
    bool fine = true;
    for (const auto& [key, value] : record.asRecord()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        fault(" has the key " + inQuotes(key) + "; " + std::string(takes));
        fine = false;
      }
    }
    if (!record.find(required)) {
      fault(" gives no " + std::string(required) + "; " + std::string(takes));
      fine = false;
    }
    return fine;
  }

  void matchId(const Value& record, std::string_view who) {
    const Value* id = record.find("id");
    // A missing id has already been reported by keys(), so it is not a second fault here.
    if (!id) return;
    auto number = wholeNumber(*id);
    if (!number || *number < 1) {
      fault(" has the id " + written(*id) + "; " + std::string(who) + "'s id is a whole number from 1");
    }
  }

  // A flag may be left out; a value that is there must be a real boolean, so the text "true" or
  // the number 1 is reported.
  void flag(const Value& record, std::string_view key) {
    const Value* value = record.find(key);
    if (value && !value->isBool()) fault(" has " + std::string(key) + " " + written(*value) + ", which is neither true nor false");
  }

  void answer(const Value& record) {
    keys(record, {"id", "hasMultiClones", "isOrphan"}, "id", "an answer's entry takes id, hasMultiClones and isOrphan");
    matchId(record, "an answer");
    flag(record, "hasMultiClones");
    flag(record, "isOrphan");
  }

  void slot(const Value& record) {
    keys(record, {"id"}, "id", "a slot's entry takes its id only");
    matchId(record, "a slot");
  }

  /** The positions count the choices of the sentence that the entry configures, from 1. */
  void sentence(std::size_t index, const Value& record) {
    keys(record, {"correctChoices"}, "correctChoices", "a sentence's entry takes correctChoices only");
    const Value* positions = record.find("correctChoices");
    if (!positions) return;
    auto sentences = _view.children(_list.childFamily);
    std::optional<std::size_t> choices;
    // The list may hold more entries than there are sentences. For such an entry the number of
    // choices is unknown, so positions are only held to be 1 or more.
    if (index < sentences.size()) {
      // This view exists only to count the sentence's own choices. children() reads just the
      // document and the kind, so the outer family and the null params have no effect on the
      // result.
      DeclarationView sentenceView{_view.document, *sentences[index], _view.family, Value(), _view.line};
      choices = sentenceView.children("MChoice").size();
    }
    std::string range = choices ? "from 1 to " + std::to_string(*choices) : "from 1";
    if (!positions->isList() || positions->size() == 0) {
      return fault(" has correctChoices " + written(*positions) +
                   "; it lists the positions of the correct choices, counted " + range + " in child order");
    }
    for (const Value& position : positions->asList()) {
      auto number = wholeNumber(position);
      // For a sentence with three MChoice children, 1 to 3 pass while 0 and 4 are reported. The
      // first bad position ends the check, as the message already shows the whole list.
      if (!number || *number < 1 || (choices && *number > static_cast<long long>(*choices))) {
        return fault(" has correctChoices " + written(*positions) + "; the sentence's choices count " + range +
                     " in child order");
      }
    }
  }

  const DeclarationView& _view;
  const ChildList& _list;
  const Report& _report;
  std::string _where;
};

}  // namespace

void checkListEntries(const DeclarationView& view, const ChildList& list, const Value::List& entries,
                      const Report& report) {
  EntryCheck check(view, list, report);
  for (std::size_t i = 0; i < entries.size(); ++i) check.entry(i, entries[i]);
}

}  // namespace tavrin::content
