# Runs lintian on the .deb in PACKAGES: an error or a warning fails (the one warning that must
# stay is overridden in the package, with its reason); what --info explains is shown.
file(GLOB debs ${PACKAGES}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${PACKAGES}, found: ${debs}")
endif()
execute_process(COMMAND lintian --fail-on error,warning --info ${debs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian reports errors or warnings in ${debs}")
endif()
