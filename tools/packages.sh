# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, sourced by tools/start and tools/test.
# To build and run the program:
RUN_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
              libcanberra-dev libasound2-dev sound-theme-freedesktop fonts-dejavu-core fonts-liberation2)
# Besides those, to build and run every test: the test and benchmark libraries, clang with its
# sanitizer and fuzzer runtimes (libclang-rt-dev follows the distribution's default clang), the
# validators of the desktop files, packaging tools with lintian, valgrind, and an X server (with
# xwininfo to see the program's window) and the accessibility bus, with a window manager, for the
# screen reader's view; poppler-utils reads the printed worksheets and handouts back (pdftotext,
# pdfinfo).
TEST_PACKAGES=("${RUN_PACKAGES[@]}" googletest libgtest-dev libbenchmark-dev clang
               libclang-rt-dev desktop-file-utils appstream dpkg-dev file lintian valgrind
               xvfb x11-utils openbox dbus at-spi2-core python3-pyatspi poppler-utils)
# To build the web page and test it in a browser (without their recommendations, which would
# bring a desktop's worth of services); Node.js and npm come from Debian where none is installed.
WEB_PACKAGES=(emscripten chromium firefox-esr webkit2gtk-driver)
