# Test: the README names every test-only tool and how to build it (cmake -P, with README and
# TOOLS, a ;-list of target names).
file(READ "${README}" text)
foreach(tool IN LISTS TOOLS)
  string(FIND "${text}" "${tool}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README does not name the test tool ${tool}")
  endif()
endforeach()
string(FIND "${text}" "--target NAME" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README does not say how to build the test tools")
endif()
