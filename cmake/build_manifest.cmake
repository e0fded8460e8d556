# Run at every build, with SOURCE and MANIFEST set: says which commit was built. Outside a checkout the texts are empty.
function(ask_git result)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE}
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\"" "" answer "${answer}")
    set(${result} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(number rev-list --count HEAD)
ask_git(commit rev-parse HEAD)
ask_git(branch branch --show-current)
file(CONFIGURE OUTPUT ${MANIFEST} CONTENT [[{"buildNumber": "@number@", "scmCommitId": "@commit@", "scmBranch": "@branch@"}]])
