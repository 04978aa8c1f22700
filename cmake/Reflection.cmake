# Reflection code generation for modules whose headers carry UCLASS/UENUM/dynamic delegate markup.
#
#   vx_add_reflected_module(<target> MODULE <Mod> HEADERS <headers...> [API <MOD_API>])
#
# Runs VxReflector over the headers into ${CMAKE_BINARY_DIR}/generated/<Mod>/ and adds the generated sources to
# <target> (created by the caller, usually an OBJECT library), after its hand-written sources. The generated
# sources are ordered case-insensitively by header name with <Mod>.init.gen.cpp among them, because static
# initialisers run in object-file order. The generated folder becomes a PUBLIC include directory of <target> so
# the headers' `#include "<Name>.generated.h"` resolves for every consumer.
function(vx_add_reflected_module target)
  cmake_parse_arguments(ARG "" "MODULE;API" "HEADERS" ${ARGN})
  if(NOT ARG_MODULE)
    message(FATAL_ERROR "vx_add_reflected_module(${target}): MODULE is required")
  endif()
  if(NOT ARG_HEADERS)
    message(FATAL_ERROR "vx_add_reflected_module(${target}): HEADERS is required")
  endif()
  if(NOT ARG_API)
    string(TOUPPER "${ARG_MODULE}_API" ARG_API)
  endif()

  set(out_dir "${CMAKE_BINARY_DIR}/generated/${ARG_MODULE}")
  set(abs_headers "")
  set(generated_headers "")
  set(outputs "")
  set(sort_keys "")
  foreach(header IN LISTS ARG_HEADERS)
    get_filename_component(abs "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${abs}")
      message(FATAL_ERROR "vx_add_reflected_module(${target}): header '${header}' does not exist")
    endif()
    file(STRINGS "${abs}" markup REGEX "^[ \t]*(UCLASS|UENUM)[ \t]*\\(|^[ \t]*DECLARE_DYNAMIC_MULTICAST_DELEGATE")
    if(NOT markup)
      message(FATAL_ERROR "vx_add_reflected_module(${target}): '${header}' declares no UCLASS, UENUM or "
                          "dynamic multicast delegate; list only reflected headers")
    endif()
    get_filename_component(name "${abs}" NAME_WLE)
    string(TOLOWER "${name}" key)
    if(key IN_LIST sort_keys)
      message(FATAL_ERROR "vx_add_reflected_module(${target}): two headers are named '${name}'")
    endif()
    list(APPEND sort_keys "${key}")
    set(gen_cpp_${key} "${out_dir}/${name}.gen.cpp")
    list(APPEND abs_headers "${abs}")
    list(APPEND generated_headers "${out_dir}/${name}.generated.h")
    list(APPEND outputs "${out_dir}/${name}.generated.h" "${out_dir}/${name}.gen.cpp")
    # The generated source includes a header outside a public/ folder by its bare name.
    if(NOT abs MATCHES "/(public|Public|Classes)/")
      get_filename_component(dir "${abs}" DIRECTORY)
      target_include_directories(${target} PRIVATE "${dir}")
    endif()
  endforeach()

  string(TOLOWER "${ARG_MODULE}.init" init_key)
  set(gen_cpp_${init_key} "${out_dir}/${ARG_MODULE}.init.gen.cpp")
  list(APPEND sort_keys "${init_key}")
  list(APPEND outputs "${out_dir}/${ARG_MODULE}.init.gen.cpp")
  list(SORT sort_keys COMPARE STRING)
  set(sorted_sources "")
  foreach(key IN LISTS sort_keys)
    list(APPEND sorted_sources "${gen_cpp_${key}}")
  endforeach()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND VxReflector --module ${ARG_MODULE} --package /Script/${ARG_MODULE} --output-dir "${out_dir}"
            --api ${ARG_API} --headers ${abs_headers}
    DEPENDS ${abs_headers} VxReflector
    COMMENT "Generating reflection code for ${ARG_MODULE}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sorted_sources} ${generated_headers})
  target_include_directories(${target} PUBLIC "${out_dir}")
  # Export macros are empty in this statically linked build; modules without a global definition get one here.
  target_compile_definitions(${target} PUBLIC ${ARG_API}=)
endfunction()
