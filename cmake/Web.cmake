# The browser build, with Emscripten's tool chain (tools/dev.sh web): the
# game on platform/web/ and the headless runner for Node.js. The build type
# chooses the optimisation as anywhere else.
#
# The pictures and sounds are the built-in resources; the generator that
# makes them runs on this machine (KESTRAVO_HOST_ASSETGEN).
if(NOT KESTRAVO_HOST_ASSETGEN)
  message(FATAL_ERROR "The browser build needs KESTRAVO_HOST_ASSETGEN, the asset generator built for this machine "
                      "(tools/dev.sh web builds it).")
endif()
