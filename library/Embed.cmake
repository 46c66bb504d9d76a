# Writes a C++ source that holds a file's bytes: cmake -DINPUT=file -DOUTPUT=source.cpp
# -DHEADER=include/path.h -DNAMESPACE=ns -DFUNCTION=name -P Embed.cmake
# The function returns the bytes as a std::string_view.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
  set(bytes "0x00")
  set(size 0)
else()
  math(EXPR size "${digits} / 2")
  # 16 bytes a line, then every byte as 0x..,
  string(REGEX REPLACE "(................................)" "\\1\n  " hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
endif()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made from ${name} at build time; edit ${name}, not this file.
#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {

const unsigned char kBytes[] = {
  ${bytes}
};

}  // namespace

std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), ${size}}; }

}  // namespace ${NAMESPACE}
")
