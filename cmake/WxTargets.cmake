# Debian's wxWidgets has no CMake package config that splits base from GUI, so the two
# interface targets come from wx-config: wx_base (no display) and wx_gui (everything).
find_program(WX_CONFIG wx-config REQUIRED)

function(kestrel_wx_target name libs)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs} OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${WX_CONFIG} --libs ${libs} OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  add_library(${name} INTERFACE)
  # Include folders as SYSTEM, so that stricter warnings report our code only.
  foreach(flag IN LISTS cxxflags)
    if(flag MATCHES "^-I(.+)$")
      target_include_directories(${name} SYSTEM INTERFACE "${CMAKE_MATCH_1}")
    else()
      target_compile_options(${name} INTERFACE "${flag}")
    endif()
  endforeach()
  target_link_libraries(${name} INTERFACE ${ldflags})
endfunction()

kestrel_wx_target(wx_base base)
kestrel_wx_target(wx_gui std)
