# The home every test is started with, watched: STEP=make empties it before the tests, STEP=check fails
# after them if any test (or a program one started) wrote in it instead of in its private data folder.
if(STEP STREQUAL "make")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(STEP STREQUAL "check")
  file(GLOB_RECURSE written LIST_DIRECTORIES true "${DIR}/*")
  if(written)
    list(JOIN written "\n  " shown)
    message(FATAL_ERROR "tests wrote into the home they were started with (${DIR}):\n  ${shown}")
  endif()
else()
  message(FATAL_ERROR "STEP must be make or check, not '${STEP}'")
endif()
