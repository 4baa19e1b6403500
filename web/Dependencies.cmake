# The browser build's libraries, from the prefix that scripts/setup-web.sh
# builds out of Debian's source packages (HIDEAWAY_WEB_PREFIX). The finds in
# the modules then resolve to them as they do to the system's on the desktop.
set(HIDEAWAY_WEB_PREFIX "" CACHE PATH "The libraries built for the browser by scripts/setup-web.sh")
if(NOT EXISTS "${HIDEAWAY_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HIDEAWAY_WEB_PREFIX (${HIDEAWAY_WEB_PREFIX}) holds no browser libraries: run scripts/setup-web.sh")
endif()
set(web_prefix "${HIDEAWAY_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${web_prefix}")

# Header-only libraries on a private path: the host's /usr/include stays off the browser's.
# <coroutine> is missing from emscripten 3.1.6's libc++: web/compat has a shim.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/web/compat" "${web_prefix}/include" "${web_prefix}/sysinc")
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(glm::glm INTERFACE IMPORTED)
set(SQLite3_INCLUDE_DIR "${web_prefix}/include" CACHE PATH "")
set(SQLite3_LIBRARY "${web_prefix}/lib/libsqlite3.a" CACHE FILEPATH "")
find_package(SQLite3 REQUIRED)

set(SDL2_DIR "${web_prefix}/lib/cmake/SDL2" CACHE PATH "")
set(BULLET_INCLUDE_DIR "${web_prefix}/include/bullet" CACHE PATH "")
foreach(part DYNAMICS:BulletDynamics COLLISION:BulletCollision MATH:LinearMath SOFTBODY:BulletSoftBody)
  string(REPLACE ":" ";" part "${part}")
  list(GET part 0 name)
  list(GET part 1 library)
  set(BULLET_${name}_LIBRARY "${web_prefix}/lib/lib${library}.a" CACHE FILEPATH "")
endforeach()
set(RECAST_LIBRARY "${web_prefix}/lib/libRecast.a" CACHE FILEPATH "")
set(DETOUR_LIBRARY "${web_prefix}/lib/libDetour.a" CACHE FILEPATH "")
set(DETOUR_CROWD_LIBRARY "${web_prefix}/lib/libDetourCrowd.a" CACHE FILEPATH "")
# WebGL 2 comes with the link flags; stb's implementations are the prefix's libstb.
set(ENV{PKG_CONFIG_LIBDIR} "${web_prefix}/lib/pkgconfig")
