# Gives a Windows program its resources: version information from the project's
# version, the product's and maker's names, the application manifest, and the icon
# where asked for.
#   vt_add_windows_resources(TARGET DESCRIPTION "text" [NAME program] [ICON picture.png])
# NAME is the program file's name without ".exe", the target's by default.
function(vt_add_windows_resources target)
    cmake_parse_arguments(ARG "" "DESCRIPTION;ICON;NAME" "" ${ARGN})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(source ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(VTCLOCK_RESOURCE_NAME ${target})
    if(ARG_NAME)
        set(VTCLOCK_RESOURCE_NAME ${ARG_NAME})
    endif()
    set(VTCLOCK_RESOURCE_DESCRIPTION ${ARG_DESCRIPTION})
    string(REPLACE "." "," VTCLOCK_VERSION_COMMAS ${PROJECT_VERSION})
    set(VTCLOCK_MANIFEST ${dir}/${target}.manifest)
    configure_file(${source}/vtclock.manifest.in ${VTCLOCK_MANIFEST} @ONLY)
    set(VTCLOCK_ICON_LINE "")
    set(depends ${VTCLOCK_MANIFEST})
    if(ARG_ICON)
        find_package(Python3 REQUIRED COMPONENTS Interpreter)
        add_custom_command(OUTPUT ${dir}/${target}.ico
            COMMAND ${Python3_EXECUTABLE} ${source}/png_to_ico.py ${dir}/${target}.ico ${ARG_ICON}
            DEPENDS ${source}/png_to_ico.py ${ARG_ICON}
            COMMENT "Making ${target}.ico")
        set(VTCLOCK_ICON_LINE "1 ICON \"${dir}/${target}.ico\"")
        list(APPEND depends ${dir}/${target}.ico)
    endif()
    configure_file(${source}/resource.rc.in ${dir}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
    set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()
