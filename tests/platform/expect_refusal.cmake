# cmake -DPLAYTEST=... -DSCRIPT=... -DEXPECT=regex -P expect_refusal.cmake
# Passes only when playtest exits non-zero and says EXPECT, and no screenshot was reported.
execute_process(COMMAND ${PLAYTEST} --out ${OUT} ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "playtest accepted ${SCRIPT}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "playtest did not say: ${EXPECT}")
endif()
if(out MATCHES "wrote ")
  message(FATAL_ERROR "playtest reported a screenshot it did not write")
endif()
