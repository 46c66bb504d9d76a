#pragma once

namespace gr::vop {

/** The operating-system names, as they occur in the platform's manufacturer text and as props
 *  "os" stores them. */
class OS {
 public:
  OS() = delete;

  static constexpr const char* WINDOWS = "Windows";
  static constexpr const char* MAC = "Macintosh";
  static constexpr const char* IOS = "iOS";
  static constexpr const char* ANDROID = "Android";
};

}  // namespace gr::vop
