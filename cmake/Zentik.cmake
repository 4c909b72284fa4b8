# The project's build helpers: the embedded assets, the Windows resources, the programs and their window
# tests. Included once by the top-level CMakeLists.txt, before any subdirectory.

set(ZENTIK_ASSET_DIR ${PROJECT_SOURCE_DIR}/assets)

# Every size of the icons: drawn by the asset generator, embedded, installed and packaged in these.
set(ZENTIK_ICON_SIZES 16 32 48 64 128 256)
string(REPLACE ";" ", " ZENTIK_ICON_SIZES_CXX "${ZENTIK_ICON_SIZES}")
set(ZENTIK_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/icon_sizes.h.in ${ZENTIK_GENERATED_DIR}/zentik/icon_sizes.h @ONLY)

# Embeds the committed pictures and icon into a program or a window test (resources go on executables:
# a static library would need Q_INIT_RESOURCE).
function(zentik_add_assets target)
    set(icons "")
    foreach(size ${ZENTIK_ICON_SIZES})
        list(APPEND icons ${ZENTIK_ASSET_DIR}/icons/hicolor/${size}x${size}/apps/zentik.png)
    endforeach()
    qt_add_resources(${target} zentik_assets
        PREFIX /zentik
        BASE ${ZENTIK_ASSET_DIR}
        FILES
            ${ZENTIK_ASSET_DIR}/designer_background.jpg
            ${ZENTIK_ASSET_DIR}/designer_background@2x.jpg
            ${ZENTIK_ASSET_DIR}/picker_background.jpg
            ${ZENTIK_ASSET_DIR}/picker_background@2x.jpg
            ${ZENTIK_ASSET_DIR}/picker_background_en.jpg
            ${ZENTIK_ASSET_DIR}/picker_background_en@2x.jpg
            ${icons}
    )
endfunction()

# A program for Windows: its icon, version information and visual-styles manifest as resources.
function(zentik_add_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    set(ZENTIK_PROGRAM ${target})
    set(ZENTIK_DESCRIPTION ${description})
    set(ZENTIK_ICON ${ZENTIK_ASSET_DIR}/zentik.ico)
    set(ZENTIK_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/zentik.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    if(MSVC)
        target_sources(${target} PRIVATE ${ZENTIK_MANIFEST}) # merged into the linker's manifest
    else()
        set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY COMPILE_DEFINITIONS ZENTIK_EMBED_MANIFEST)
    endif()
endfunction()

# Where the web pages are served (such as https://example.org/zentik/): the designer's "Copy link" points
# to its designer page there, and is left out while this is empty.
set(ZENTIK_SITE_URL "" CACHE STRING "Address the web pages are served at, for the designer's links")

# zentik_add_program(TARGET DESCRIPTION SOURCES...): the program's window library, which its window tests
# link too, and a GUI executable around main.cpp.
function(zentik_add_program target description)
    add_library(${target}_window STATIC ${ARGN})
    target_include_directories(${target}_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${target}_window PUBLIC zentik_shared_ui)
    qt_add_executable(${target} WIN32 main.cpp)
    target_link_libraries(${target} PRIVATE ${target}_window)
    zentik_add_assets(${target})
    zentik_add_windows_resources(${target} "${description}")
endfunction()

# The Qt platform the window tests run on: offscreen, or the system's own where a display is at hand (the
# Windows build under Wine in a virtual X server). ZENTIK_WINDOW_TEST_PLATFORM_ENV is the environment entry.
set(ZENTIK_WINDOW_TEST_PLATFORM offscreen CACHE STRING "Qt platform plugin the window tests run on")
set(ZENTIK_WINDOW_TEST_PLATFORM_ENV "QT_QPA_PLATFORM=${ZENTIK_WINDOW_TEST_PLATFORM}")

# zentik_add_window_test(NAME SOURCES... LINK libraries... [ENVIRONMENT VAR=value...]): a Qt Test suite
# of windows or controls, on the window test platform, with the pictures and both programs' translations
# embedded (ZENTIK_TEST_LANGUAGE, "ru" unless set, picks the language).
function(zentik_add_window_test name)
    cmake_parse_arguments(PARSE_ARGV 1 TEST "" "" "SOURCES;LINK;ENVIRONMENT")
    add_executable(${name} ${TEST_SOURCES} ${TEST_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE zentik_test_support ${TEST_LINK})
    zentik_add_assets(${name})
    zentik_add_translation(${name} zentik2 zentik2_window)
    zentik_add_translation(${name} zentik zentik_window)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZENTIK_WINDOW_TEST_PLATFORM_ENV};${TEST_ENVIRONMENT}"
                                            LABELS window)
endfunction()

# The languages the programs speak besides English, the language of the texts in the code: those the
# designer's translations are there for (translations/zentik2_<language>.ts), which is also where the web
# pages take them from. Each is made into .qm files once, in the build's translations/ folder.
file(GLOB designer_translations RELATIVE ${PROJECT_SOURCE_DIR}/translations CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/translations/zentik2_*.ts)
set(ZENTIK_LANGUAGES "")
foreach(file ${designer_translations})
    string(REGEX REPLACE "^zentik2_(.+)\\.ts$" "\\1" language ${file})
    list(APPEND ZENTIK_LANGUAGES ${language})
endforeach()
# Russian first: the programs' first language, and the one the window tests read.
list(REMOVE_ITEM ZENTIK_LANGUAGES ru)
list(PREPEND ZENTIK_LANGUAGES ru)
set(ZENTIK_TRANSLATION_DIR ${PROJECT_BINARY_DIR}/translations)

# zentik_add_translation(TARGET PROGRAM SOURCES_TARGET): embeds PROGRAM's translations into TARGET as
# ":/i18n/<program>_<language>.qm". SOURCES_TARGET is the library whose sources hold the texts; it keeps
# the .ts files up to date: cmake --build <dir> --target <SOURCES_TARGET>_lupdate
function(zentik_add_translation target program sources_target)
    set(ts_files "")
    set(qm_files "")
    foreach(language ${ZENTIK_LANGUAGES})
        list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/${program}_${language}.ts)
        list(APPEND qm_files ${ZENTIK_TRANSLATION_DIR}/${program}_${language}.qm)
    endforeach()
    if(NOT TARGET ${program}_translation)
        set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${ZENTIK_TRANSLATION_DIR})
        add_custom_target(${program}_translation)
        qt_add_lrelease(${program}_translation TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm)
        # lupdate reads the window library's sources and, for the designer, the texts only the web pages
        # show (web/page_texts.h), so that it keeps those too.
        get_target_property(sources ${sources_target} SOURCES)
        get_target_property(source_dir ${sources_target} SOURCE_DIR)
        list(TRANSFORM sources PREPEND ${source_dir}/ REGEX "^[^/]")
        if(program STREQUAL zentik2)
            list(APPEND sources ${PROJECT_SOURCE_DIR}/web/page_texts.h)
        endif()
        qt_add_lupdate(${sources_target} TS_FILES ${ts_files} SOURCES ${sources} OPTIONS -no-obsolete)
    endif()
    add_dependencies(${target} ${program}_translation)
    qt_add_resources(${target} ${program}_i18n PREFIX /i18n BASE ${ZENTIK_TRANSLATION_DIR} FILES ${qm_files})
endfunction()
