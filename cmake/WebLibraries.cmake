# The libraries of a WebAssembly build: built for wasm by scripts/web.sh into one prefix
# (TRAILBLADE_WEB_PREFIX), under the same target names the native build finds on the system.
set(TRAILBLADE_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for WebAssembly")
if(NOT EXISTS "${TRAILBLADE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No libraries for WebAssembly in TRAILBLADE_WEB_PREFIX=\"${TRAILBLADE_WEB_PREFIX}\": build with scripts/web.sh")
endif()
set(web_include "${TRAILBLADE_WEB_PREFIX}/include")
set(web_lib "${TRAILBLADE_WEB_PREFIX}/lib")

function(trailblade_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${web_include})
  # Not as system folders: the compiler's own old SDL headers come first among those.
  target_include_directories(${target} INTERFACE ${ARG_INCLUDES})
  foreach(lib ${ARG_LIBS})
    target_link_libraries(${target} INTERFACE "${web_lib}/lib${lib}.a")
  endforeach()
  if(ARG_OPTIONS)
    target_link_options(${target} INTERFACE ${ARG_OPTIONS})
  endif()
endfunction()

# Header-only, copied as installed.
trailblade_web_library(nlohmann_json::nlohmann_json)
trailblade_web_library(glm::glm)
trailblade_web_library(CLI11::CLI11)
set(TWEENY_INCLUDE_DIR "${web_include}")

set(BULLET_INCLUDE_DIRS "${web_include}/bullet")
set(BULLET_LIBRARIES "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
trailblade_web_library(PkgConfig::BOX2D LIBS box2d)
trailblade_web_library(PkgConfig::SQLITE3 LIBS sqlite3)
trailblade_web_library(SDL2::SDL2 INCLUDES "${web_include}/SDL2" LIBS SDL2)
trailblade_web_library(PkgConfig::SDL2_EXTRA INCLUDES "${web_include}/SDL2" LIBS SDL2_image SDL2_ttf SDL2_mixer freetype SDL2)
# Line breaks come from the JavaScript engine in a web build (engine/text/web/LineBreaks.cpp).
trailblade_web_library(PkgConfig::UNIBREAK)
# WebGL 2 is OpenGL ES 3.0.
trailblade_web_library(PkgConfig::GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The model loader's implementation, from its single header.
# Written only when its text changes, so that configuring again does not relink the game.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/tinyobjloader/tiny_obj_loader.cc"
     CONTENT "#define TINYOBJLOADER_IMPLEMENTATION\n#include <tiny_obj_loader.h>\n")
add_library(trailblade_tinyobjloader STATIC "${CMAKE_BINARY_DIR}/tinyobjloader/tiny_obj_loader.cc")
target_include_directories(trailblade_tinyobjloader SYSTEM PUBLIC ${web_include})
add_library(tinyobjloader::tinyobjloader ALIAS trailblade_tinyobjloader)
