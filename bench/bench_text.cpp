// A long text field: the box of every character, as a dump of the tree asks for them, and a frame
// with the whole text selected, which paints the box of every selected character.
#include <benchmark/benchmark.h>

#include <memory>
#include <typeinfo>
#include <string>

#include "platform/display/Stage.h"
#include "platform/render/ObjectPainters.h"
#include "platform/render/Renderer.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldPainter.h"

namespace {

using namespace platform;

/** A wrapping field of `characters` characters of Greek and English words. */
std::shared_ptr<TextField> longField(int characters) {
  text::pinBookFonts();
  static const std::string words = "Ενότητα 1 the cat sat on the mat, η γάτα κάθεται. ";
  std::string text;
  while (static_cast<int>(text.size()) < 2 * characters) text += words;
  auto field = std::make_shared<TextField>();
  field->setType(TextFieldType::Input);
  field->setWordWrap(true);
  field->setBoxSize(1000, 760);
  field->setText(text);
  field->replaceText(characters, field->length(), "");
  return field;
}

void BM_TextFieldEveryCharBox(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto field = longField(characters);
    field->layout();
    state.ResumeTiming();
    double sum = 0;
    for (int i = 0; i < field->length(); ++i) sum += field->getCharBoundaries(i).width;
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(characters);
}
BENCHMARK(BM_TextFieldEveryCharBox)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMillisecond);

void BM_TextFieldDrawWholeSelection(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(0));
  registerObjectPainter(typeid(TextField), [](cairo_t* cr, const DisplayObject& object) {
    paintTextField(cr, static_cast<const TextField&>(object));
  });
  auto stage = std::make_shared<Stage>(1024, 768);
  Renderer renderer(1024, 768);
  for (auto _ : state) {
    state.PauseTiming();
    auto field = longField(characters);
    stage->addChild(field);
    stage->setFocus(field);
    field->setSelection(0, field->length());
    field->layout();
    state.ResumeTiming();
    renderer.render(*stage);
    benchmark::DoNotOptimize(renderer.surface().data());
    state.PauseTiming();
    stage->removeChild(field.get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextFieldDrawWholeSelection)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMillisecond);

}  // namespace
