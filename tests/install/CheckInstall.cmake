# Installs the build into a folder of its own and checks that everything a
# desktop needs is where it belongs.
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file
        bin/brasswick bin/brasswick-admin
        share/brasswick/help/brasswick.qhc share/brasswick/help/brasswick.qch
        share/brasswick/tutorial/tutorial.htm
        share/applications/org.brasswick.Brasswick.desktop
        share/icons/hicolor/scalable/apps/org.brasswick.Brasswick.svg
        share/icons/hicolor/48x48/apps/org.brasswick.Brasswick.png
        share/icons/hicolor/256x256/apps/org.brasswick.Brasswick.png
        share/metainfo/org.brasswick.Brasswick.metainfo.xml
        share/brasswick/translations/brasswick_de.qm share/brasswick/translations/brasswick_fr.qm
        share/brasswick/translations/brasswick_es.qm share/brasswick/translations/brasswick_nl.qm
        share/man/man1/brasswick.1.gz share/man/man1/brasswick-admin.1.gz
        share/doc/brasswick/copyright share/doc/brasswick/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
