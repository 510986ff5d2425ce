# The Debian package, built by `cpack -G DEB` in a Release build configured
# for /usr (scripts/build-deb.sh). Libraries the binaries link come from
# dpkg-shlibdeps; what they load at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brasswick)
set(CPACK_PACKAGE_VENDOR "The Brasswick developers")
set(CPACK_PACKAGE_CONTACT "Brasswick developers <developers@brasswick.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "register of an organisation's keys and who holds them")
set(CPACK_PACKAGE_DESCRIPTION
    "Brasswick keeps the register of an organisation's physical keys: each key
with its code and the doors, rooms or things it opens, the people who were
given keys, and every issue and return with its dates. It answers who holds a
key, which keys a person holds and which key opens a door, on screen, in
printed and previewed reports, in files and in custom reports. Several desks
may share one register, in a shared folder or on a PostgreSQL server.
brasswick-admin does the same from the command line, with backups.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRASSWICK_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded, not linked: the screen plugin, the SQLite driver the help viewer
# reads its pages with, and the fonts reports are drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core, fonts-droid-fallback")
# Qt's own dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
