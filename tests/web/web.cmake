# The browser game's tests, registered where tools/dev.sh has built it into
# KESTRAVO_WEB_BUILD (tools/dev.sh test does): the scripted runs with the
# headless runner built for Node.js, which must give the native runner's
# traces and frames; the page in Debian's headless Chromium; the size of what
# a player downloads.
if(NOT KESTRAVO_WEB_BUILD)
  return()
endif()
find_program(KESTRAVO_NODE node REQUIRED)

kestravo_script_tests(PREFIX script.node RUNNER ${KESTRAVO_NODE} ${KESTRAVO_WEB_BUILD}/kestravo-headless.js
                      NO_GM_SYNTH)
get_property(node_tests DIRECTORY PROPERTY TESTS)
list(FILTER node_tests INCLUDE REGEX "^script\\.node\\.")
set_tests_properties(${node_tests} PROPERTIES LABELS "script;web")

add_test(NAME web.browser
  COMMAND ${KESTRAVO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/browser_test.js ${KESTRAVO_WEB_BUILD}
          ${CMAKE_CURRENT_BINARY_DIR}/web-runs/browser)
add_test(NAME web.size COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/size_test.sh ${KESTRAVO_WEB_BUILD})
add_test(NAME web.folder COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/folder_test.sh ${KESTRAVO_WEB_BUILD}/site
                                  ${KESTRAVO_WEB_BUILD}/kestravo-web.zip)
set_tests_properties(web.browser web.size web.folder PROPERTIES LABELS web TIMEOUT 300)

# The published site as players and hosts meet it (site_test.js): a phone
# playing a whole game by touch, the first load and the offline reload, the
# broken set-ups, the shared record, controllers and embedding.
foreach(group phone load pages)
  add_test(NAME web.site.${group}
    COMMAND ${KESTRAVO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/site_test.js ${KESTRAVO_WEB_BUILD}
            ${CMAKE_CURRENT_BINARY_DIR}/web-runs/site-${group} ${group})
  set_tests_properties(web.site.${group} PROPERTIES LABELS web TIMEOUT 300)
endforeach()
