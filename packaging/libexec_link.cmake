# The link where the X screen-saver daemon looks for its display programs,
# <libexecdir>/xscreensaver/kalyx, pointing relatively at <bindir>/kalyx. It runs at install time,
# since the prefix may change then (`cmake --install --prefix`, CPack's staging) and either folder
# may be absolute: KALYX_BINDIR and KALYX_LIBEXECDIR as configured, CMAKE_INSTALL_PREFIX and
# $ENV{DESTDIR} as installing. The link goes into the install manifest with the other files.
foreach(dir BINDIR LIBEXECDIR)
  set(path "${KALYX_${dir}}")
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${dir} "${path}")
endforeach()
set(hacks "${LIBEXECDIR}/xscreensaver")
file(RELATIVE_PATH target "${hacks}" "${BINDIR}/kalyx")
set(link "$ENV{DESTDIR}${hacks}/kalyx")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${hacks}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
message(STATUS "Installing: ${link} -> ${target}")
