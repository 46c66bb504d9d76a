/*
 * Builds display objects from a document's text and image elements. makeTextElement fills a field
 * from the style, then measures it to size and place its box. makeImageElement returns its bitmap
 * at once and leaves a callback with ModuleImages that attaches and scales the picture.
 */
#include "platform/loader/ElementContent.h"

#include <filesystem>

#include "platform/base/Diagnostics.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace platform::loader {
namespace {

// std::stod ignores what follows a leading number, so "120px" gives 120. Text without a number
// throws and gives the fallback, as do values that are negative, not finite or above 1e6.
double number(const doc::Attributes& tv, std::string_view name, double fallback) {
  auto* text = tv.find(name);
  if (!text) return fallback;
  try {
    double v = std::stod(*text);
    return std::isfinite(v) && v >= 0 && v <= 1e6 ? v : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

bool isContained(const std::filesystem::path& relative) {
  // On Windows "C:a.png" is not absolute but has a root name, so it is refused here.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

std::shared_ptr<DisplayObject> makeTextElement(const doc::Element& element) {
  auto field = std::make_shared<TextField>();
  auto kind = element.tv.get("type");
  field->setType(kind == "input" ? TextFieldType::Input : kind == "dynamic" ? TextFieldType::Dynamic : TextFieldType::Static);
  const auto& style = element.style;
  TextFormat format = TextFormat::defaults();
  if (!style.fontFamily.empty()) format.font = style.fontFamily;
  format.size = style.fontSize;
  format.bold = style.fontWeight >= 600;
  if (style.fill.type == doc::Paint::Type::Color) format.color = style.fill.color.rgb;
  bool boxed = element.tv.contains("width");
  if (style.textAnchor == doc::TextAnchor::Middle) format.align = TextAlign::Center;
  if (style.textAnchor == doc::TextAnchor::End) format.align = TextAlign::Right;
  field->setDefaultTextFormat(format);
  field->setWordWrap(element.tv.get("wrap") == "true");
  field->setMultiline(field->wordWrap());
  field->setText(element.text);
  // The 4 extra points are a margin of 2 on each side, which the offsets below take off again.
  // Format, wrapping and text must be set before this measuring.
  double width = boxed ? number(element.tv, "width", 100) : field->textWidth() + 4;
  double height = element.tv.contains("height") ? number(element.tv, "height", 20) : field->textHeight() + 4;
  field->setBoxSize(width, height);
  // SVG places the baseline of the first line at the position; the anchor says which end it is.
  double ascent = field->numLines() > 0 ? field->getLineMetrics(0).ascent : format.size.value_or(12);
  // For x 200 and a width of 100, left is 198 for a start anchor, 150 for the middle and 102 for
  // the end, where the text's right edge, 2 points inside the box, falls on 200.
  double left = element.textPosition.x - 2;
  if (style.textAnchor == doc::TextAnchor::Middle) left -= width / 2 - 2;
  if (style.textAnchor == doc::TextAnchor::End) left -= width - 4;
  // The element's own transform is applied by the caller; the box offset goes into the field's
  // position only when there is no transform to compose with.
  field->setX(left);
  field->setY(element.textPosition.y - ascent - 2);
  return field;
}

std::shared_ptr<DisplayObject> makeImageElement(const doc::Element& element, const doc::Document& document,
                                                ModuleImages& images) {
  auto bitmap = std::make_shared<Bitmap>();
  std::filesystem::path relative(element.href);
  if (!isContained(relative)) {
    report(document.file + ":" + std::to_string(element.line) + ": the image \"" + element.href +
           "\" is not a path inside the document's folder");
    return bitmap;
  }
  auto path = std::filesystem::path(document.file).parent_path() / relative;
  Rectangle box = element.primitive.box;
  bitmap->setX(box.x);
  bitmap->setY(box.y);
  // The box is captured by value, so the callback does not depend on the element still existing.
  images.show(path.lexically_normal(), bitmap, [box](Bitmap& target, const BitmapDataPtr& data) {
    target.setBitmapData(data);
    // Multiplies the present scale: a 200-point picture in a 50-point box turns a scale of 1 into
    // 0.25. A box side of 0 leaves that axis alone.
    if (box.width > 0 && data->width() > 0) target.setScaleX(target.scaleX() * box.width / data->width());
    if (box.height > 0 && data->height() > 0) target.setScaleY(target.scaleY() * box.height / data->height());
  });
  return bitmap;
}

}  // namespace platform::loader
