# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# A Debian package from the install rules: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME cyclarium)
set(CPACK_PACKAGE_VENDOR "The Cyclarium developers")
set(CPACK_PACKAGE_CONTACT "The Cyclarium developers <cyclarium@localhost>" CACHE STRING
    "The package's maintainer, name and mail address")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm charts for one or two persons")
set(CPACK_PACKAGE_DESCRIPTION
    "Cyclarium draws biorhythm charts: the physical, emotional, intellectual and
intuitional cycles of one or two persons for any month, with the risky days,
the compatibility of two persons, a month calendar with the moon's phase and
an entire-year view. The command-line tool cyclarium-cli draws the same charts
into PNG, PDF or SVG files without a display.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CYCLARIUM_HOMEPAGE_URL})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the binaries (dpkg-shlibdeps). What the binaries load at run time
# without linking it is named here: the zodiac glyphs need DejaVu Sans, and Liberation
# stands in for the classic fonts the chart asks for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")

include(CPack)
