# Build conventions shared by every target of the project.

# Strict floating point: no contraction into fused multiply-adds, so single/double rounding is exact.
add_compile_options(-ffp-contract=off -fno-fast-math)
# GCC 12's SLP vectorizer merges pairs of "round to float, then widen" steps into double-only vector code, dropping
# the single-precision rounding that the geometry helpers depend on; keep it off.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-tree-slp-vectorize)
endif()

if(VX_SHIPPING)
  add_compile_definitions(UE_BUILD_SHIPPING=1 UE_BUILD_DEVELOPMENT=0 UE_BUILD_DEBUG=0)
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(UE_BUILD_SHIPPING=0 UE_BUILD_DEVELOPMENT=0 UE_BUILD_DEBUG=1)
else()
  add_compile_definitions(UE_BUILD_SHIPPING=0 UE_BUILD_DEVELOPMENT=1 UE_BUILD_DEBUG=0)
endif()

# Everything is linked statically into one executable: export specifiers are empty.
add_compile_definitions(CORE_API= COREUOBJECT_API= ENGINE_API= VORNLEXLIB_API= BRACKENFOLD_API= QUILLMARSH_API=
                        REFLECTIONTESTS_API=)

if(VX_SANITIZE)
  add_compile_options(-fsanitize=${VX_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VX_SANITIZE})
endif()

find_package(Threads REQUIRED)

# Warnings are errors in the project's own code.
function(vx_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# An engine library: public/ is its interface, private/ its implementation (every .cpp below it).
#   vx_engine_library(<target> [OBJECT] DEPS <targets...>)
function(vx_engine_library target)
  cmake_parse_arguments(ARG "OBJECT" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/private/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/public/*.h ${CMAKE_CURRENT_SOURCE_DIR}/private/*.h)
  if(ARG_OBJECT)
    add_library(${target} OBJECT ${sources} ${headers})
  else()
    add_library(${target} STATIC ${sources} ${headers})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/public PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/private)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} Threads::Threads)
  vx_target_warnings(${target})
endfunction()

# A GoogleTest binary registered with ctest.
#   vx_add_test(<target> SOURCES <files...> LIBS <targets...>)
# A reflected module of test or benchmark types: an object library over SOURCES (its own folder on the include path,
# linked to LIBS), whose HEADERS get generated registration code. Tests link it directly, so the registration links in
# whole.
function(vx_add_reflected_types target)
  cmake_parse_arguments(ARG "" "MODULE" "SOURCES;HEADERS;LIBS" ${ARGN})
  add_library(${target} OBJECT ${ARG_SOURCES} ${ARG_HEADERS})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  vx_target_warnings(${target})
  set(headers)
  foreach(header ${ARG_HEADERS})
    list(APPEND headers ${CMAKE_CURRENT_SOURCE_DIR}/${header})
  endforeach()
  vx_add_reflected_module(${target} MODULE ${ARG_MODULE} HEADERS ${headers})
endfunction()

function(vx_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  vx_target_warnings(${target})
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES TIMEOUT 120)
endfunction()

# The three game modules, in the order their static initialisers must run, then the engine libraries.
set(VX_GAME_MODULE_TARGETS brackenfold VornlexLib Quillmarsh)
set(VX_ENGINE_TARGETS EngineLaunch EngineScript EngineGame EngineAudio EngineSlate EngineSockets EngineModules EngineTasks
                      EngineObject EngineCore)

# An executable that links the whole game: the module objects come first, so their static initialisers run in module
# order before those of SOURCES; LIBS come before the module and engine libraries.
#   vx_add_game_executable(<target> SOURCES <files...> [LIBS <targets...>])
function(vx_add_game_executable target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(module_objects "")
  foreach(module ${VX_GAME_MODULE_TARGETS})
    list(APPEND module_objects $<TARGET_OBJECTS:${module}>)
  endforeach()
  add_executable(${target} ${module_objects} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${VX_GAME_MODULE_TARGETS} ${VX_ENGINE_TARGETS} Threads::Threads)
  vx_target_warnings(${target})
endfunction()

# A GoogleTest binary that links the whole game (modules and engine) and boots the engine loop before its tests.
#   vx_add_game_test(<target> SOURCES <files...> [LIBS <targets...>])
function(vx_add_game_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  vx_add_game_executable(${target} SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/GameTestMain.cpp
                         LIBS ${ARG_LIBS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES TIMEOUT 120)
endfunction()
