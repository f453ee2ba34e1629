# Run-time resources go beside the built program, in the layout the program looks for:
# splashscreen.png, disquette.png, po/<lang>/kestrel.mo, doc/<lang>/docKS.pdf. The
# installation puts the same layout in <prefix>/share/kestrel.
include(GNUInstallDirs)
set(KESTREL_INSTALL_RES ${CMAKE_INSTALL_DATADIR}/kestrel)
find_program(MSGFMT msgfmt REQUIRED)
find_program(GROFF groff REQUIRED)

set(KESTREL_RES_OUTPUTS)
foreach(picture splashscreen.png disquette.png kestrel.png options_general.png options_advanced.png)
  set(out ${CMAKE_BINARY_DIR}/${picture})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/res/${picture} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/res/${picture})
  list(APPEND KESTREL_RES_OUTPUTS ${out})
  install(FILES ${out} DESTINATION ${KESTREL_INSTALL_RES})
endforeach()

file(GLOB KESTREL_CATALOGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/po/*/kestrel.po)
foreach(po ${KESTREL_CATALOGS})
  get_filename_component(langdir ${po} DIRECTORY)
  get_filename_component(lang ${langdir} NAME)
  set(mo ${CMAKE_BINARY_DIR}/po/${lang}/kestrel.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po/${lang}
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po})
  list(APPEND KESTREL_RES_OUTPUTS ${mo})
  install(FILES ${mo} DESTINATION ${KESTREL_INSTALL_RES}/po/${lang})
  # Also where gettext's tools look for a program's catalogs.
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()

file(GLOB KESTREL_DOCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/doc/*/docKS.ms)
foreach(ms ${KESTREL_DOCS})
  get_filename_component(langdir ${ms} DIRECTORY)
  get_filename_component(lang ${langdir} NAME)
  set(pdf ${CMAKE_BINARY_DIR}/doc/${lang}/docKS.pdf)
  add_custom_command(OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc/${lang}
    COMMAND ${GROFF} -ms -k -Tpdf ${ms} > ${pdf}
    DEPENDS ${ms})
  list(APPEND KESTREL_RES_OUTPUTS ${pdf})
  install(FILES ${pdf} DESTINATION ${KESTREL_INSTALL_RES}/doc/${lang})
endforeach()

add_custom_target(kestrel_resources ALL DEPENDS ${KESTREL_RES_OUTPUTS})
add_dependencies(kestrel kestrel_resources)
