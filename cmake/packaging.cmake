# Installs the library for other projects: find_package(vecore CONFIG) gives the target vecore::vecore, and
# pkg-config finds vecore.pc. Both describe the installed tree relative to their own location.
include(CMakePackageConfigHelpers)

set(VECORE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vecore)
set(VECORE_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS vecore EXPORT vecoreTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/vecore TYPE INCLUDE)

install(EXPORT vecoreTargets NAMESPACE vecore:: DESTINATION ${VECORE_CMAKE_DIR})
configure_package_config_file(cmake/vecoreConfig.cmake.in vecoreConfig.cmake INSTALL_DESTINATION ${VECORE_CMAKE_DIR})
# Before 1.0 a new minor version may change the ABI, so only the same major.minor version satisfies a request.
# The file also checks the pointer size: a 32-bit project does not take the 64-bit build.
write_basic_package_version_file(vecoreConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vecoreConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/vecoreConfigVersion.cmake
  DESTINATION ${VECORE_CMAKE_DIR})

# vecore.pc finds the prefix from its own folder; an absolute install folder stays as it is.
file(RELATIVE_PATH VECORE_PC_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VECORE_PC_PREFIX "${VECORE_PC_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(VECORE_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(VECORE_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/vecore.pc.in vecore.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vecore.pc DESTINATION ${VECORE_PKGCONFIG_DIR})
