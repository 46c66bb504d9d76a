/*
 * Finds a module's place among numbered sibling folders. init derives the values that need only
 * the URL, then probes the previous and the next neighbour in turn, each by swapping the folder
 * number and trying to read the resulting file on a later turn of the loop. propsToSet counts the
 * answers still due, and the callback runs when it reaches zero.
 */
#include "book/swf/SWFPathManager.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "book/consts/CommonProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/PathResolver.h"
#include "platform/io/FileRequest.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva {
namespace {

/** text with the first occurrence of `from` replaced by `to`; none when `from` does not occur. */
std::optional<std::string> replaceFirst(std::string text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return std::nullopt;
  text.replace(at, from.size(), to);
  return text;
}

/** The URL percent-decoded, without its first "app:/". */
std::string decodedURL(const std::string& url) {
  std::string decoded = PathResolver::percentDecode(url);
  if (std::size_t scheme = decoded.find(AppLocation::APP_SCHEME); scheme != std::string::npos)
    decoded.erase(scheme, AppLocation::APP_SCHEME.size());
  return decoded;
}

}  // namespace

std::string SWFPathManager::pathOf(const std::string& url) {
  return PathResolver::getPathWithDelim(decodedURL(url), AppPropsManager::getText(CommonProps::EXTERNAL_SWF_FOLDER));
}

void SWFPathManager::init(const std::string& url, std::function<void()> callBack) {
  if (_initialised) throw std::logic_error("SWFPathManager.init is called once per module.");
  _initialised = true;
  completionCallBack = std::move(callBack);
  // Kept with its escapes because probe passes it to fileOf, which decodes an "app:/" URL itself.
  // Decoding twice would turn a literal "%20" in a folder name into a space.
  rawURL = url;

  _url = decodedURL(url);

  const std::string contentFolder = AppPropsManager::getText(CommonProps::EXTERNAL_SWF_FOLDER);
  const std::string fileName = AppPropsManager::getText(CommonProps::DEFAULT_SWF_NAME);
  _path = PathResolver::getPathWithDelim(_url, contentFolder);
  _index = PathResolver::getParentFolderNo(_url);
  _pathToRoot = PathResolver::getPathUntil(_url, contentFolder);

  // The module file of the folder above the module's own, when that folder is still content.
  std::size_t fileSlash = _url.rfind('/');
  // Finds the slash before the module's own folder. With content folder "content" and file name
  // "m.swf", "content/a/2/m.swf" gives above = "content/a" and the parent "content/a/m.swf";
  // "content/m.swf" has no second slash and so no parent.
  std::size_t folderSlash = fileSlash == std::string::npos || fileSlash == 0 ? std::string::npos : _url.rfind('/', fileSlash - 1);
  std::string above = folderSlash == std::string::npos ? std::string() : _url.substr(0, folderSlash);
  if (above.find(contentFolder) != std::string::npos) _pathToParent = above + "/" + fileName;

  if (_index == 0) {
    _isFirst = _isLast = true;
    propsToSet = 0;
    // Moved into a local first, so the function survives its own call even if it releases the last
    // reference to this manager.
    auto done = std::move(completionCallBack);
    if (done) done();
    return;
  }
  if (weak_from_this().expired()) throw std::logic_error("An SWFPathManager that probes must be held by a shared_ptr.");
  probe(Neighbour::Previous);
}

void SWFPathManager::probe(Neighbour neighbour) {
  const std::string fileName = AppPropsManager::getText(CommonProps::DEFAULT_SWF_NAME);
  // Widened before the step, so an index at the limit of int cannot overflow.
  const long long number = neighbour == Neighbour::Previous ? _index - 1LL : _index + 1LL;
  // The file name anchors the match to the module's own folder: for index 3, "3/a/3/m.swf" becomes
  // "3/a/2/m.swf" or "3/a/4/m.swf", and the leading 3 stays.
  const std::string from = std::to_string(_index) + "/" + fileName;
  const std::string to = std::to_string(number) + "/" + fileName;
  std::optional<std::string> address = replaceFirst(rawURL, from, to);
  std::optional<std::string> neighbourPath = replaceFirst(_path, from, to);

  // A URL that does not end in its folder number and the file name cannot name its neighbour; the
  // same address would be the module itself.
  std::optional<std::filesystem::path> file;
  if (address && neighbourPath) file = AppLocation::fileOf(*address);

  platform::Loop::main().post(
      [this, neighbour, file = std::move(file), neighbourPath = std::move(neighbourPath)] {
        // A neighbour without an address counts as missing, just like a file that cannot be read.
        bool exists = file && static_cast<bool>(platform::io::readFile(*file));
        probeAnswered(neighbour, exists ? neighbourPath : std::nullopt);
      },
      weak_from_this());
}

void SWFPathManager::probeAnswered(Neighbour neighbour, std::optional<std::string> neighbourPath) {
  if (neighbour == Neighbour::Previous) {
    _isFirst = !neighbourPath;
    _pathToPrevious = std::move(neighbourPath);
  } else {
    _isLast = !neighbourPath;
    _pathToNext = std::move(neighbourPath);
  }
  --propsToSet;
  // The first answer lowers propsToSet from 2 to 1 and posts the second probe, which cannot answer
  // within this call; its answer brings the count to 0.
  if (neighbour == Neighbour::Previous) probe(Neighbour::Next);
  if (propsToSet == 0) {
    auto done = std::move(completionCallBack);
    if (done) done();
  }
}

}  // namespace gr::vop::zerva
