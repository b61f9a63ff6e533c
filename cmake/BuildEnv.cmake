# Run as a script before every build: writes the resource text from which the game reads its version.
# Expects SOURCE, PRODUCT and VERSION. The build number counts the commits, and is 0 outside a repository.
execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${SOURCE}
  OUTPUT_VARIABLE NUMBER OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT NUMBER)
  set(NUMBER 0)
endif()

file(CONFIGURE OUTPUT ${SOURCE}/content/BuildEnv.json @ONLY CONTENT [[
{
  "BUILD_VERSION_AND_NUMBER": "@VERSION@ (@NUMBER@)",
  "BUILD_VERSION": "@VERSION@",
  "BUILD_NUMBER": @NUMBER@,
  "BUILD_PRODUCT_ID": "@PRODUCT@"
}
]])
