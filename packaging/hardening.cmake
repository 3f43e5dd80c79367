# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening as the distribution builds its own programs: fortified C library calls, a stack
# protector, relocations made read-only and bound at start, a position-independent program. On
# Debian and its derivatives the flags come from dpkg-buildflags, so they follow the
# distribution's policy and its switches (DEB_BUILD_MAINT_OPTIONS, DEB_CXXFLAGS_APPEND, ...).
# A packager who passes hardening flags another way configures with -DVP_HARDENING=OFF.
include(CMakeDependentOption)
# The sanitizers bring their own checks, which fortified calls would partly bypass.
cmake_dependent_option(VP_HARDENING "Build with the distribution's hardening flags" ON
                       "NOT VP_SANITIZE" OFF)

if(VP_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(DPKG_BUILDFLAGS)
        # Immediate binding (-z now) is not in dpkg's default set; the packager's own choice,
        # when there is one, wins.
        if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
            set(maintainer_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
        else()
            set(maintainer_options "hardening=+all")
        endif()
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maintainer_options}"
                        ${DPKG_BUILDFLAGS} --get ${kind}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            # Optimisation and debug information are the build type's to choose.
            list(FILTER flags EXCLUDE REGEX "^-[Og]")
            set(hardening_${kind} ${flags})
        endforeach()
        string(JOIN " " shown ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} ${hardening_LDFLAGS})
        message(STATUS "Hardening flags from dpkg-buildflags: ${shown}")

        # Fortification needs an optimised build: without one, glibc warns and does nothing.
        foreach(flag IN LISTS hardening_CPPFLAGS)
            add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>")
        endforeach()
        add_compile_options(${hardening_CXXFLAGS})
        add_link_options(${hardening_LDFLAGS})
    else()
        message(STATUS "Hardening: dpkg-buildflags not found, so no flags of the project's own; "
                       "pass the distribution's through CXXFLAGS and LDFLAGS")
    endif()

    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
