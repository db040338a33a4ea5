# Host-side checks of the built plug-ins (cmake -P, arguments as -D):
#   OBJDUMP, DLL  - the frame plug-in exports its entry, DllEntryPoint and DlgFun;
#   PROGRAM       - every line of the program folder's "tools.cfg" names a DLL in its plugins\.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()
foreach(name DGetLibraryInfo DllEntryPoint DlgFun)
  if(NOT dump MATCHES "\\][ \t]+[_A-Za-z0-9]*${name}")
    message(FATAL_ERROR "${DLL} does not export ${name}")
  endif()
endforeach()

file(STRINGS ${PROGRAM}/tools.cfg lines)
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(NOT line MATCHES "^plugins\\\\[^\\\\]+\\.dll$")
    message(FATAL_ERROR "tools.cfg line \"${line}\" is not a DLL of plugins\\")
  endif()
  string(REPLACE "\\" "/" file "${line}")
  if(NOT EXISTS ${PROGRAM}/${file})
    message(FATAL_ERROR "tools.cfg names ${line}, which is not in the program folder")
  endif()
endforeach()
