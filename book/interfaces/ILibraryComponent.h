#pragma once

namespace gr::vop::zerva {

/** Marks every object the component registry creates. */
class ILibraryComponent {
 public:
  virtual ~ILibraryComponent() = default;
};

}  // namespace gr::vop::zerva
