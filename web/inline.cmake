# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style, the bundled scripts and the compiled engine (its script and its WebAssembly, each
# as packed text) into the page template, so that the page is one file that opens from disk without a
# server.
# cmake -DTEMPLATE=... -DSTYLE=... -DHEAD=... -DENGINE=... -DWASM=... -DSCRIPT=... -DOUTPUT=...
#       -P inline.cmake
file(READ ${TEMPLATE} page)
foreach(part STYLE HEAD ENGINE WASM SCRIPT)
    file(READ ${${part}} content)
    # A script or style may not close its own element early.
    string(TOLOWER "${content}" lower)
    string(FIND "${lower}" "</script" scriptEnd)
    string(FIND "${lower}" "</style" styleEnd)
    if(NOT scriptEnd EQUAL -1 OR NOT styleEnd EQUAL -1)
        message(FATAL_ERROR "${${part}} contains a closing tag and cannot be inlined")
    endif()
    string(FIND "${page}" "/*@${part}@*/" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${TEMPLATE} has no place for ${part}")
    endif()
    string(SUBSTRING "${page}" 0 ${at} before)
    string(LENGTH "/*@${part}@*/" markerLength)
    math(EXPR after "${at} + ${markerLength}")
    string(SUBSTRING "${page}" ${after} -1 rest)
    string(STRIP "${content}" content)
    set(page "${before}${content}${rest}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
